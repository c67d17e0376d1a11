/*
 * Gives each room permission key a readable name through one table. The numeric value is the
 * fallback text, so a key without a row can still be identified in output.
 */
#include "model_types/RoomPermissionKey.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
using RoomKey = RoomPermissionKey;
// Every row pairs an enumerator with its own spelling, typed by hand. A new key needs a row here,
// or name() will log an error and return digits for it; a renamed key needs its string changed as
// well. Several permissions come in pairs, one for the main thread and one for discussions, so
// check the ending when copying a row.
constexpr EnumValueName<RoomPermissionKey::Value> kRoomPermissionKeyNames[] = {
    {RoomKey::CanSendTextMessagesInMainThread, "CanSendTextMessagesInMainThread"},
    {RoomKey::CanSendTextMessagesInDiscussion, "CanSendTextMessagesInDiscussion"},
    {RoomKey::CanEditOrDeleteOwnTextMessagesInMainThread, "CanEditOrDeleteOwnTextMessagesInMainThread"},
    {RoomKey::CanEditOrDeleteOwnTextMessagesInDiscussion, "CanEditOrDeleteOwnTextMessagesInDiscussion"},
    {RoomKey::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, "CanAttachOrDeleteFilesInOwnTextMessagesInMainThread"},
    {RoomKey::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion, "CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion"},
    {RoomKey::CanSendFilesIntoRoomInMainThread, "CanSendFilesIntoRoomInMainThread"},
    {RoomKey::CanSendFilesIntoRoomInDiscussion, "CanSendFilesIntoRoomInDiscussion"},
    {RoomKey::CanReactToTextMessagesWithEmojiInMainThread, "CanReactToTextMessagesWithEmojiInMainThread"},
    {RoomKey::CanReactToTextMessagesWithEmojiInDiscussion, "CanReactToTextMessagesWithEmojiInDiscussion"},
    {RoomKey::CanChangePropertiesOfUnrelatedIssues, "CanChangePropertiesOfUnrelatedIssues"},
    {RoomKey::CanRecordMeetings, "CanRecordMeetings"},
    {RoomKey::CanUseIntercom, "CanUseIntercom"},
    {RoomKey::CanIntercomListen, "CanIntercomListen"},
    {RoomKey::CanIntercomTalk, "CanIntercomTalk"},
    {RoomKey::CanIntercomWatchVideo, "CanIntercomWatchVideo"},
    {RoomKey::CanIntercomStreamVideo, "CanIntercomStreamVideo"},
    {RoomKey::CanShareScreen, "CanShareScreen"},
    {RoomKey::CanSendNudge, "CanSendNudge"},
    {RoomKey::UiCanSeeWhoReadTextMessageInMainThread, "UiCanSeeWhoReadTextMessageInMainThread"},
    {RoomKey::UiCanSeeWhoReadTextMessageInDiscussion, "UiCanSeeWhoReadTextMessageInDiscussion"},
    {RoomKey::UiCanSeeRoomSidebar, "UiCanSeeRoomSidebar"},
    {RoomKey::CanCreateIssues, "CanCreateIssues"},
    {RoomKey::CanCreateMeetings, "CanCreateMeetings"},
};
}  // namespace

QString RoomPermissionKey::name() const {
  const QString name = EnumValueTable::nameOf(kRoomPermissionKeyNames, m_value);
  // Null marks a value that has no row.
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    // The result is then plain decimal text, for instance "99" for an unlisted value 99, so code
    // that compares names must not expect an empty string for unknown keys.
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}
