#pragma once
// Turns a Return or Enter key press into send, new line or no decision, as the configured
// Enter-key behaviour says. Only Control and Shift count; Alt, Meta and keypad are ignored.
class QKeyEvent;
class TextMessageEditorViewConfig;

class EnterKeyBehaviorExecutor {
 public:
  enum Action : int {
    SendRequested = 0,
    NewLineRequested = 1,
    NothingRequested = 2,
  };

  EnterKeyBehaviorExecutor() = delete;

  // From the modifiers and the behaviour only; the key itself is not looked at.
  static Action requestedAction(const QKeyEvent* event, const TextMessageEditorViewConfig* config);
  // Both false for every key but Return and Enter.
  static bool isSendRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config);
  static bool isNewLineRequested(const QKeyEvent* event, const TextMessageEditorViewConfig* config);
};
