// The message and issue kinds: TextMessageType, TextMarkupType, TextMessagePriority, IssueType and
// IssueStatus.
#include <gtest/gtest.h>

#include <QHash>

#include "core/internationalization/Tr.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/TextMessageType.h"
#include "support/LogCapture.h"

namespace {

// One row per value of the five kinds: its number, name() and English displayName() (empty for
// TextMarkupType, which has none). Built through fromInt, which must not log for these numbers.
struct KindRow {
  const char* kind;
  int number;
  QString name;
  QString englishDisplayName;
};

// Selects the class by the text in kind and goes through its fromInt, so a number outside the
// table also logs and yields the fallback's name. Used both for the table rows and for the
// out-of-range cases.
QString nameOf(const KindRow& row) {
  const QString kind = QString::fromLatin1(row.kind);
  if (kind == "TextMessageType")
    return TextMessageType::fromInt(row.number).name();
  if (kind == "TextMarkupType")
    return TextMarkupType::fromInt(row.number).name();
  if (kind == "TextMessagePriority")
    return TextMessagePriority::fromInt(row.number).name();
  if (kind == "IssueType")
    return IssueType::fromInt(row.number).name();
  // No comparison here: a kind that matches none of the names above is read as IssueStatus, so a
  // new kind needs its own branch before this line, here and in displayNameOf.
  return IssueStatus::fromInt(row.number).name();
}

QString displayNameOf(const KindRow& row) {
  const QString kind = QString::fromLatin1(row.kind);
  if (kind == "TextMessageType")
    return TextMessageType::fromInt(row.number).displayName();
  // The null string returned here compares equal to the "" in the rows, as QString equality does
  // not tell null from empty.
  if (kind == "TextMarkupType")
    return QString();
  if (kind == "TextMessagePriority")
    return TextMessagePriority::fromInt(row.number).displayName();
  if (kind == "IssueType")
    return IssueType::fromInt(row.number).displayName();
  return IssueStatus::fromInt(row.number).displayName();
}

// The numbers are not contiguous: TextMessageType goes in steps of 256 and IssueStatus has no 6. A
// new value needs a row here, and the counts and lists in the test of all() have to grow with it.
const QList<KindRow> kRows = {
    {"TextMessageType", 0, "Regular", "Regular Message"},
    {"TextMessageType", 256, "Issue", "Issue"},
    {"TextMessageType", 512, "Meeting", "Meeting"},
    {"TextMarkupType", 1, "TextPlain", ""},
    {"TextMarkupType", 2, "TextHtml", ""},
    {"TextMarkupType", 3, "TextMarkdown", ""},
    {"TextMarkupType", 4, "TextCode", ""},
    {"TextMarkupType", 5, "TextLatex", ""},
    {"TextMessagePriority", 0, "Blocker", "Blocker"},
    {"TextMessagePriority", 1, "Critical", "Critical"},
    {"TextMessagePriority", 2, "High", "High"},
    {"TextMessagePriority", 3, "Normal", "Normal"},
    {"TextMessagePriority", 4, "Low", "Low"},
    {"TextMessagePriority", 5, "Trivial", "Trivial"},
    {"IssueType", 1, "Task", "Task"},
    {"IssueType", 2, "Subtask", "Subtask"},
    {"IssueType", 3, "Bug", "Bug"},
    {"IssueType", 4, "Epic", "Epic"},
    {"IssueType", 5, "Story", "Story"},
    {"IssueType", 6, "FeatureRequest", "Feature Request"},
    {"IssueType", 7, "MergeRequest", "Merge Request"},
    {"IssueStatus", 1, "Backlog", "Backlog"},
    {"IssueStatus", 2, "ToDo", "To Do"},
    {"IssueStatus", 3, "InProgress", "In Progress"},
    {"IssueStatus", 4, "ToVerify", "To Verify"},
    {"IssueStatus", 5, "Done", "Done"},
    {"IssueStatus", 7, "Declined", "Declined"},
};

TEST(MessageKindsTest, EveryNumberOfTheTablesHasItsNameAndEnglishDisplayName) {
  // Has to exist before the first conversion, so that a line logged for any row is counted.
  LogCapture log;
  for (const KindRow& row : kRows) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.kind).arg(row.number).toStdString());
    EXPECT_EQ(nameOf(row), row.name);
    // Relies on English being the display language at this point, since nothing in this test sets
    // it.
    EXPECT_EQ(displayNameOf(row), row.englishDisplayName);
  }
  EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
}

TEST(MessageKindsTest, DisplayNamesFollowTheDisplayLanguageInEveryLanguage) {
  // The display language outlives this test. Without restoring it, a later test that expects
  // English names would get German ones.
  const Tr::LanguageId saved = Tr::displayLanguage();
  for (Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    for (const KindRow& row : kRows) {
      // Only the TextMarkupType rows have an empty name, and displayNameOf gives an empty text for
      // them.
      if (row.englishDisplayName.isEmpty())
        continue;
      EXPECT_FALSE(displayNameOf(row).isEmpty()) << row.kind << " " << row.number << " " << language;
    }
  }
  // Non-empty names alone would also pass if every language gave English, so two German texts are
  // checked exactly.
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(IssueStatus(IssueStatus::Done).displayName(), "Erledigt");
  EXPECT_EQ(TextMessageType(TextMessageType::Meeting).displayName(), "Besprechung");
  // Reached even after a failed check, because EXPECT macros carry on where ASSERT would leave the
  // function.
  Tr::setDisplayLanguage(saved);
}

// Numbers just outside each table, in its gaps and negative ones give the fallback with exactly one
// "Unexpected value:" line.
TEST(MessageKindsTest, FromIntOfANumberOutsideTheTableLogsOnceAndGivesTheFallback) {
  struct Case {
    const char* kind;
    int number;
    QString fallbackName;
  };
  // 255, 257 and 511 are neighbours of 256 and 512. Priority 256 would become 0, Blocker, if cut
  // to eight bits; expecting Normal shows that the full int is compared. Status 6 is the gap
  // between Done (5) and Declined (7).
  const QList<Case> cases = {
      {"TextMessageType", 1, "Regular"},       {"TextMessageType", 255, "Regular"},
      {"TextMessageType", 257, "Regular"},     {"TextMessageType", 511, "Regular"},
      {"TextMessageType", -1, "Regular"},      {"TextMessageType", 768, "Regular"},
      {"TextMarkupType", 0, "TextPlain"},      {"TextMarkupType", 6, "TextPlain"},
      {"TextMarkupType", 257, "TextPlain"},    {"TextMessagePriority", -1, "Normal"},
      {"TextMessagePriority", 6, "Normal"},    {"TextMessagePriority", 256, "Normal"},
      {"IssueType", 0, "Task"},                {"IssueType", 8, "Task"},
      {"IssueType", -1, "Task"},               {"IssueStatus", 0, "Backlog"},
      {"IssueStatus", 6, "Backlog"},           {"IssueStatus", 8, "Backlog"},
      {"IssueStatus", -1, "Backlog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.kind).arg(c.number).toStdString());
    // Created per case, so the count of one below belongs to this number alone.
    LogCapture log;
    const QString name = nameOf({c.kind, c.number, {}, {}});
    EXPECT_EQ(name, c.fallbackName);
    // Must be ASSERT: with nothing captured, at(0) below would be out of range.
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(log.entries().at(0).type, QtCriticalMsg);
    EXPECT_EQ(log.entries().at(0).message, QStringLiteral("Unexpected value: %1").arg(c.number));
  }
}

TEST(MessageKindsTest, BoolFromIntRefusesANumberOutsideTheTableAndKeepsTheTarget) {
  LogCapture log;
  // Starts at a value other than the fallback Backlog, so a refused number that wrote the fallback
  // would be noticed.
  IssueStatus status = IssueStatus::Done;
  EXPECT_FALSE(IssueStatus::fromInt(6, &status));
  EXPECT_EQ(status, IssueStatus::Done);
  EXPECT_TRUE(IssueStatus::fromInt(7, &status));
  EXPECT_EQ(status, IssueStatus::Declined);

  IssueType type = IssueType::Bug;
  EXPECT_FALSE(IssueType::fromInt(0, &type));
  EXPECT_EQ(type, IssueType::Bug);
  EXPECT_TRUE(IssueType::fromInt(7, &type));
  EXPECT_EQ(type, IssueType::MergeRequest);

  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Unexpected value: 6", "Unexpected value: 0"}));
}

// A number that reached a value class without fromInt (a cast of stored data) is shown as its
// decimal text, logged once per call.
TEST(MessageKindsTest, NameAndDisplayNameOfANumberOutsideTheTableGiveTheDecimalNumber) {
  LogCapture log;
  // The logged line names m_value, unlike the "Unexpected value" line of fromInt, which tells the
  // two sources apart in a log.
  EXPECT_EQ(TextMessageType(static_cast<TextMessageType::Value>(7)).displayName(), "7");
  EXPECT_EQ(TextMessagePriority(static_cast<TextMessagePriority::Value>(-3)).displayName(), "-3");
  EXPECT_EQ(TextMarkupType(static_cast<TextMarkupType::Value>(0)).name(), "0");
  EXPECT_EQ(IssueStatus(static_cast<IssueStatus::Value>(6)).displayName(), "6");
  EXPECT_EQ(IssueType(static_cast<IssueType::Value>(9)).name(), "9");
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList({"Unexpected m_value: 7", "Unexpected m_value: -3", "Unexpected m_value: 0",
                         "Unexpected m_value: 6", "Unexpected m_value: 9"}));
}

TEST(MessageKindsTest, AllListsEveryValueInAscendingOrderAndIsBuiltOnce) {
  EXPECT_EQ(TextMessageType::all().list(),
            QList<TextMessageType>({TextMessageType::Regular, TextMessageType::Issue, TextMessageType::Meeting}));
  // Equal addresses mean that all() returns a reference to one shared list and does not build it
  // per call.
  EXPECT_EQ(&TextMessageType::all(), &TextMessageType::all());
  EXPECT_EQ(TextMarkupType::all().size(), 5);
  EXPECT_EQ(TextMarkupType::all().first(), TextMarkupType::TextPlain);
  EXPECT_EQ(TextMarkupType::all().last(), TextMarkupType::TextLatex);
  EXPECT_EQ(TextMessagePriority::all().size(), 6);
  EXPECT_EQ(TextMessagePriority::all().first(), TextMessagePriority::Blocker);
  EXPECT_EQ(TextMessagePriority::all().last(), TextMessagePriority::Trivial);
  EXPECT_EQ(IssueType::all().size(), 7);
  EXPECT_EQ(IssueStatus::all().list(),
            QList<IssueStatus>({IssueStatus::Backlog, IssueStatus::ToDo, IssueStatus::InProgress,
                                IssueStatus::ToVerify, IssueStatus::Done, IssueStatus::Declined}));
}

TEST(MessageKindsTest, PriorityIsEqualOrHigherThanTheLowerPrioritiesOnly) {
  for (const TextMessagePriority& a : TextMessagePriority::all()) {
    for (const TextMessagePriority& b : TextMessagePriority::all()) {
      // A smaller number is a higher priority: High (2) against Normal (3) is true, the reverse
      // false, and equal values give true. The loops run through all 36 pairs.
      EXPECT_EQ(a.isEqualOrHigherThan(b), int(a.value()) <= int(b.value())) << a.name().toStdString()
                                                                            << " " << b.name().toStdString();
    }
  }
  EXPECT_TRUE(TextMessagePriority(TextMessagePriority::High).isEqualOrHigherThan(TextMessagePriority::Normal));
  EXPECT_FALSE(TextMessagePriority(TextMessagePriority::Normal).isEqualOrHigherThan(TextMessagePriority::High));
  EXPECT_TRUE(TextMessagePriority(TextMessagePriority::Trivial).isEqualOrHigherThan(TextMessagePriority::Trivial));
}

TEST(MessageKindsTest, PriorityDebugTextAndStatusHashKeys) {
  EXPECT_EQ(TextMessagePriority(TextMessagePriority::High).toString(), "QString TextMessagePriority[m_value=High]");

  QHash<IssueStatus, int> countByStatus;
  // Adds each status number under its own key, so Done holds 5. The extra 1 below must find the
  // same key, giving 6 and leaving the size at 6.
  for (const IssueStatus& status : IssueStatus::all())
    countByStatus[status] += int(status.value());
  countByStatus[IssueStatus::Done] += 1;
  EXPECT_EQ(countByStatus.size(), 6);
  EXPECT_EQ(countByStatus.value(IssueStatus::Done), 6);
  EXPECT_EQ(qHash(IssueStatus(IssueStatus::ToDo), 17), qHash(qint64(2), 17));
}

}  // namespace
