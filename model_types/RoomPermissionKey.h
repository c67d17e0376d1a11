#pragma once
// Names the rights of a user inside one room; the number is the key of the right in the
// RoomPermissions blob. The main thread is the room's own message list, a discussion the thread
// of replies under one message.
#include <QString>
#include <QtGlobal>

class RoomPermissionKey {
 public:
  enum Value : qint16 {
    CanSendTextMessagesInMainThread = 1,
    CanSendTextMessagesInDiscussion = 2,
    CanEditOrDeleteOwnTextMessagesInMainThread = 3,
    CanEditOrDeleteOwnTextMessagesInDiscussion = 4,
    CanAttachOrDeleteFilesInOwnTextMessagesInMainThread = 5,
    CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion = 6,
    CanSendFilesIntoRoomInMainThread = 7,
    CanSendFilesIntoRoomInDiscussion = 8,
    CanReactToTextMessagesWithEmojiInMainThread = 9,
    CanReactToTextMessagesWithEmojiInDiscussion = 10,
    CanChangePropertiesOfUnrelatedIssues = 11,
    CanRecordMeetings = 12,
    CanUseIntercom = 13,
    CanIntercomListen = 14,
    CanIntercomTalk = 15,
    CanIntercomWatchVideo = 16,
    CanIntercomStreamVideo = 17,
    CanShareScreen = 18,
    CanSendNudge = 19,
    UiCanSeeWhoReadTextMessageInMainThread = 20,
    UiCanSeeWhoReadTextMessageInDiscussion = 21,
    UiCanSeeRoomSidebar = 22,
    CanCreateIssues = 23,
    CanCreateMeetings = 24,
  };

  RoomPermissionKey(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  bool operator==(const RoomPermissionKey& other) const { return m_value == other.m_value; }
  bool operator!=(const RoomPermissionKey& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
