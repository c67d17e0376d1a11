/*
 * Copies the action's text and state into the label at construction, and again whenever the action
 * or the palette changes. refresh() does all of this in one pass and leaves the label as it is
 * once the action is gone.
 */
#include "widgets/action_widget/impl/ActionWidgetLabel.h"

#include <QAction>

#include "look/MPalette.h"
#include "widgets/maction/MAction.h"

namespace action_widget_impl {

ActionWidgetLabel::ActionWidgetLabel(QAction* action, QWidget* parent) : MLabel(parent), m_action(action) {
  if (action) connect(action, &QAction::changed, this, &ActionWidgetLabel::refresh);
  // The colour is stored in the label as a fixed value, so a switch between light and dark must
  // set it again.
  connect(MPalette::instance(this), &MPalette::changed, this, &ActionWidgetLabel::refresh);
  refresh();
}

void ActionWidgetLabel::refresh() {
  if (!m_action) return;
  setText(m_action->text());
  const MPalette* palette = MPalette::instance(this);
  if (MAction::isDestructive(m_action)) {
    setTextColor(palette->isDark() ? QColor(0xff, 0x00, 0x00) : QColor(0xd0, 0x00, 0x00));
  } else {
    setTextColor(palette->qpalette().color(QPalette::Text));
  }
  setTextElidingEnabled(true);
  // An action enabled again keeps the dim level: nothing here knows the level it had before.
  if (!m_action->isEnabled()) setTextContrastLevel(5);
}

}  // namespace action_widget_impl

#include "widgets/action_widget/impl/moc_ActionWidgetLabel.cpp"
