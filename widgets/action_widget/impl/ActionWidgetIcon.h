#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

class QAction;

namespace action_widget_impl {

// The icon place of an action row: the action's icon, single-colour drawings in the palette's
// text colour (dimmer while disabled), or a radio-button figure for a checkable action.
class ActionWidgetIcon : public QWidget {
 public:
  ActionWidgetIcon(QAction* action, QWidget* parent);

  // At the widget's size and device pixel ratio; null when there is nothing to show.
  QImage createIconImage() const;
  bool isBlank() const { return createIconImage().isNull(); }
  void refresh() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QAction> m_action;
};

}  // namespace action_widget_impl
