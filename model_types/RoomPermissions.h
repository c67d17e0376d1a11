#pragma once
// The 24 rights of a user inside one room at one level (basic, the room's own, or a member's
// personal). Any right may be left Inherited, to be decided by a more general level (see
// RoomPermissionsChain).
#include <QByteArray>
#include <QList>
#include <QString>

#include "model_types/PermissionState.h"
#include "model_types/RoomPermissionKey.h"

class RoomPermissions {
 public:
  // Every right Inherited.
  RoomPermissions();
  RoomPermissions(
      const PermissionState& canSendTextMessagesInMainThread,
      const PermissionState& canSendTextMessagesInDiscussion,
      const PermissionState& canEditOrDeleteOwnTextMessagesInMainThread,
      const PermissionState& canEditOrDeleteOwnTextMessagesInDiscussion,
      const PermissionState& canAttachOrDeleteFilesInOwnTextMessagesInMainThread,
      const PermissionState& canAttachOrDeleteFilesInOwnTextMessagesInDiscussion,
      const PermissionState& canSendFilesIntoRoomInMainThread,
      const PermissionState& canSendFilesIntoRoomInDiscussion,
      const PermissionState& canReactToTextMessagesWithEmojiInMainThread,
      const PermissionState& canReactToTextMessagesWithEmojiInDiscussion,
      const PermissionState& canChangePropertiesOfUnrelatedIssues,
      const PermissionState& canRecordMeetings,
      const PermissionState& canUseIntercom,
      const PermissionState& canIntercomListen,
      const PermissionState& canIntercomTalk,
      const PermissionState& canIntercomWatchVideo,
      const PermissionState& canIntercomStreamVideo,
      const PermissionState& canShareScreen,
      const PermissionState& canSendNudge,
      const PermissionState& uiCanSeeWhoReadTextMessageInMainThread,
      const PermissionState& uiCanSeeWhoReadTextMessageInDiscussion,
      const PermissionState& uiCanSeeRoomSidebar,
      const PermissionState& canCreateIssues,
      const PermissionState& canCreateMeetings);

  PermissionState canSendTextMessagesInMainThread() const { return m_canSendTextMessagesInMainThread; }
  PermissionState canSendTextMessagesInDiscussion() const { return m_canSendTextMessagesInDiscussion; }
  PermissionState canEditOrDeleteOwnTextMessagesInMainThread() const { return m_canEditOrDeleteOwnTextMessagesInMainThread; }
  PermissionState canEditOrDeleteOwnTextMessagesInDiscussion() const { return m_canEditOrDeleteOwnTextMessagesInDiscussion; }
  PermissionState canAttachOrDeleteFilesInOwnTextMessagesInMainThread() const { return m_canAttachOrDeleteFilesInOwnTextMessagesInMainThread; }
  PermissionState canAttachOrDeleteFilesInOwnTextMessagesInDiscussion() const { return m_canAttachOrDeleteFilesInOwnTextMessagesInDiscussion; }
  PermissionState canSendFilesIntoRoomInMainThread() const { return m_canSendFilesIntoRoomInMainThread; }
  PermissionState canSendFilesIntoRoomInDiscussion() const { return m_canSendFilesIntoRoomInDiscussion; }
  PermissionState canReactToTextMessagesWithEmojiInMainThread() const { return m_canReactToTextMessagesWithEmojiInMainThread; }
  PermissionState canReactToTextMessagesWithEmojiInDiscussion() const { return m_canReactToTextMessagesWithEmojiInDiscussion; }
  PermissionState canChangePropertiesOfUnrelatedIssues() const { return m_canChangePropertiesOfUnrelatedIssues; }
  PermissionState canRecordMeetings() const { return m_canRecordMeetings; }
  PermissionState canUseIntercom() const { return m_canUseIntercom; }
  PermissionState canIntercomListen() const { return m_canIntercomListen; }
  PermissionState canIntercomTalk() const { return m_canIntercomTalk; }
  PermissionState canIntercomWatchVideo() const { return m_canIntercomWatchVideo; }
  PermissionState canIntercomStreamVideo() const { return m_canIntercomStreamVideo; }
  PermissionState canShareScreen() const { return m_canShareScreen; }
  PermissionState canSendNudge() const { return m_canSendNudge; }
  PermissionState uiCanSeeWhoReadTextMessageInMainThread() const { return m_uiCanSeeWhoReadTextMessageInMainThread; }
  PermissionState uiCanSeeWhoReadTextMessageInDiscussion() const { return m_uiCanSeeWhoReadTextMessageInDiscussion; }
  PermissionState uiCanSeeRoomSidebar() const { return m_uiCanSeeRoomSidebar; }
  PermissionState canCreateIssues() const { return m_canCreateIssues; }
  PermissionState canCreateMeetings() const { return m_canCreateMeetings; }

  // The main-thread right, or the discussion right when isInDiscussion.
  PermissionState canSendTextMessages(bool isInDiscussion) const;
  PermissionState canEditOrDeleteOwnTextMessages(bool isInDiscussion) const;
  PermissionState canAttachOrDeleteFilesInOwnTextMessages(bool isInDiscussion) const;
  PermissionState canSendFilesIntoRoom(bool isInDiscussion) const;
  PermissionState canReactToTextMessagesWithEmoji(bool isInDiscussion) const;
  PermissionState uiCanSeeWhoReadTextMessage(bool isInDiscussion) const;

  // The state of the right with the key; Inherited (logged) for a key outside 1 to 24.
  PermissionState state(const RoomPermissionKey& key) const;
  void setState(const RoomPermissionKey& key, const PermissionState& state);
  // The 24 keys in ascending order.
  static const QList<RoomPermissionKey>& keys();

  QByteArray toByteArray() const;
  // All Inherited when the bytes cannot be read.
  static RoomPermissions fromByteArray(const QByteArray& bytes);
  // False (logged) with *out untouched when the bytes are no ArgMap.
  static bool fromByteArray(const QByteArray& bytes, RoomPermissions* out);

  static const RoomPermissions& allGranted();
  static const RoomPermissions& allDenied();

  QString toString() const;

  bool operator==(const RoomPermissions& other) const;
  bool operator!=(const RoomPermissions& other) const { return !(*this == other); }

 private:
  struct Field {
    RoomPermissionKey::Value key;
    PermissionState RoomPermissions::*member;
  };
  static const QList<Field>& fields();
  static RoomPermissions withAll(PermissionState::Value value);

  PermissionState m_canSendTextMessagesInMainThread;
  PermissionState m_canSendTextMessagesInDiscussion;
  PermissionState m_canEditOrDeleteOwnTextMessagesInMainThread;
  PermissionState m_canEditOrDeleteOwnTextMessagesInDiscussion;
  PermissionState m_canAttachOrDeleteFilesInOwnTextMessagesInMainThread;
  PermissionState m_canAttachOrDeleteFilesInOwnTextMessagesInDiscussion;
  PermissionState m_canSendFilesIntoRoomInMainThread;
  PermissionState m_canSendFilesIntoRoomInDiscussion;
  PermissionState m_canReactToTextMessagesWithEmojiInMainThread;
  PermissionState m_canReactToTextMessagesWithEmojiInDiscussion;
  PermissionState m_canChangePropertiesOfUnrelatedIssues;
  PermissionState m_canRecordMeetings;
  PermissionState m_canUseIntercom;
  PermissionState m_canIntercomListen;
  PermissionState m_canIntercomTalk;
  PermissionState m_canIntercomWatchVideo;
  PermissionState m_canIntercomStreamVideo;
  PermissionState m_canShareScreen;
  PermissionState m_canSendNudge;
  PermissionState m_uiCanSeeWhoReadTextMessageInMainThread;
  PermissionState m_uiCanSeeWhoReadTextMessageInDiscussion;
  PermissionState m_uiCanSeeRoomSidebar;
  PermissionState m_canCreateIssues;
  PermissionState m_canCreateMeetings;
};
