#include "model_types/RoomPermissions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgMap.h"
#include "model_types/RecordText.h"

RoomPermissions::RoomPermissions()
    : m_canSendTextMessagesInMainThread(PermissionState::Inherited),
      m_canSendTextMessagesInDiscussion(PermissionState::Inherited),
      m_canEditOrDeleteOwnTextMessagesInMainThread(PermissionState::Inherited),
      m_canEditOrDeleteOwnTextMessagesInDiscussion(PermissionState::Inherited),
      m_canAttachOrDeleteFilesInOwnTextMessagesInMainThread(PermissionState::Inherited),
      m_canAttachOrDeleteFilesInOwnTextMessagesInDiscussion(PermissionState::Inherited),
      m_canSendFilesIntoRoomInMainThread(PermissionState::Inherited),
      m_canSendFilesIntoRoomInDiscussion(PermissionState::Inherited),
      m_canReactToTextMessagesWithEmojiInMainThread(PermissionState::Inherited),
      m_canReactToTextMessagesWithEmojiInDiscussion(PermissionState::Inherited),
      m_canChangePropertiesOfUnrelatedIssues(PermissionState::Inherited),
      m_canRecordMeetings(PermissionState::Inherited),
      m_canUseIntercom(PermissionState::Inherited),
      m_canIntercomListen(PermissionState::Inherited),
      m_canIntercomTalk(PermissionState::Inherited),
      m_canIntercomWatchVideo(PermissionState::Inherited),
      m_canIntercomStreamVideo(PermissionState::Inherited),
      m_canShareScreen(PermissionState::Inherited),
      m_canSendNudge(PermissionState::Inherited),
      m_uiCanSeeWhoReadTextMessageInMainThread(PermissionState::Inherited),
      m_uiCanSeeWhoReadTextMessageInDiscussion(PermissionState::Inherited),
      m_uiCanSeeRoomSidebar(PermissionState::Inherited),
      m_canCreateIssues(PermissionState::Inherited),
      m_canCreateMeetings(PermissionState::Inherited) {}

RoomPermissions::RoomPermissions(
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
      const PermissionState& canCreateMeetings)
    : m_canSendTextMessagesInMainThread(canSendTextMessagesInMainThread),
      m_canSendTextMessagesInDiscussion(canSendTextMessagesInDiscussion),
      m_canEditOrDeleteOwnTextMessagesInMainThread(canEditOrDeleteOwnTextMessagesInMainThread),
      m_canEditOrDeleteOwnTextMessagesInDiscussion(canEditOrDeleteOwnTextMessagesInDiscussion),
      m_canAttachOrDeleteFilesInOwnTextMessagesInMainThread(canAttachOrDeleteFilesInOwnTextMessagesInMainThread),
      m_canAttachOrDeleteFilesInOwnTextMessagesInDiscussion(canAttachOrDeleteFilesInOwnTextMessagesInDiscussion),
      m_canSendFilesIntoRoomInMainThread(canSendFilesIntoRoomInMainThread),
      m_canSendFilesIntoRoomInDiscussion(canSendFilesIntoRoomInDiscussion),
      m_canReactToTextMessagesWithEmojiInMainThread(canReactToTextMessagesWithEmojiInMainThread),
      m_canReactToTextMessagesWithEmojiInDiscussion(canReactToTextMessagesWithEmojiInDiscussion),
      m_canChangePropertiesOfUnrelatedIssues(canChangePropertiesOfUnrelatedIssues),
      m_canRecordMeetings(canRecordMeetings),
      m_canUseIntercom(canUseIntercom),
      m_canIntercomListen(canIntercomListen),
      m_canIntercomTalk(canIntercomTalk),
      m_canIntercomWatchVideo(canIntercomWatchVideo),
      m_canIntercomStreamVideo(canIntercomStreamVideo),
      m_canShareScreen(canShareScreen),
      m_canSendNudge(canSendNudge),
      m_uiCanSeeWhoReadTextMessageInMainThread(uiCanSeeWhoReadTextMessageInMainThread),
      m_uiCanSeeWhoReadTextMessageInDiscussion(uiCanSeeWhoReadTextMessageInDiscussion),
      m_uiCanSeeRoomSidebar(uiCanSeeRoomSidebar),
      m_canCreateIssues(canCreateIssues),
      m_canCreateMeetings(canCreateMeetings) {}

const QList<RoomPermissions::Field>& RoomPermissions::fields() {
  static const QList<Field> fields = {
      {RoomPermissionKey::CanSendTextMessagesInMainThread, &RoomPermissions::m_canSendTextMessagesInMainThread},
      {RoomPermissionKey::CanSendTextMessagesInDiscussion, &RoomPermissions::m_canSendTextMessagesInDiscussion},
      {RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInMainThread, &RoomPermissions::m_canEditOrDeleteOwnTextMessagesInMainThread},
      {RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInDiscussion, &RoomPermissions::m_canEditOrDeleteOwnTextMessagesInDiscussion},
      {RoomPermissionKey::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, &RoomPermissions::m_canAttachOrDeleteFilesInOwnTextMessagesInMainThread},
      {RoomPermissionKey::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion, &RoomPermissions::m_canAttachOrDeleteFilesInOwnTextMessagesInDiscussion},
      {RoomPermissionKey::CanSendFilesIntoRoomInMainThread, &RoomPermissions::m_canSendFilesIntoRoomInMainThread},
      {RoomPermissionKey::CanSendFilesIntoRoomInDiscussion, &RoomPermissions::m_canSendFilesIntoRoomInDiscussion},
      {RoomPermissionKey::CanReactToTextMessagesWithEmojiInMainThread, &RoomPermissions::m_canReactToTextMessagesWithEmojiInMainThread},
      {RoomPermissionKey::CanReactToTextMessagesWithEmojiInDiscussion, &RoomPermissions::m_canReactToTextMessagesWithEmojiInDiscussion},
      {RoomPermissionKey::CanChangePropertiesOfUnrelatedIssues, &RoomPermissions::m_canChangePropertiesOfUnrelatedIssues},
      {RoomPermissionKey::CanRecordMeetings, &RoomPermissions::m_canRecordMeetings},
      {RoomPermissionKey::CanUseIntercom, &RoomPermissions::m_canUseIntercom},
      {RoomPermissionKey::CanIntercomListen, &RoomPermissions::m_canIntercomListen},
      {RoomPermissionKey::CanIntercomTalk, &RoomPermissions::m_canIntercomTalk},
      {RoomPermissionKey::CanIntercomWatchVideo, &RoomPermissions::m_canIntercomWatchVideo},
      {RoomPermissionKey::CanIntercomStreamVideo, &RoomPermissions::m_canIntercomStreamVideo},
      {RoomPermissionKey::CanShareScreen, &RoomPermissions::m_canShareScreen},
      {RoomPermissionKey::CanSendNudge, &RoomPermissions::m_canSendNudge},
      {RoomPermissionKey::UiCanSeeWhoReadTextMessageInMainThread, &RoomPermissions::m_uiCanSeeWhoReadTextMessageInMainThread},
      {RoomPermissionKey::UiCanSeeWhoReadTextMessageInDiscussion, &RoomPermissions::m_uiCanSeeWhoReadTextMessageInDiscussion},
      {RoomPermissionKey::UiCanSeeRoomSidebar, &RoomPermissions::m_uiCanSeeRoomSidebar},
      {RoomPermissionKey::CanCreateIssues, &RoomPermissions::m_canCreateIssues},
      {RoomPermissionKey::CanCreateMeetings, &RoomPermissions::m_canCreateMeetings},
  };
  return fields;
}

const QList<RoomPermissionKey>& RoomPermissions::keys() {
  static const QList<RoomPermissionKey> keys = [] {
    QList<RoomPermissionKey> result;
    for (const Field& field : fields())
      result.append(field.key);
    return result;
  }();
  return keys;
}

PermissionState RoomPermissions::state(const RoomPermissionKey& key) const {
  for (const Field& field : fields()) {
    if (field.key == key.value())
      return this->*field.member;
  }
  qCritical() << "Unhandled case:" << key.name();
  return PermissionState::Inherited;
}

void RoomPermissions::setState(const RoomPermissionKey& key, const PermissionState& state) {
  for (const Field& field : fields()) {
    if (field.key == key.value()) {
      this->*field.member = state;
      return;
    }
  }
  qCritical() << "Unhandled case:" << key.name();
}

QByteArray RoomPermissions::toByteArray() const {
  ArgMap map;
  for (const Field& field : fields())
    map.insertInt8(field.key, static_cast<signed char>((this->*field.member).value()));
  return map.toByteArray();
}

RoomPermissions RoomPermissions::fromByteArray(const QByteArray& bytes) {
  RoomPermissions result;
  fromByteArray(bytes, &result);
  return result;
}

bool RoomPermissions::fromByteArray(const QByteArray& bytes, RoomPermissions* out) {
  ArgMap map;
  if (!ArgMap::fromByteArray(bytes, &map)) {
    qCritical() << "ArgMap::fromByteArray failed";
    return false;
  }
  RoomPermissions result;
  for (const Field& field : fields())
    result.*field.member = PermissionState::fromInt(map.getInt8(field.key, PermissionState::Inherited));
  *out = result;
  return true;
}

RoomPermissions RoomPermissions::withAll(PermissionState::Value value) {
  RoomPermissions result;
  for (const Field& field : fields())
    result.*field.member = value;
  return result;
}

const RoomPermissions& RoomPermissions::allGranted() {
  static const RoomPermissions all = withAll(PermissionState::Granted);
  return all;
}

const RoomPermissions& RoomPermissions::allDenied() {
  static const RoomPermissions all = withAll(PermissionState::Denied);
  return all;
}

QString RoomPermissions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  for (const Field& field : fields()) {
    const QString keyName = RoomPermissionKey(field.key).name();
    helper.append(QLatin1String("m_") + keyName.left(1).toLower() + keyName.mid(1),
                  static_cast<int>((this->*field.member).value()));
  }
  return helper.toString();
}

bool RoomPermissions::operator==(const RoomPermissions& other) const {
  for (const Field& field : fields()) {
    if (this->*field.member != other.*field.member)
      return false;
  }
  return true;
}

PermissionState RoomPermissions::canSendTextMessages(bool isInDiscussion) const {
  return isInDiscussion ? m_canSendTextMessagesInDiscussion : m_canSendTextMessagesInMainThread;
}

PermissionState RoomPermissions::canEditOrDeleteOwnTextMessages(bool isInDiscussion) const {
  return isInDiscussion ? m_canEditOrDeleteOwnTextMessagesInDiscussion : m_canEditOrDeleteOwnTextMessagesInMainThread;
}

PermissionState RoomPermissions::canAttachOrDeleteFilesInOwnTextMessages(bool isInDiscussion) const {
  return isInDiscussion ? m_canAttachOrDeleteFilesInOwnTextMessagesInDiscussion
                        : m_canAttachOrDeleteFilesInOwnTextMessagesInMainThread;
}

PermissionState RoomPermissions::canSendFilesIntoRoom(bool isInDiscussion) const {
  return isInDiscussion ? m_canSendFilesIntoRoomInDiscussion : m_canSendFilesIntoRoomInMainThread;
}

PermissionState RoomPermissions::canReactToTextMessagesWithEmoji(bool isInDiscussion) const {
  return isInDiscussion ? m_canReactToTextMessagesWithEmojiInDiscussion : m_canReactToTextMessagesWithEmojiInMainThread;
}

PermissionState RoomPermissions::uiCanSeeWhoReadTextMessage(bool isInDiscussion) const {
  return isInDiscussion ? m_uiCanSeeWhoReadTextMessageInDiscussion : m_uiCanSeeWhoReadTextMessageInMainThread;
}
