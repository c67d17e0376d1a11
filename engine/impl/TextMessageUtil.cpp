#include "engine/TextMessageUtil.h"

#include <QDebug>
#include <QRegularExpression>

#include "core/html_util/MarkupBounds.h"
#include "core/html_util/SafeTextDocument.h"
#include "core/prime/FlatSet.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/TextMessageType.h"
#include "model_types/User.h"

namespace {

QString escapeAts(QString text) { return text.replace(QLatin1Char('@'), QStringLiteral("@@")); }

QString unescapeAts(QString text) { return text.replace(QStringLiteral("@@"), QStringLiteral("@")); }

template <typename T>
void sortAndRemoveDuplicates(QList<T>* list) {
  if (list != nullptr)
    FlatSet<T>::sortAndRemoveDuplicates(list);
}

}  // namespace

QString TextMessageUtil::convertUserTagsToUserIds(const QString& text, QList<qint64>* userIds) const {
  if (userIds != nullptr)
    userIds->clear();
  // A user name is a run of words joined by "." or "-", optionally "@" and another such run, so
  // that an e-mail-shaped name is one mention. Words are Unicode words.
  static const QRegularExpression mention(QStringLiteral(R"(@(\w+(?:[.-]\w+)*(?:@\w+(?:[.-]\w+)*)?))"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  QString result;
  qsizetype segmentStart = 0;
  QRegularExpressionMatchIterator it = mention.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    const User user = m_engine->userEngine()->findUserByUserName(match.captured(1));
    if (user.isNull())
      continue;
    result += escapeAts(text.mid(segmentStart, match.capturedStart() - segmentStart));
    result += QStringLiteral("@user#") + QString::number(user.userId());
    if (userIds != nullptr)
      userIds->append(user.userId());
    segmentStart = match.capturedEnd();
  }
  result += escapeAts(text.mid(segmentStart));
  sortAndRemoveDuplicates(userIds);
  return result;
}

QString TextMessageUtil::convertUserTagsToUserNames(const QString& text, QList<int>* positions,
                                                    QList<qint64>* userIds) const {
  static const QRegularExpression storedMention(QStringLiteral(R"((@+)user#(\d+))"));
  QString result;
  qsizetype segmentStart = 0;
  QRegularExpressionMatchIterator it = storedMention.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    // An even run of "@" is an escaped literal, not a mention.
    if (match.capturedLength(1) % 2 == 0)
      continue;
    bool ok = false;
    const qint64 userId = match.captured(2).toLongLong(&ok);
    if (!ok)
      continue;
    result += unescapeAts(text.mid(segmentStart, match.capturedEnd(1) - segmentStart));
    const User user = m_engine->userEngine()->findUserByUserId(userId);
    if (user.isNull()) {
      result += QStringLiteral("unknown") + match.captured(2);
    } else {
      if (positions != nullptr)
        positions->append(int(result.size()));
      if (userIds != nullptr)
        userIds->append(userId);
      result += user.userName();
    }
    segmentStart = match.capturedEnd();
  }
  result += unescapeAts(text.mid(segmentStart));
  sortAndRemoveDuplicates(userIds);
  return result;
}

QString TextMessageUtil::textMessagePlainText(qint64 textMessageId, bool removeEmptyLines, bool simplifyWhiteSpace,
                                              bool lineBreaksToSpaces) const {
  const TextMessage textMessage = m_engine->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    return QString();
  }
  return textMessagePlainText(textMessage, removeEmptyLines, simplifyWhiteSpace, lineBreaksToSpaces);
}

QString TextMessageUtil::textMessagePlainText(const TextMessage& textMessage, bool removeEmptyLines,
                                              bool simplifyWhiteSpace, bool lineBreaksToSpaces) const {
  // Another user's text: its length and nesting are bounded before Qt's readers see it.
  QString text = MarkupBounds::boundedText(textMessage.text(), boundsMarkup(textMessage.textMarkupType()));
  if (textMessage.textMarkupType() == TextMarkupType::TextHtml) {
    text = SafeTextDocument::plainTextOfHtml(text);
  } else if (textMessage.textMarkupType() == TextMarkupType::TextMarkdown) {
    text = SafeTextDocument::plainTextOfMarkdown(text);
  }
  if (removeEmptyLines) {
    static const QRegularExpression emptyLines(QStringLiteral(R"(^\s*^)"), QRegularExpression::MultilineOption);
    text.remove(emptyLines);
  }
  if (lineBreaksToSpaces) {
    static const QRegularExpression lineBreak(QStringLiteral(R"([\n\r])"));
    text.replace(lineBreak, QStringLiteral(" "));
  }
  if (simplifyWhiteSpace) {
    static const QRegularExpression lineEnds(QStringLiteral(R"(^\s+|\s+$)"), QRegularExpression::MultilineOption);
    static const QRegularExpression blanks(QStringLiteral(R"([ \t]+)"));
    text.remove(lineEnds);
    text.replace(blanks, QStringLiteral(" "));
  }
  return text;
}

MarkupBounds::Markup TextMessageUtil::boundsMarkup(const TextMarkupType& markup) {
  if (markup == TextMarkupType::TextHtml) return MarkupBounds::Markup::Html;
  if (markup == TextMarkupType::TextMarkdown) return MarkupBounds::Markup::Markdown;
  return MarkupBounds::Markup::PlainText;
}

DateTimeDuration TextMessageUtil::guessNextMeetingDateTimeDurationByRoomId(qint64 roomId) const {
  const TextMessageSet meetings = m_engine->textMessageEngine()->textMessagesByRoomIdsAndTextMessageType(
      FlatSet<qint64>{roomId}, TextMessageType::Meeting);
  // The set is ordered by id: the last one is the meeting created most recently.
  const DateTimeDuration lastMeeting =
      meetings.isEmpty() ? DateTimeDuration() : meetings.list().constLast().properties().dateTimeDuration();
  return guessNextMeetingDateTimeDuration(lastMeeting, UtcClock::nowMillis());
}

DateTimeDuration TextMessageUtil::guessNextMeetingDateTimeDuration(const DateTimeDuration& lastMeeting,
                                                                   qint64 nowUtcMillis) {
  if (lastMeeting.isNull())
    return DateTimeDuration(nowUtcMillis / kHourMillis * kHourMillis + kHourMillis, kDefaultMeetingDurationMillis);
  // Whole UTC days since the epoch.
  const qint64 today = nowUtcMillis / kDayMillis;
  const qint64 lastMeetingDay = lastMeeting.dateTimeUtcMillis() / kDayMillis;
  const qint64 timeOfDay = lastMeeting.dateTimeUtcMillis() % kDayMillis;
  const qint64 proposedDay = lastMeetingDay < today ? today : lastMeetingDay + 1;
  return DateTimeDuration(proposedDay * kDayMillis + timeOfDay, lastMeeting.durationMillis());
}
