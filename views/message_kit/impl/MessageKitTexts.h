#pragma once
// The user-visible texts of the message kit, in the display language.
#include <QString>

namespace message_kit_impl {

const QString& issueStatusTitleText();
const QString& issueTypeTitleText();
const QString& textMarkupTitleText();
const QString& priorityTitleText();
const QString& textMessageTypeTitleText();
const QString& issueStatusToolTipText();
const QString& issueTypeToolTipText();
const QString& textMessageTypeToolTipText();
const QString& meetingDateTimeDurationText();
const QString& issueAssigneesText();
const QString& issueStatusLabelText();
const QString& issueTypeLabelText();
const QString& markAllAsReadInAllRoomsText();
const QString& markAllAsReadInRoomText();
const QString& markingAsReadTitleText();
const QString& markingAsReadInProgressText();
// The line under a message that was too long or too complex to show whole.
const QString& messageShortenedText();

}  // namespace message_kit_impl
