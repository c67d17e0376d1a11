#pragma once
// A clickable row that shows one QAction for as long as the action exists: a 16 dip icon (a
// radio-button figure for a checkable action) and the action's text, red for a destructive
// MAction. A left click triggers the action, unless an MAction listener cancels it through
// clicked(bool*); beforeActionTrigger() comes just before the trigger. A separator action makes
// a thin disabled row with nothing of its own in it.
#include <QPointer>
#include <QWidget>

class QAction;

namespace action_widget_impl {
class ActionWidgetIcon;
class ActionWidgetLabel;
}  // namespace action_widget_impl

class ActionWidget : public QWidget {
  Q_OBJECT

 public:
  // The widget does not own the action; it deletes itself (later) when the action is destroyed.
  explicit ActionWidget(QAction* action, QWidget* parent = nullptr);
  ~ActionWidget() override;

  QAction* action() const { return m_action; }
  Qt::Alignment alignment() const { return m_alignment; }
  // A centred row (a cell of an action bar) drops the icon's place when there is no icon.
  void setAlignment(Qt::Alignment alignment);

  action_widget_impl::ActionWidgetIcon* iconWidget() const { return m_icon; }
  action_widget_impl::ActionWidgetLabel* label() const { return m_label; }

 signals:
  void beforeActionTrigger();

 private slots:
  void onClicked();
  void adjust();

 private:
  void relayout();

  QPointer<QAction> m_action;
  action_widget_impl::ActionWidgetIcon* m_icon = nullptr;
  action_widget_impl::ActionWidgetLabel* m_label = nullptr;
  Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
