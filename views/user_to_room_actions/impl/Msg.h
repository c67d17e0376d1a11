/*
 * Gives the texts for pinning, archiving, muting and changing the members of a room one named
 * accessor each. Callers name the text through a static function and get a const reference, so
 * they can read or copy it but not change it through that reference.
 */
#pragma once
// The texts of the membership actions in the display language.
#include <QString>

namespace user_to_room_actions_impl {

class Msg {
 public:
  // No object can be made: the class serves only as a scope for its static functions.
  Msg() = delete;

  static const QString& pinRoom();
  static const QString& unpinRoom();
  static const QString& archiveRoom();
  static const QString& unarchiveRoom();
  static const QString& muteNotifications();
  static const QString& unmuteNotifications();
  static const QString& addRemoveUsers();
  static const QString& addRemoveParticipants();
  static const QString& add();
  static const QString& remove();
  static const QString& addUserToGroupChat();
  static const QString& addUserConfirmation();
  static const QString& addUserQuestion();
  static const QString& makeModerator();
  static const QString& disableModerator();
  static const QString& disableModeratorConfirmation();
  static const QString& enableModeratorQuestion();
  static const QString& disableModeratorQuestion();
  static const QString& leaveThisChatRoom();
  static const QString& removeUserFromChatRoom();
  static const QString& leaveConfirmation();
  static const QString& leaveQuestion();
  static const QString& removeUserQuestion();
};

}  // namespace user_to_room_actions_impl
