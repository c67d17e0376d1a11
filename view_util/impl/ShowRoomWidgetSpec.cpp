/*
 * Gives the description of how to show a room a readable text form and an equality test. Both go
 * through the same ten fields one by one, so a field added to the class has to be added in both
 * places by hand.
 */
#include "view_util/ShowRoomWidgetSpec.h"

#include "core/prime/ToStringHelper.h"

// The labels are plain strings that repeat the member names, so renaming a member does not change
// its label.
QString ShowRoomWidgetSpec::toString() const {
  ToStringHelper helper(QStringLiteral("ShowRoomWidgetSpec"));
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_textMessageIdToScrollTo"), m_textMessageIdToScrollTo);
  helper.append(QStringLiteral("m_attachmentIdToScrollTo"), m_attachmentIdToScrollTo);
  helper.append(QStringLiteral("m_textMessageToScrollToVerticalMargin"), m_textMessageToScrollToVerticalMargin);
  helper.append(QStringLiteral("m_textMessageTextPosition"), m_textMessageTextPosition);
  helper.append(QStringLiteral("m_isTextMessageEditRequired"), m_isTextMessageEditRequired);
  helper.append(QStringLiteral("m_isWindowShakeRequired"), m_isWindowShakeRequired);
  helper.append(QStringLiteral("m_isTextMessageToScrollToVerticalMarginFixed"),
                m_isTextMessageToScrollToVerticalMarginFixed);
  helper.append(QStringLiteral("m_isOpenDiscussionIfPossibleRequired"), m_isOpenDiscussionIfPossibleRequired);
  helper.append(QStringLiteral("m_positionToOpenDiscussionAt"), m_positionToOpenDiscussionAt);
  return helper.toString();
}

// Specs for the same room and message still differ when just one flag does, for example
// m_isWindowShakeRequired. A field left out here would make two different specs count as equal
// without any sign of it.
bool ShowRoomWidgetSpec::operator==(const ShowRoomWidgetSpec& other) const {
  return m_roomId == other.m_roomId && m_textMessageIdToScrollTo == other.m_textMessageIdToScrollTo &&
         m_attachmentIdToScrollTo == other.m_attachmentIdToScrollTo &&
         m_textMessageToScrollToVerticalMargin == other.m_textMessageToScrollToVerticalMargin &&
         m_textMessageTextPosition == other.m_textMessageTextPosition &&
         m_isTextMessageEditRequired == other.m_isTextMessageEditRequired &&
         m_isWindowShakeRequired == other.m_isWindowShakeRequired &&
         m_isTextMessageToScrollToVerticalMarginFixed == other.m_isTextMessageToScrollToVerticalMarginFixed &&
         m_isOpenDiscussionIfPossibleRequired == other.m_isOpenDiscussionIfPossibleRequired &&
         m_positionToOpenDiscussionAt == other.m_positionToOpenDiscussionAt;
}
