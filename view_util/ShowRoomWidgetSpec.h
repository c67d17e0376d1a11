#pragma once
// One request to show a room's widget, and what the widget is to do once shown: scroll to a
// message or one of its attachments, start editing it, open its discussion, shake the window.
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <limits>

#include "view_util/OpenDiscussionPosition.h"

class ShowRoomWidgetSpec {
 public:
  // No margin was asked for.
  static constexpr qint32 NoVerticalMargin = std::numeric_limits<qint32>::min();

  // Only shows the room.
  explicit ShowRoomWidgetSpec(qint64 roomId) : m_roomId(roomId) {}

  QString toString() const;

  bool operator==(const ShowRoomWidgetSpec& other) const;
  bool operator!=(const ShowRoomWidgetSpec& other) const { return !(*this == other); }

  qint64 m_roomId;
  // -1: none.
  qint64 m_textMessageIdToScrollTo = -1;
  // An attachment of that message; -1: none.
  qint64 m_attachmentIdToScrollTo = -1;
  qint32 m_textMessageToScrollToVerticalMargin = NoVerticalMargin;
  // A character position inside the message to bring into view; -1: none.
  qint32 m_textMessageTextPosition = -1;
  bool m_isTextMessageEditRequired = false;
  bool m_isWindowShakeRequired = false;
  // The margin is exact rather than a minimum.
  bool m_isTextMessageToScrollToVerticalMarginFixed = false;
  // Opens the message's discussion instead of scrolling to it.
  bool m_isOpenDiscussionIfPossibleRequired = false;
  OpenDiscussionPosition m_positionToOpenDiscussionAt = OpenDiscussionPosition::Unchanged;
};

Q_DECLARE_METATYPE(ShowRoomWidgetSpec)
