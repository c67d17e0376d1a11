/*
 * Builds a row from an icon and a label that each follow the action themselves, while the row
 * handles layout, visibility, enabled state and clicks. relayout() sets up the geometry at
 * construction and on a new alignment; adjust() follows it and runs again on every change of the
 * action. Clicks come from a watcher object and end in the action's activation. The action is held
 * by a guarded pointer, so each step checks that it still exists.
 */
#include "widgets/action_widget/ActionWidget.h"

#include <QAction>
#include <QHBoxLayout>

#include "core/html_util/RichText.h"
#include "look/DpiInfo.h"
#include "widgets/action_widget/impl/ActionWidgetIcon.h"
#include "widgets/action_widget/impl/ActionWidgetLabel.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/maction/MAction.h"

using action_widget_impl::ActionWidgetIcon;
using action_widget_impl::ActionWidgetLabel;

ActionWidget::ActionWidget(QAction* action, QWidget* parent) : QWidget(parent), m_action(action) {
  m_icon = new ActionWidgetIcon(action, this);
  m_label = new ActionWidgetLabel(action, this);
  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &ActionWidget::onClicked);
  setCursor(Qt::PointingHandCursor);
  if (action) {
    // Deferred, as the action may be destroyed while this row is still handling the click that led
    // to it.
    connect(action, &QObject::destroyed, this, &QObject::deleteLater);
    connect(action, &QAction::changed, this, &ActionWidget::adjust);
  }
  relayout();
  adjust();
}

ActionWidget::~ActionWidget() = default;

void ActionWidget::setAlignment(Qt::Alignment alignment) {
  if (alignment == m_alignment) return;
  m_alignment = alignment;
  relayout();
  adjust();
}

void ActionWidget::relayout() {
  if (!m_action) return;
  // A widget holds one layout at a time, so the old one must go before a new one is made. The icon
  // and label survive, being children of the row and not of the layout.
  delete layout();
  const DpiInfo dpi(this);
  setMinimumWidth(dpi.dipToLogicalX(96));
  if (m_action->isSeparator()) {
    // A menu section fills the row with its line colour.
    setFixedHeight(dpi.dipToLogicalY(4));
    return;
  }
  auto* box = new QHBoxLayout(this);
  box->setAlignment(m_alignment);
  box->setContentsMargins(dpi.dipToLogicalX(10), dpi.dipToLogicalY(10), dpi.dipToLogicalX(16), dpi.dipToLogicalY(10));
  box->setSpacing(dpi.dipToLogicalX(8));
  box->addWidget(m_icon);
  box->addWidget(m_label);
}

void ActionWidget::adjust() {
  if (!m_action) return;
  const bool isSeparator = m_action->isSeparator();
  setEnabled(m_action->isEnabled() && !isSeparator);
  setVisible(m_action->isVisible());
  // Left-aligned rows keep an empty icon place, so that the texts of a column line up.
  m_icon->setVisible(!isSeparator && (!m_icon->isBlank() || !(m_alignment & Qt::AlignHCenter)));
  m_label->setVisible(!isSeparator);
  // An action's text may hold a name: its tool tip shows it as written.
  if (m_action->toolTip() != m_action->text()) setToolTip(RichText::toolTip(m_action->toolTip()));
  update();
}

void ActionWidget::onClicked() {
  if (!m_action || !m_action->isEnabled()) return;
  // Listeners of the two signals below may delete this row or the action, so both are checked
  // after each signal, before any member is used again.
  const QPointer<ActionWidget> self(this);
  if (auto* mAction = qobject_cast<MAction*>(m_action.data())) {
    bool cancelTrigger = false;
    emit mAction->clicked(&cancelTrigger);
    if (cancelTrigger || !self || !m_action) return;
  }
  emit beforeActionTrigger();
  if (!self || !m_action) return;
  // Comes last: its handlers may delete the row, and nothing of the row is touched afterwards.
  m_action->activate(QAction::Trigger);
}

#include "widgets/action_widget/moc_ActionWidget.cpp"
