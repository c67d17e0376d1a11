#include "views/message_editor/EnterKeyBehaviorExecutor.h"

#include <QKeyEvent>

#include "views/message_editor/TextMessageEditorViewConfig.h"

namespace {

// Columns: no modifier, Shift only, Control only, Control and Shift.
using Row = EnterKeyBehaviorExecutor::Action[4];
constexpr EnterKeyBehaviorExecutor::Action kSend = EnterKeyBehaviorExecutor::SendRequested;
constexpr EnterKeyBehaviorExecutor::Action kLine = EnterKeyBehaviorExecutor::NewLineRequested;
constexpr EnterKeyBehaviorExecutor::Action kNone = EnterKeyBehaviorExecutor::NothingRequested;
constexpr Row kEnterKeyActions[] = {
    {kSend, kLine, kLine, kLine},  // SendByEnterNewLineByCtrlEnterOrShiftEnter
    {kSend, kNone, kLine, kNone},  // SendByEnterNewLineByCtrlEnter
    {kSend, kLine, kNone, kNone},  // SendByEnterNewLineByShiftEnter
    {kLine, kSend, kSend, kSend},  // NewLineByEnterSendByCtrlEnterOrShiftEnter
    {kLine, kNone, kSend, kNone},  // NewLineByEnterSendByCtrlEnter
    {kLine, kSend, kNone, kNone},  // NewLineByEnterSendByShiftEnter
    {kLine, kNone, kNone, kNone},  // NewLineByEnterSendBySendButton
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
