#pragma once
#include <QPointer>

#include "widgets/mlabel/MLabel.h"

class QAction;

namespace action_widget_impl {

// The text of an action row, elided, in the text colour or red for a destructive action.
class ActionWidgetLabel : public MLabel {
  Q_OBJECT

 public:
  ActionWidgetLabel(QAction* action, QWidget* parent);

 public slots:
  void refresh();

 private:
  QPointer<QAction> m_action;
};

}  // namespace action_widget_impl
