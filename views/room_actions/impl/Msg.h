/*
 * Gives out the user-visible texts of the room menu, forms and dialogs through static functions,
 * so callers need no object. Each function returns a const reference, and the forms' titleText()
 * passes such a reference on, so the string behind it must outlive the call.
 */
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
  static const QString& cloneThisChatRoom();
  static const QString& clonedRoomName();
  static const QString& cloneInfo();
  static const QString& clone();
  static const QString& renameThisGroupChat();
  static const QString& rename();
  static const QString& autoAddNewUsers();
  static const QString& canUsersSelfAdd();
  static const QString& canUsersSelfRemove();
  // The options dialog fills one argument in with arg(), such as "Team #42".
  static const QString& roomPropertiesTitle();
  static const QString& clearChatHistoryConfirmation();
  static const QString& clearChatHistoryQuestion();
  static const QString& deleteAllMessages();
  static const QString& deleteMessagesOlderThan();
  static const QString& days();
  static const QString& deleteRoomConfirmation();
  // Takes the room's display name, already HTML-escaped, as its one argument.
  static const QString& deleteRoomQuestion();
  static const QString& sendFiles();
  static const QString& showUnread();
  static const QString& deleteThisRoom();
  static const QString& clearChatHistory();
  static const QString& copyRoomLink();
  static const QString& chatRoomOptions();
};

}  // namespace room_actions_impl
