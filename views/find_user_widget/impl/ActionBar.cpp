#include "views/find_user_widget/impl/ActionBar.h"

#include <QHBoxLayout>

#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace find_user_widget_impl {

ActionBar::ActionBar(const QList<QAction*>& actions, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  for (QAction* action : actions) {
    auto* button = new MButton(this);
    // The button owns the action, so a rebuilt list takes the host's actions with it.
    action->setParent(button);
    button->setAction(action, true);
    button->setStyle(MButtonStyleRound::global());
    layout->addWidget(button);
  }
}

void ActionBar::setCollapsedToMinimumSize(bool collapsed) {
  for (MButton* button : findChildren<MButton*>()) {
    if (button->hasIcon()) button->setTextVisible(!collapsed);
  }
  updateGeometry();
}

}  // namespace find_user_widget_impl

#include "views/find_user_widget/impl/moc_ActionBar.cpp"
