#pragma once
// The room rights of a member stacked level by level, most general first, each with its deny-only
// flag, and resolved right by right. In a public room: the resolved basic public-room permissions,
// then (for a member who is no moderator) the room's own permissions as a deny-only level and the
// member's personal ones.
#include <QList>

#include "model_types/PermissionStateChain.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"

class RoomPermissionsChain {
 public:
  RoomPermissionsChain() = default;

  // Adds a level below the existing ones.
  void append(const RoomPermissions& level, bool isDenyOnly);

  // The right with the key through all levels.
  PermissionStateChain chain(const RoomPermissionKey& key) const;
  PermissionStateChain canSendTextMessagesInMainThread() const { return chain(RoomPermissionKey::CanSendTextMessagesInMainThread); }
  PermissionStateChain canSendTextMessagesInDiscussion() const { return chain(RoomPermissionKey::CanSendTextMessagesInDiscussion); }
  PermissionStateChain canEditOrDeleteOwnTextMessagesInMainThread() const { return chain(RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInMainThread); }
  PermissionStateChain canEditOrDeleteOwnTextMessagesInDiscussion() const { return chain(RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInDiscussion); }
  PermissionStateChain canAttachOrDeleteFilesInOwnTextMessagesInMainThread() const { return chain(RoomPermissionKey::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread); }
  PermissionStateChain canAttachOrDeleteFilesInOwnTextMessagesInDiscussion() const { return chain(RoomPermissionKey::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion); }
  PermissionStateChain canSendFilesIntoRoomInMainThread() const { return chain(RoomPermissionKey::CanSendFilesIntoRoomInMainThread); }
  PermissionStateChain canSendFilesIntoRoomInDiscussion() const { return chain(RoomPermissionKey::CanSendFilesIntoRoomInDiscussion); }
  PermissionStateChain canReactToTextMessagesWithEmojiInMainThread() const { return chain(RoomPermissionKey::CanReactToTextMessagesWithEmojiInMainThread); }
  PermissionStateChain canReactToTextMessagesWithEmojiInDiscussion() const { return chain(RoomPermissionKey::CanReactToTextMessagesWithEmojiInDiscussion); }
  PermissionStateChain canChangePropertiesOfUnrelatedIssues() const { return chain(RoomPermissionKey::CanChangePropertiesOfUnrelatedIssues); }
  PermissionStateChain canRecordMeetings() const { return chain(RoomPermissionKey::CanRecordMeetings); }
  PermissionStateChain canUseIntercom() const { return chain(RoomPermissionKey::CanUseIntercom); }
  PermissionStateChain canIntercomListen() const { return chain(RoomPermissionKey::CanIntercomListen); }
  PermissionStateChain canIntercomTalk() const { return chain(RoomPermissionKey::CanIntercomTalk); }
  PermissionStateChain canIntercomWatchVideo() const { return chain(RoomPermissionKey::CanIntercomWatchVideo); }
  PermissionStateChain canIntercomStreamVideo() const { return chain(RoomPermissionKey::CanIntercomStreamVideo); }
  PermissionStateChain canShareScreen() const { return chain(RoomPermissionKey::CanShareScreen); }
  PermissionStateChain canSendNudge() const { return chain(RoomPermissionKey::CanSendNudge); }
  PermissionStateChain uiCanSeeWhoReadTextMessageInMainThread() const { return chain(RoomPermissionKey::UiCanSeeWhoReadTextMessageInMainThread); }
  PermissionStateChain uiCanSeeWhoReadTextMessageInDiscussion() const { return chain(RoomPermissionKey::UiCanSeeWhoReadTextMessageInDiscussion); }
  PermissionStateChain uiCanSeeRoomSidebar() const { return chain(RoomPermissionKey::UiCanSeeRoomSidebar); }
  PermissionStateChain canCreateIssues() const { return chain(RoomPermissionKey::CanCreateIssues); }
  PermissionStateChain canCreateMeetings() const { return chain(RoomPermissionKey::CanCreateMeetings); }

  // The effective rights. A user may do what its effective state Grants, nothing else.
  RoomPermissions derivative() const;

 private:
  QList<RoomPermissions> m_levels;
  QList<bool> m_denyOnlyFlags;
};
