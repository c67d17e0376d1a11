#pragma once
// The window of an undocked page. Closing it docks the page back into its tab widget.
#include <QPointer>
#include <QWidget>

class DockTabWidget;

namespace dock_tab_widget_impl {

class DockablePanel : public QWidget {
  Q_OBJECT

 public:
  DockablePanel(QWidget* page, const QString& tabText, DockTabWidget* tabWidget);
  ~DockablePanel() override;

  static bool isDockablePanel(QWidget* widget);

  QWidget* page() const { return m_page; }
  const QString& tabText() const { return m_tabText; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void onWidgetDestroyed();

 private:
  QWidget* m_page;
  QString m_tabText;
  QPointer<DockTabWidget> m_tabWidget;
};

}  // namespace dock_tab_widget_impl
