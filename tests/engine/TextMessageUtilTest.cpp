/*
 * Checks the conversion between typed text and stored text with mention tags, the safe place to
 * cut stored text, the plain text made from marked-up messages, and the guess of the next meeting
 * time. Most tests run a table of cases against the three users that SetUp() stores, because the
 * tags are resolved through the engine's users. Stored text writes a mention as "@user#" with the
 * id, and a literal "@" as "@@"; the cases for both directions rest on this pair of rules. A
 * second implementation in this code serves as a reference for texts put together at random. The
 * meeting test needs no engine and stands outside the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

#include "EngineFixture.h"
#include "core/html_util/MarkupBounds.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/TextMessage.h"
#include "support/LocalFileTrap.h"

class TextMessageUtilTest : public EngineFixture {
 protected:
  // The names are chosen for their edge cases: user 6 has an "@", dots and a hyphen in the name,
  // and user 7 a letter outside ASCII. Their ids appear as numbers in the tables below, so a
  // change here must be made there too.
  void SetUp() override {
    EngineFixture::SetUp();
    m_engine->userEngine()->createUser(makeUser(5, "ann"));
    m_engine->userEngine()->createUser(makeUser(6, "jo.smith@corp-mail.example"));
    m_engine->userEngine()->createUser(makeUser(7, "zoë"));
  }
  // Builds a new object for each call, so nothing one conversion might keep can affect the next.
  TextMessageUtil util() const { return TextMessageUtil(m_engine.get()); }

  static TextMessage message(const QString& text, TextMarkupType markup) {
    return TextMessage(1, 5, 1, 0, TextMessageType::Regular, markup, text, TextMessageProperties(), 1, 1);
  }
};

TEST_F(TextMessageUtilTest, TypedMentionsOfStoredUsersBecomeIdsAndEveryOtherAtIsDoubled) {
  struct Case {
    QString typed;
    QString stored;
    QList<qint64> userIds;
  };
  // The ids come out sorted and without duplicates, not in text order: "@zoë and @ann" gives {5,
  // 7} although 7 is named first. A typed "@user#7" is no mention; its "@" is doubled so that it
  // can't be read as a tag later.
  const QList<Case> cases = {
      {"Hi @ann and @bob", "Hi @user#5 and @@bob", {5}},
      {"mail me at x@y or @bob", "mail me at x@@y or @@bob", {}},
      {"@ann @ann again", "@user#5 @user#5 again", {5}},
      {"@jo.smith@corp-mail.example, hi", "@user#6, hi", {6}},
      {"@zoë and @ann", "@user#7 and @user#5", {5, 7}},
      {"literal @user#7 from @ann", "literal @@user#7 from @user#5", {5}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    // The 99 must be gone afterwards: this direction replaces the list's contents, while
    // convertUserTagsToUserNames() adds to its lists.
    QList<qint64> userIds{99};
    EXPECT_EQ(util().convertUserTagsToUserIds(c.typed, &userIds), c.stored) << c.typed.toStdString();
    // Element by element: Qt 6.4's == hands memcmp a null pointer for an emptied list against one
    // that never had storage.
    EXPECT_THAT(userIds, testing::ElementsAreArray(c.userIds)) << c.typed.toStdString();
    // The list is optional, and leaving it out must not change the text.
    EXPECT_EQ(util().convertUserTagsToUserIds(c.typed, nullptr), c.stored);
  }
}

TEST_F(TextMessageUtilTest, StoredMentionsShowNamesAndEscapedTextComesBack) {
  struct Case {
    QString stored;
    QString shown;
    QList<int> positions;
    QList<qint64> userIds;
  };
  // A run of "@" is read in pairs from the left, and an odd one left over opens the tag.
  // "@@@user#5" is thus one literal "@" plus a mention, shown as "@@ann" with the name at index 2.
  // A position counts in the shown text and points behind the "@": user 6's name has 26
  // characters, so in the fifth case the names start at 1, 1 + 26 + 2 = 29 and 29 + 3 + 2 = 34.
  // Positions list each occurrence, ids each user once, so the two lists don't run in parallel.
  const QList<Case> cases = {
      {"Hi @user#5 and @@bob", "Hi @ann and @bob", {4}, {5}},
      {"@@user#5", "@user#5", {}, {}},
      {"@@@user#5", "@@ann", {2}, {5}},
      {"@user#99", "@unknown99", {}, {}},
      {"@user#6 @user#5 @user#6", "@jo.smith@corp-mail.example @ann @jo.smith@corp-mail.example", {1, 29, 34}, {5, 6}},
      {"@user#99999999999999999999", "@user#99999999999999999999", {}, {}},
      {"@user#99999999999999999999 @user#5", "@user#99999999999999999999 @ann", {28}, {5}},
      {"user#5 and @user# and @user#x", "user#5 and @user# and @user#x", {}, {}},
      {"@user#@user#5", "@user#@ann", {7}, {5}},
      {"@@@@user#5", "@@user#5", {}, {}},
      {"a@@b @@@ @user#5", "a@b @@ @ann", {8}, {5}},
      {"x@user#5x@user#6", "x@annx@jo.smith@corp-mail.example", {2, 7}, {5, 6}},
      {"@user#05", "@ann", {1}, {5}},
      {"@user#\u0665 @user#5\u0665", "@user#\u0665 @ann\u0665", {9}, {5}},
      {"no mention", "no mention", {}, {}},
  };
  for (const Case& c : cases) {
    QList<int> positions;
    QList<qint64> userIds;
    EXPECT_EQ(util().convertUserTagsToUserNames(c.stored, &positions, &userIds), c.shown) << c.stored.toStdString();
    EXPECT_EQ(positions, c.positions) << c.stored.toStdString();
    EXPECT_EQ(userIds, c.userIds) << c.stored.toStdString();
  }
  // The lists are appended to, not emptied.
  QList<int> positions{-1};
  QList<qint64> userIds{9};
  util().convertUserTagsToUserNames("@user#5", &positions, &userIds);
  EXPECT_EQ(positions, (QList<int>{-1, 1}));
  // The list is sorted as a whole, so the new 5 lands before the 9 that was passed in, while
  // positions keep their order.
  EXPECT_EQ(userIds, (QList<qint64>{5, 9}));
}

// A text cut where userTagSafeCut() says names the start of the whole text's names, from every
// position of texts with tags, escapes and near-tags.
TEST_F(TextMessageUtilTest, NamingATextCutSafelyGivesTheStartOfNamingItAll) {
  // In "ab @user#5 cd" the tag covers 3 to 9, so a start at 3 or 7 moves on to 10, just behind it,
  // while 0 and 10 stay. In "a@@b" index 2 lies between the two halves of an escape and moves to
  // 3. Starts outside the text are brought into it: 5 in "ab" gives 2, and -3 counts as 0, where a
  // tag begins, and so gives 7.
  const struct {
    QString text;
    qsizetype from;
    qsizetype cut;
  } cuts[] = {
      {"ab @user#5 cd", 0, 0},    {"ab @user#5 cd", 3, 10}, {"ab @user#5 cd", 7, 10},
      {"ab @user#5 cd", 10, 10},  {"ab @user#5", 4, 10},    {"a@@b", 2, 3},
      {"@user#5", -3, 7},         {"ab", 5, 2},             {"", 0, 0},
  };
  for (const auto& c : cuts)
    EXPECT_EQ(TextMessageUtil::userTagSafeCut(c.text, c.from), c.cut) << c.text.toStdString() << " from " << c.from;

  const QStringList texts = {
      "Hi @user#5 and @@bob", "@@@user#5 x", "@user#99 @user#6@user#5", "@user#99999999999999999999 @user#5",
      "user#5 and @user# and @user#x", "@user#@user#5", "a@@b @@@ @user#5 @@@@user#7", "x@user#5x@user#6",
      "@user#05٥@user#7", QString::fromUtf8("ð@user#5ð u @@"),
  };
  for (const QString& text : texts) {
    const QString whole = util().convertUserTagsToUserNames(text, nullptr, nullptr);
    // The end of the text is a valid start too, hence "<=". A careless cut shows why this matters:
    // "Hi @user#5" cut at 9 leaves "Hi @user#", which stays as it is and is no start of "Hi @ann".
    for (qsizetype from = 0; from <= text.size(); ++from) {
      const qsizetype cut = TextMessageUtil::userTagSafeCut(text, from);
      ASSERT_GE(cut, from);
      ASSERT_LE(cut, text.size());
      const QString start = util().convertUserTagsToUserNames(text.left(cut), nullptr, nullptr);
      EXPECT_TRUE(whole.startsWith(start)) << text.toStdString() << " cut at " << cut << ": "
                                          << start.toStdString() << " / " << whole.toStdString();
    }
  }
}

namespace {

// The conversion as first written, with a search for the word "user#" wherever it stands and for
// "@@" as a word: the reference that texts made at random are compared with.
QString userNamesBySearchingTheWord(const QString& text, const QHash<qint64, QString>& names, QList<int>* positions,
                                    QList<qint64>* userIds) {
  // Turns each "@@" into "@", with pairs taken from the left and never overlapping: "@@@" gives
  // "@@", one from the pair and one left alone.
  const auto unescaped = [](QStringView part) {
    QString out;
    qsizetype copied = 0;
    for (qsizetype pair = part.indexOf(u"@@"); pair >= 0; pair = part.indexOf(u"@@", copied)) {
      // Copies up to and including the first "@" of the pair; the second is skipped by the next
      // line.
      out += part.sliced(copied, pair + 1 - copied);
      copied = pair + 2;
    }
    out += part.sliced(copied);
    return out;
  };
  const QLatin1String tagWord("user#");
  QString result;
  qsizetype segmentStart = 0;
  qsizetype searchFrom = 0;
  for (qsizetype word = text.indexOf(tagWord); word >= 0; word = text.indexOf(tagWord, searchFrom)) {
    // Counts back over the "@" run before the word. The bound searchFrom is never below 0, so a
    // text that begins with "@" is not read at index -1.
    qsizetype atsStart = word;
    while (atsStart > searchFrom && text.at(atsStart - 1) == u'@') --atsStart;
    const qsizetype digitsStart = word + tagWord.size();
    qsizetype tagEnd = digitsStart;
    while (tagEnd < text.size() && text.at(tagEnd) >= u'0' && text.at(tagEnd) <= u'9') ++tagEnd;
    // Without an "@" before it or a digit behind it the word is plain text. The search goes on one
    // character later, and segmentStart stays, so the text is copied with the next segment.
    if (atsStart == word || tagEnd == digitsStart) {
      searchFrom = word + 1;
      continue;
    }
    searchFrom = tagEnd;
    // An even run is made of escapes alone, as in "@@user#5", so no tag opens here. The text stays
    // in the current segment and is unescaped later.
    if ((word - atsStart) % 2 == 0) continue;
    bool ok = false;
    const qint64 userId = QStringView(text).sliced(digitsStart, tagEnd - digitsStart).toLongLong(&ok);
    // An id too large for qint64 leaves the tag as written, again as part of the segment.
    if (!ok) continue;
    // The segment reaches up to the word and so includes the tag's own "@". That one is the odd
    // one out and survives unescaping, which is why result.size() is then the index of the name
    // itself.
    result += unescaped(QStringView(text).sliced(segmentStart, word - segmentStart));
    if (!names.contains(userId)) {
      // The digits are copied as written, not as a number, so leading zeros are kept for an
      // unknown user.
      result += "unknown" + text.mid(digitsStart, tagEnd - digitsStart);
    } else {
      positions->append(int(result.size()));
      userIds->append(userId);
      result += names.value(userId);
    }
    // Moves only when a tag was replaced; text in front of it must not be copied twice.
    segmentStart = tagEnd;
  }
  // std::unique drops only neighbouring duplicates, so the list has to be sorted first.
  std::sort(userIds->begin(), userIds->end());
  userIds->erase(std::unique(userIds->begin(), userIds->end()), userIds->end());
  return result + unescaped(QStringView(text).sliced(segmentStart));
}

}  // namespace

// Texts of "@" runs, tag words, digits and what may stand between them come out as the word search
// made them: the same text, name positions and ids.
TEST_F(TextMessageUtilTest, StoredMentionsShowAsTheWordSearchShowedThem) {
  // The reference takes names from here and the engine takes them from its stored users, so this
  // table must match SetUp().
  const QHash<qint64, QString> names = {{5, "ann"}, {6, "jo.smith@corp-mail.example"}, {7, "zo\u00eb"}};
  // Some pieces are whole tags or escapes, others parts that join into them by chance, such as
  // "@", "user", "#" and "5". The Arabic digit must not count as part of an id, and the lone
  // surrogate makes text that is not valid UTF-16.
  const QStringList pieces = {"@",  "@@", "@@@", "user#", "user", "#", "5", "6", "7", "99", "0", "x", " ", "\n",
                              "\u0665", "\u00e9", QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xD83D)),
                              "@user#", "99999999999999999999"};
  for (const quint32 seed : {1u, 2u, 3u}) {
    // Fixed seeds give the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    for (int round = 0; round < 2000; ++round) {
      QString stored;
      // The upper bound is exclusive: a text has 1 to 15 pieces.
      const int count = random.bounded(1, 16);
      for (int i = 0; i < count; ++i) stored += pieces.at(random.bounded(int(pieces.size())));
      QList<int> positions;
      QList<qint64> userIds;
      QList<int> expectedPositions;
      QList<qint64> expectedUserIds;
      const QString expected = userNamesBySearchingTheWord(stored, names, &expectedPositions, &expectedUserIds);
      EXPECT_EQ(util().convertUserTagsToUserNames(stored, &positions, &userIds), expected) << stored.toStdString();
      EXPECT_EQ(positions, expectedPositions) << stored.toStdString();
      EXPECT_THAT(userIds, testing::ElementsAreArray(expectedUserIds)) << stored.toStdString();
    }
  }
}

TEST_F(TextMessageUtilTest, TypedTextSurvivesTheRoundTrip) {
  // The last word is the delicate one: it is stored as "@@user#5" and must come back as typed, not
  // as "@ann".
  const QString typed = "Ping @ann, @zoë; @bob @@ x@y @user#5";
  EXPECT_EQ(util().convertUserTagsToUserNames(util().convertUserTagsToUserIds(typed, nullptr), nullptr, nullptr),
            typed);
}

TEST_F(TextMessageUtilTest, PlainTextFollowsTheMarkupAndTheCleaningSteps) {
  struct Case {
    QString text;
    TextMarkupType markup;
    bool removeEmptyLines, simplifyWhiteSpace, lineBreaksToSpaces;
    QString plain;
  };
  // "\r" and "\n" each become a space, so "a\r\nb" gives two spaces unless white space is
  // simplified as well. Simplifying works within each line and keeps the break between lines. A
  // line of blanks alone counts as empty. The last case shows that a mention stays in its stored
  // form here.
  const QList<Case> cases = {
      {"**bold**", TextMarkupType::TextMarkdown, false, false, false, "bold"},
      {"<p>a <b>b</b></p>", TextMarkupType::TextHtml, false, false, false, "a b"},
      {"**kept**", TextMarkupType::TextPlain, false, false, false, "**kept**"},
      {"a\r\nb", TextMarkupType::TextPlain, false, false, true, "a  b"},
      {"a\r\nb", TextMarkupType::TextPlain, false, true, true, "a b"},
      {"a\n\n  \nb", TextMarkupType::TextPlain, true, false, false, "a\nb"},
      {"  a \t  b  \n c ", TextMarkupType::TextPlain, false, true, false, "a b\nc"},
      {"@user#5 hi", TextMarkupType::TextPlain, false, false, false, "@user#5 hi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(util().textMessagePlainText(message(c.text, c.markup), c.removeEmptyLines, c.simplifyWhiteSpace,
                                          c.lineBreaksToSpaces),
              c.plain)
        << c.text.toStdString();
  }
}

// The plain text feeds the previews of the room list, pop-ups and notes: another user's text is
// bounded before Qt reads it, so a line of megabytes or ten thousand nested tables (read in time
// quadratic in their nesting) give a bounded text at once.
TEST_F(TextMessageUtilTest, ThePlainTextOfAHostileMessageIsBounded) {
  QString nested;
  for (int i = 0; i < 10000; ++i) nested += QStringLiteral("<table><tr><td>x");
  const QString plainOfNested = util().textMessagePlainText(message(nested, TextMarkupType::TextHtml), false, false, false);
  EXPECT_LE(plainOfNested.size(), MarkupBounds::MaxTextLength);
  // Rules out an empty result, which would also meet the size limit.
  EXPECT_TRUE(plainOfNested.contains(QStringLiteral("x")));
  const QString line(8 * 1024 * 1024, QLatin1Char('a'));
  for (const TextMarkupType markup : {TextMarkupType::TextPlain, TextMarkupType::TextMarkdown}) {
    // Exactly the limit, so a long line is cut there and not dropped as a whole.
    EXPECT_EQ(util().textMessagePlainText(message(line, markup), false, false, false).size(),
              MarkupBounds::MaxTextLength);
  }
}

// The navigation pane, notifications and sticky notes show this plain text of other users' HTML
// and Markdown: making it must not open the local files that the markup names.
TEST_F(TextMessageUtilTest, PlainTextOfMarkupNamingLocalFilesOpensNone) {
  LocalFileTrap trap;
  // With a trap that failed to set up, the empty results of check() would prove nothing.
  ASSERT_TRUE(trap.isValid());
  const QString html = util().textMessagePlainText(message(trap.html(), TextMarkupType::TextHtml), true, true, false);
  EXPECT_EQ(trap.check(), QStringList());
  const QString markdown =
      util().textMessagePlainText(message(trap.markdown(), TextMarkupType::TextMarkdown), true, true, false);
  EXPECT_EQ(trap.check(), QStringList());
  // Shows that the markup was really turned into text; a conversion that gave up early would open
  // no files either.
  EXPECT_TRUE(html.startsWith(QStringLiteral("span image\ncell\nstyled"))) << html.toStdString();
  EXPECT_TRUE(markdown.startsWith(QStringLiteral("Some text"))) << markdown.toStdString();
}

TEST(TextMessageUtilMeetingTest, TheNextMeetingKeepsTheLastOnesTimeOfDayOnTheNextDayThatSuits) {
  const auto utc = [](int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
  };
  // Wednesday 2024-05-15, 14:10 UTC.
  const qint64 now = utc(2024, 5, 15, 14, 10);
  struct Case {
    QString name;
    DateTimeDuration lastMeeting;
    DateTimeDuration expected;
  };
  // A last meeting on an earlier day moves to today, even if that time of day is over: 9:30 is
  // kept although it is 14:10. One today or later moves to the day after it. The duration is
  // carried over; without a last meeting it is 1800000 ms, half an hour.
  const QList<Case> cases = {
      {"yesterday morning gives today", {utc(2024, 5, 14, 9, 30), 2700000}, {utc(2024, 5, 15, 9, 30), 2700000}},
      {"last month gives today", {utc(2024, 4, 2, 16, 0), 600000}, {utc(2024, 5, 15, 16, 0), 600000}},
      {"next Monday gives next Tuesday", {utc(2024, 5, 20, 9, 30), 3600000}, {utc(2024, 5, 21, 9, 30), 3600000}},
      {"earlier today gives tomorrow", {utc(2024, 5, 15, 8, 0), 1800000}, {utc(2024, 5, 16, 8, 0), 1800000}},
      {"no meeting gives the next full hour", DateTimeDuration(), {utc(2024, 5, 15, 15, 0), 1800000}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextMessageUtil::guessNextMeetingDateTimeDuration(c.lastMeeting, now), c.expected) << c.name.toStdString();
  // Exactly on the hour the guess is still the next one, 16:00 and not 15:00.
  EXPECT_EQ(TextMessageUtil::guessNextMeetingDateTimeDuration(DateTimeDuration(), utc(2024, 5, 15, 15, 0)),
            DateTimeDuration(utc(2024, 5, 15, 16, 0), 1800000));
}
