#pragma once
// The texts of the private chat actions in the display language.
#include <QString>

namespace private_chat_actions_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& createPrivateChat();
  static const QString& startNewPrivateChat();
  static const QString& openExistingChat();
  static const QString& findPeople();
};

}  // namespace private_chat_actions_impl
