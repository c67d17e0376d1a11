#pragma once
// Fills the message widget's slots with this component's parts: the read mark, the time label,
// the unread-comments badge and the message's context actions. Called once at start-up.
class MessageWidgetParts {
 public:
  MessageWidgetParts() = delete;

  static void registerInTextMessageWidget();
};
