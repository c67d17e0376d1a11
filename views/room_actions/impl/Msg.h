#pragma once
// The texts of the room actions in the display language.
#include <QString>

namespace room_actions_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& createGroupChat();
  static const QString& groupChatName();
  static const QString& groupChatPurpose();
  static const QString& create();
  static const QString& sameNameExists();
};

}  // namespace room_actions_impl
