#include "model_types/RoomPermissionKey.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
using K = RoomPermissionKey;
constexpr EnumValueName<RoomPermissionKey::Value> kNames[] = {
    {K::CanSendTextMessagesInMainThread, "CanSendTextMessagesInMainThread"},
    {K::CanSendTextMessagesInDiscussion, "CanSendTextMessagesInDiscussion"},
    {K::CanEditOrDeleteOwnTextMessagesInMainThread, "CanEditOrDeleteOwnTextMessagesInMainThread"},
    {K::CanEditOrDeleteOwnTextMessagesInDiscussion, "CanEditOrDeleteOwnTextMessagesInDiscussion"},
    {K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, "CanAttachOrDeleteFilesInOwnTextMessagesInMainThread"},
    {K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion, "CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion"},
    {K::CanSendFilesIntoRoomInMainThread, "CanSendFilesIntoRoomInMainThread"},
    {K::CanSendFilesIntoRoomInDiscussion, "CanSendFilesIntoRoomInDiscussion"},
    {K::CanReactToTextMessagesWithEmojiInMainThread, "CanReactToTextMessagesWithEmojiInMainThread"},
    {K::CanReactToTextMessagesWithEmojiInDiscussion, "CanReactToTextMessagesWithEmojiInDiscussion"},
    {K::CanChangePropertiesOfUnrelatedIssues, "CanChangePropertiesOfUnrelatedIssues"},
    {K::CanRecordMeetings, "CanRecordMeetings"},
    {K::CanUseIntercom, "CanUseIntercom"},
    {K::CanIntercomListen, "CanIntercomListen"},
    {K::CanIntercomTalk, "CanIntercomTalk"},
    {K::CanIntercomWatchVideo, "CanIntercomWatchVideo"},
    {K::CanIntercomStreamVideo, "CanIntercomStreamVideo"},
    {K::CanShareScreen, "CanShareScreen"},
    {K::CanSendNudge, "CanSendNudge"},
    {K::UiCanSeeWhoReadTextMessageInMainThread, "UiCanSeeWhoReadTextMessageInMainThread"},
    {K::UiCanSeeWhoReadTextMessageInDiscussion, "UiCanSeeWhoReadTextMessageInDiscussion"},
    {K::UiCanSeeRoomSidebar, "UiCanSeeRoomSidebar"},
    {K::CanCreateIssues, "CanCreateIssues"},
    {K::CanCreateMeetings, "CanCreateMeetings"},
};
}  // namespace

QString RoomPermissionKey::name() const {
  const QString name = EnumValueTable::nameOf(kNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}
