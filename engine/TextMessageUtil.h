#pragma once
// Text logic over the engine that several views share: user mentions between the typed, stored
// and displayed forms, the plain text of a message, and a first guess for a room's next meeting.
// Built on the spot with the engine.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/html_util/MarkupBounds.h"

class DateTimeDuration;
class Engine;
class TextMarkupType;
class TextMessage;

class TextMessageUtil {
 public:
  static constexpr qint64 kHourMillis = 3600000;
  static constexpr qint64 kDayMillis = 86400000;
  static constexpr qint64 kDefaultMeetingDurationMillis = 1800000;

  explicit TextMessageUtil(Engine* engine) : m_engine(engine) {}

  // "@name" of a stored user becomes "@user#<id>"; every other "@" is doubled so that typed text
  // cannot pass for a mention. userIds, when given, is replaced by the mentioned ids, ascending.
  QString convertUserTagsToUserIds(const QString& text, QList<qint64>* userIds) const;
  // The way back: "@user#<id>" becomes "@" and the user's name ("@unknown<id>" for an id not
  // stored), "@@" becomes "@". Appends the names' positions and the ids (then sorted, without
  // duplicates) to the lists given.
  QString convertUserTagsToUserNames(const QString& text, QList<int>* positions, QList<qint64>* userIds) const;
  // The first position from `from` on (the text's size at the latest) where the text can be cut
  // for the conversion above without cutting a tag or an "@@": converting the text before it gives
  // the start of converting the whole text.
  static qsizetype userTagSafeCut(const QString& text, qsizetype from);
  // The text of a message as the client shows it, before its markup is read: mention tags as user
  // names (their ids put in userIds, when given), held to the bounds of MarkupBounds for its
  // markup. cut, when given, tells whether the end of the stored text was left out. The history's
  // documents and the search read this and nothing more of a message, so that what is searched is
  // what is shown.
  QString shownText(const TextMessage& textMessage, QList<qint64>* userIds, bool* cut) const;
  QString textMessagePlainText(qint64 textMessageId, bool removeEmptyLines, bool simplifyWhiteSpace,
                               bool lineBreaksToSpaces) const;
  QString textMessagePlainText(const TextMessage& textMessage, bool removeEmptyLines, bool simplifyWhiteSpace,
                               bool lineBreaksToSpaces) const;
  // The bounds that the text of a message in that markup is held to.
  static MarkupBounds::Markup boundsMarkup(const TextMarkupType& markup);
  // The time of day of the room's last meeting on the next day that suits, or the next full hour.
  DateTimeDuration guessNextMeetingDateTimeDurationByRoomId(qint64 roomId) const;
  // The same from the last meeting's time (null when there is none) and the current time. Days
  // are UTC days.
  static DateTimeDuration guessNextMeetingDateTimeDuration(const DateTimeDuration& lastMeeting, qint64 nowUtcMillis);

 private:
  Engine* m_engine;
};
