#include "engine/TextMessageUtil.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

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

// "@@" becomes "@", pairs taken from the left.
// The searches below look for the "@" alone: a search for one character runs over the text in
// wide steps, while a search for a Latin-1 word first makes a wide copy of it and then compares at
// every position, which every message shown paid for twice.
qsizetype indexOfDoubleAt(QStringView text, qsizetype from) {
  for (qsizetype at = text.indexOf(u'@', from); at >= 0; at = text.indexOf(u'@', at + 1)) {
    if (at + 1 < text.size() && text.at(at + 1) == u'@') return at;
  }
  return -1;
}

// The index of the next "user#" right after an "@" at or after from, or -1.
qsizetype indexOfTagWordAfterAt(QStringView text, qsizetype from) {
  for (qsizetype at = text.indexOf(u'@', from); at >= 0; at = text.indexOf(u'@', at + 1)) {
    if (text.sliced(at + 1).startsWith(QLatin1String("user#"))) return at + 1;
  }
  return -1;
}

void appendUnescaped(QString* result, QStringView text) {
  qsizetype copied = 0;
  for (qsizetype pair = indexOfDoubleAt(text, 0); pair >= 0; pair = indexOfDoubleAt(text, copied)) {
    result->append(text.sliced(copied, pair + 1 - copied));
    copied = pair + 2;
  }
  result->append(text.sliced(copied));
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The characters a tag ("@user#" and digits) or an "@@" is made of.
bool isUserTagCharacter(QChar c) {
  static const QString tagCharacters = QStringLiteral("@user#0123456789");
  return tagCharacters.contains(c);
}

// Mention tags turn into user names before the text is bounded; a stored text far longer than
// the bounds keep is cut first, so that this costs no more than the bounds allow. The cut never
// falls inside a tag ("@user#" and digits), which would name another user.
QString precutStoredText(const QString& stored, bool* cut) {
  const qsizetype limit = 2 * MarkupBounds::MaxTextLength;
  *cut = stored.size() > limit;
  if (!*cut)
    return stored;
  qsizetype end = limit;
  const qsizetype at = stored.lastIndexOf(QLatin1Char('@'), end - 1);
  if (at >= 0 && end - at <= 32) {
    bool insideTag = true;
    for (qsizetype i = at; i < end && insideTag; ++i)
      insideTag = isUserTagCharacter(stored.at(i));
    if (insideTag)
      end = at;
  }
  if (stored.at(end - 1).isHighSurrogate())
    --end;
  return stored.left(end);
}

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
  // Found by hand rather than with a pattern: every message shown goes through here, and the
  // pattern's match objects and captured copies cost more than the rest of the conversion. A tag
  // is a run of "@", "user#" and ASCII digits, the run starting where the "@"s start.
  static const QLatin1String tagWord("user#");
  const QStringView view(text);
  QString result;
  qsizetype segmentStart = 0;
  qsizetype searchFrom = 0;
  // A "user#" without an "@" right before it is never a tag: only those after an "@" are looked at.
  for (qsizetype word = indexOfTagWordAfterAt(view, 0); word >= 0; word = indexOfTagWordAfterAt(view, searchFrom)) {
    qsizetype atsStart = word;
    while (atsStart > searchFrom && text.at(atsStart - 1) == QLatin1Char('@'))
      --atsStart;
    const qsizetype digitsStart = word + tagWord.size();
    qsizetype tagEnd = digitsStart;
    while (tagEnd < text.size() && isAsciiDigit(text.at(tagEnd)))
      ++tagEnd;
    if (atsStart == word || tagEnd == digitsStart) {
      searchFrom = word + 1;
      continue;
    }
    searchFrom = tagEnd;
    // An even run of "@" is an escaped literal, not a mention.
    if ((word - atsStart) % 2 == 0)
      continue;
    bool ok = false;
    const qint64 userId = view.sliced(digitsStart, tagEnd - digitsStart).toLongLong(&ok);
    if (!ok)
      continue;
    if (result.isEmpty())
      result.reserve(text.size());
    appendUnescaped(&result, view.sliced(segmentStart, word - segmentStart));
    const User user = m_engine->userEngine()->findUserByUserId(userId);
    if (user.isNull()) {
      result += QLatin1String("unknown");
      result += view.sliced(digitsStart, tagEnd - digitsStart);
    } else {
      if (positions != nullptr)
        positions->append(int(result.size()));
      if (userIds != nullptr)
        userIds->append(userId);
      result += user.userName();
    }
    segmentStart = tagEnd;
  }
  sortAndRemoveDuplicates(userIds);
  // Most texts mention nobody and escape nothing: they come back as they are, uncopied.
  if (segmentStart == 0 && indexOfDoubleAt(view, 0) < 0)
    return text;
  appendUnescaped(&result, view.sliced(segmentStart));
  return result;
}

QString TextMessageUtil::shownText(const TextMessage& textMessage, QList<qint64>* userIds, bool* cut) const {
  bool precut = false;
  const QString text = convertUserTagsToUserNames(precutStoredText(textMessage.text(), &precut), nullptr, userIds);
  const MarkupBounds::Result bounded = MarkupBounds::bound(text, boundsMarkup(textMessage.textMarkupType()));
  if (cut != nullptr)
    *cut = precut || bounded.cut;
  return bounded.text;
}

qsizetype TextMessageUtil::userTagSafeCut(const QString& text, qsizetype from) {
  // Every tag and "@@" lies within one run of tag characters, and the conversion looks no further
  // than that run: a cut before any other character leaves each of them whole on one side.
  qsizetype cut = std::clamp<qsizetype>(from, 0, text.size());
  while (cut < text.size() && isUserTagCharacter(text.at(cut)))
    ++cut;
  return cut;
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
