#include "views/message_editor/EnterKeyBehaviorExecutor.h"

#include <QKeyEvent>

#include "views/message_editor/TextMessageEditorViewConfig.h"

namespace {

// Columns: no modifier, Shift only, Control only, Control and Shift.
using Row = EnterKeyBehaviorExecutor::Action[4];
constexpr EnterKeyBehaviorExecutor::Action S = EnterKeyBehaviorExecutor::SendRequested;
constexpr EnterKeyBehaviorExecutor::Action N = EnterKeyBehaviorExecutor::NewLineRequested;
constexpr EnterKeyBehaviorExecutor::Action X = EnterKeyBehaviorExecutor::NothingRequested;
constexpr Row kEnterKeyActions[] = {
    {S, N, N, N},  // SendByEnterNewLineByCtrlEnterOrShiftEnter
    {S, X, N, X},  // SendByEnterNewLineByCtrlEnter
    {S, N, X, X},  // SendByEnterNewLineByShiftEnter
    {N, S, S, S},  // NewLineByEnterSendByCtrlEnterOrShiftEnter
    {N, X, S, X},  // NewLineByEnterSendByCtrlEnter
    {N, S, X, X},  // NewLineByEnterSendByShiftEnter
    {N, X, X, X},  // NewLineByEnterSendBySendButton
};

bool isReturnOrEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

EnterKeyBehaviorExecutor::Action EnterKeyBehaviorExecutor::requestedAction(const QKeyEvent* event,
                                                                           const TextMessageEditorViewConfig* config) {
  const int behavior = int(config->enterKeyBehavior().value());
  if (behavior < 0 || behavior >= int(std::size(kEnterKeyActions))) return NothingRequested;
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  return kEnterKeyActions[behavior][(shift ? 1 : 0) + (control ? 2 : 0)];
}

bool EnterKeyBehaviorExecutor::isSendRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config) {
  return isReturnOrEnter(event) && requestedAction(event, config) == SendRequested;
}

bool EnterKeyBehaviorExecutor::isNewLineRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config) {
  return isReturnOrEnter(event) && requestedAction(event, config) == NewLineRequested;
}
