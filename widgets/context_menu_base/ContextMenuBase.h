#pragma once
// A one-shot native menu: it never opens inside the event that asked for it (a tray activation or
// a mouse handler would otherwise run the menu's own event loop), but on the next turn of the
// event loop, and it deletes itself when it closes. Keep no pointer to it after popup().
#include <QMenu>
#include <QPoint>

class ContextMenuBase : public QMenu {
  Q_OBJECT

 public:
  explicit ContextMenuBase(QWidget* parent = nullptr);

 public slots:
  // At the mouse cursor as it is now, not where it will be when the menu opens.
  void popup();
  void popup(const QPoint& globalPos);

 private slots:
  void popupByTimer();

 private:
  QPoint m_popupPos;
};
