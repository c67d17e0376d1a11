#pragma once
// One entry of the page list: the page's icon and title, "* " before the title while the page has
// unsaved changes. The current tab is drawn in the accent colour unless the highlight is off (in
// the window's carousel mode); hovering lightens or darkens it. It reacts when the left button
// goes down.
#include <QWidget>

class MLabel;
class OptionsPage;
class SvgIconWidget;

namespace options_widget_impl {

class OptionsPageTab : public QWidget {
  Q_OBJECT

 public:
  OptionsPageTab(OptionsPage* page, QWidget* parent);
  ~OptionsPageTab() override;

  OptionsPage* page() const { return m_page; }
  SvgIconWidget* iconWidget() const { return m_iconWidget; }
  MLabel* titleLabel() const { return m_titleLabel; }

  bool isSelected() const { return m_isSelected; }
  // Repaints also for an equal value.
  void setSelected(bool selected);
  bool isSelectedHighlightEnabled() const { return m_isSelectedHighlightEnabled; }
  void setSelectedHighlightEnabled(bool enabled);
  bool isHighlighted() const { return m_isSelected && m_isSelectedHighlightEnabled; }
  // The fill of the tab now: accent or list background, with the hover overlay.
  QColor backgroundColor() const;

 public slots:
  void emitClicked();
  void onHasUnsavedChangedToggled();
  void adjustColors();

 signals:
  void clicked(options_widget_impl::OptionsPageTab* tab);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  OptionsPage* m_page;
  SvgIconWidget* m_iconWidget;
  MLabel* m_titleLabel;
  bool m_isSelected = false;
  bool m_isSelectedHighlightEnabled = true;
};

}  // namespace options_widget_impl
