// The issue filter and the chart of the issues it selects.
#include <gtest/gtest.h>

#include <QSet>

#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/TextMessage.h"
#include "support/QtPrinters.h"

namespace {

// Issue 1 of reporter 10 in room 20: a Bug in ToDo of priority High, assigned to 6 and 9.
TextMessageProperties issueProperties(const FlatSet<qint64>& assignees = {6, 9}) {
  TextMessageProperties properties;
  properties.setIssueType(IssueType::Bug);
  properties.setIssueStatus(IssueStatus::ToDo);
  properties.setPriority(TextMessagePriority::High);
  properties.setIssueAssignees(assignees);
  return properties;
}

// The issue properties are set whatever the type is, so a message of another type differs from a
// real issue in its type alone.
TextMessage issue(const TextMessageType& type = TextMessageType::Issue, const FlatSet<qint64>& assignees = {6, 9}) {
  return TextMessage(1, 10, 20, 0, type, TextMarkupType::TextPlain, "Crash", issueProperties(assignees), 0, 0);
}

// The other five lists stay empty and an empty list sets no limit, which leaves the assignee rule
// as the deciding one.
IssueFilter byAssignees(const FlatSet<qint64>& assignees, bool isUnassignedIssuesIncluded) {
  return IssueFilter({}, {}, assignees, {}, {}, {}, isUnassignedIssuesIncluded);
}

// The six rows of the assignee rule, each with the issues' assignee sets that matter.
TEST(IssueFilterTest, AssigneeRule) {
  struct Case {
    // Passed on as isUnassignedIssuesIncluded. It also changes what an empty choice means: with
    // the flag off nobody chosen lets every issue through, with it on just the unassigned ones.
    bool flag;
    // One common id is enough for a match: {5, 6} accepts an issue assigned to {6, 9} because of
    // 6.
    FlatSet<qint64> chosen;
    FlatSet<qint64> issueAssignees;
    bool passes;
  };
  const QList<Case> cases = {
      // flag off, nobody chosen: every issue
      {false, {}, {}, true},
      {false, {}, {4}, true},
      // flag off, assignees chosen: only issues of one of them
      {false, {5, 6}, {}, false},
      {false, {5, 6}, {6, 9}, true},
      {false, {5, 6}, {5}, true},
      {false, {5, 6}, {7, 9}, false},
      // flag on: unassigned issues always
      {true, {}, {}, true},
      {true, {5}, {}, true},
      // flag on, nobody chosen: only the unassigned
      {true, {}, {5}, false},
      // flag on, assignees chosen: theirs as well
      {true, {5}, {5}, true},
      {true, {5}, {1, 5, 8}, true},
      {true, {5}, {6}, false},
  };
  for (const Case& c : cases) {
    const IssueFilter filter = byAssignees(c.chosen, c.flag);
    // The failure text shows the filter in full but gives just the number of assignees of the
    // issue.
    EXPECT_EQ(filter.matchesAssignees(c.issueAssignees), c.passes) << filter.toString().toStdString() << " on {"
                                                                    << c.issueAssignees.size() << " assignees}";
    // The whole filter must agree with the assignee rule alone, since no other field restricts
    // anything here.
    EXPECT_EQ(filter.matches(issue(TextMessageType::Issue, c.issueAssignees)), c.passes);
  }
}

// Each filter against the one issue of the fixture: every test in turn fails or passes.
TEST(IssueFilterTest, MatchingByEveryField) {
  // Fields combine with "and", the values inside a field with "or". The types {Task, Bug} accept
  // the Bug, while the row "all but the last" fails on priority Low alone, although its other
  // fields fit.
  struct Case {
    const char* what;
    IssueFilter filter;
    bool matches;
  };
  const QList<Case> cases = {
      {"default", IssueFilter(), true},
      {"reporter among", IssueFilter({3, 10}, {}, {}, {}, {}, {}, false), true},
      {"another reporter", IssueFilter({3}, {}, {}, {}, {}, {}, false), false},
      {"room among", IssueFilter({}, {20}, {}, {}, {}, {}, false), true},
      {"another room", IssueFilter({}, {21}, {}, {}, {}, {}, false), false},
      {"assignee among", IssueFilter({}, {}, {9}, {}, {}, {}, false), true},
      {"another assignee", IssueFilter({}, {}, {8}, {}, {}, {}, false), false},
      {"type among", IssueFilter({}, {}, {}, {IssueType::Task, IssueType::Bug}, {}, {}, false), true},
      {"another type", IssueFilter({}, {}, {}, {IssueType::Epic}, {}, {}, false), false},
      {"status among", IssueFilter({}, {}, {}, {}, {IssueStatus::ToDo}, {}, false), true},
      {"another status", IssueFilter({}, {}, {}, {}, {IssueStatus::Done, IssueStatus::Declined}, {}, false), false},
      {"priority among", IssueFilter({}, {}, {}, {}, {}, {TextMessagePriority::High}, false), true},
      {"another priority", IssueFilter({}, {}, {}, {}, {}, {TextMessagePriority::Blocker}, false), false},
      {"all fields at once", IssueFilter({10}, {20}, {6}, {IssueType::Bug}, {IssueStatus::ToDo},
                                         {TextMessagePriority::High}, true), true},
      {"all but the last", IssueFilter({10}, {20}, {6}, {IssueType::Bug}, {IssueStatus::ToDo},
                                       {TextMessagePriority::Low}, false), false},
      {"only unassigned", byAssignees({}, true), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.filter.matches(issue()), c.matches) << c.what;
    // This overload works without a message, from reporter id, room id and properties in that
    // order. Both ids are plain integers, so swapping them would compile and compare against the
    // wrong lists.
    EXPECT_EQ(c.filter.matches(10, 20, issueProperties()), c.matches) << c.what;
  }
}

// The type is a condition of its own: even the default filter, which accepts any issue, turns down
// other messages.
TEST(IssueFilterTest, MessagesThatAreNoIssuesNeverMatch) {
  for (const TextMessageType& type : {TextMessageType(TextMessageType::Regular), TextMessageType(TextMessageType::Meeting)}) {
    EXPECT_FALSE(IssueFilter().matches(issue(type))) << type.name().toStdString();
    // With no assignees this message satisfies the assignee rule, so the refusal can come from its
    // type alone.
    EXPECT_FALSE(byAssignees({}, true).matches(issue(type, {})));
  }
  // A default-constructed message doesn't count as an issue either.
  EXPECT_FALSE(IssueFilter().matches(TextMessage()));
  // The counterpart to the refusals above: the same fixture without assignees passes once its type
  // is Issue.
  EXPECT_TRUE(IssueFilter().matches(issue(TextMessageType::Issue, {})));
}

TEST(IssueFilterTest, EqualityAndHash) {
  // The same content as b in another order, and b repeats the 3. Equality must ignore both
  // differences, or equal selections would count as different filters.
  const IssueFilter a({8, 3}, {2, 1}, {5, 6}, {IssueType::Story, IssueType::Bug},
                      {IssueStatus::Done, IssueStatus::ToDo}, {TextMessagePriority::Low, TextMessagePriority::High}, false);
  const IssueFilter b({3, 8, 3}, {1, 2}, {6, 5}, {IssueType::Bug, IssueType::Story},
                      {IssueStatus::ToDo, IssueStatus::Done}, {TextMessagePriority::High, TextMessagePriority::Low}, false);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(0), b.hashCode(0));
  // The seed has to reach the hash in the same way for equal filters, and qHash must return what
  // hashCode returns for that seed.
  EXPECT_EQ(qHash(a, 77), qHash(b, 77));
  EXPECT_EQ(qHash(a, 77), a.hashCode(77));

  // Matches b in content except for the flag, which must therefore take part in both comparison
  // and hash.
  const IssueFilter flagged({3, 8}, {1, 2}, {5, 6}, {IssueType::Bug, IssueType::Story},
                            {IssueStatus::ToDo, IssueStatus::Done}, {TextMessagePriority::High, TextMessagePriority::Low}, true);
  EXPECT_NE(a, flagged);
  // Unequal filters may share a hash in general. These checks hold for the given values and show
  // that the flag is mixed in.
  EXPECT_NE(a.hashCode(0), flagged.hashCode(0));
  EXPECT_NE(IssueFilter().hashCode(5), byAssignees({}, true).hashCode(5));

  // One member differing at a time.
  const QList<IssueFilter> others = {
      IssueFilter({3}, {1, 2}, {5, 6}, a.issueTypes(), a.issueStatuses(), a.priorities(), false),
      IssueFilter({3, 8}, {1}, {5, 6}, a.issueTypes(), a.issueStatuses(), a.priorities(), false),
      IssueFilter({3, 8}, {1, 2}, {5}, a.issueTypes(), a.issueStatuses(), a.priorities(), false),
      IssueFilter({3, 8}, {1, 2}, {5, 6}, {IssueType::Bug}, a.issueStatuses(), a.priorities(), false),
      IssueFilter({3, 8}, {1, 2}, {5, 6}, a.issueTypes(), {IssueStatus::ToDo}, a.priorities(), false),
      IssueFilter({3, 8}, {1, 2}, {5, 6}, a.issueTypes(), a.issueStatuses(), {TextMessagePriority::High}, false),
  };
  // The six entries cover the six list members in turn, reusing the rest of a, so a member left
  // out of the comparison would make one entry equal. The flag is covered by the check on flagged
  // above.
  for (const IssueFilter& other : others)
    EXPECT_NE(a, other) << other.toString().toStdString();

  // QSet relies on qHash and equality together. Of the four filters inserted a and b collapse into
  // one, which leaves three.
  QSet<IssueFilter> cacheKeys{a, b, flagged, IssueFilter()};
  EXPECT_EQ(cacheKeys.size(), 3);
}

TEST(IssueFilterTest, DebugText) {
  EXPECT_EQ(IssueFilter({8, 3}, {}, {5}, {IssueType::FeatureRequest}, {IssueStatus::Done, IssueStatus::ToDo},
                        {TextMessagePriority::Trivial}, true)
                .toString(),
            "QString IssueFilter[m_userIds={3,8}, m_roomIds={}, m_assigneesUserIds={5}, "
            "m_issueTypes={FeatureRequest}, m_issueStatuses={ToDo, Done}, m_priorities={Trivial}, "
            "m_isUnassignedIssuesIncluded=true]");
  EXPECT_TRUE(IssueFilter().toString().endsWith("m_isUnassignedIssuesIncluded=false]"));
}

TEST(IssueChartTest, StatusesWithoutEntryGiveEmptySets) {
  const IssueChart empty;
  // Asking an empty chart for any status must give an empty set, so callers can go through the
  // statuses without checking for an entry first.
  for (const IssueStatus& status : IssueStatus::all())
    EXPECT_TRUE(empty.textMessageIdsByIssueStatus(status).isEmpty()) << status.name().toStdString();
  EXPECT_TRUE(empty.textMessageIdsByIssueStatus().isEmpty());

  // Two statuses have entries here. The three sets after the map are the rooms, the users and the
  // assignees, all of the same type, so their order matters.
  const IssueChart chart({{IssueStatus::ToDo, {1, 4}}, {IssueStatus::Declined, {2}}}, {20}, {10}, {6, 9});
  EXPECT_EQ(chart.textMessageIdsByIssueStatus(IssueStatus::ToDo), FlatSet<qint64>({1, 4}));
  EXPECT_EQ(chart.textMessageIdsByIssueStatus(IssueStatus::Declined), FlatSet<qint64>({2}));
  EXPECT_TRUE(chart.textMessageIdsByIssueStatus(IssueStatus::Done).isEmpty());
  // Still two: asking for Done just before returned an empty set without adding an entry.
  EXPECT_EQ(chart.textMessageIdsByIssueStatus().size(), 2);
  EXPECT_EQ(chart.roomIds(), FlatSet<qint64>({20}));
  EXPECT_EQ(chart.userIds(), FlatSet<qint64>({10}));
  EXPECT_EQ(chart.assigneesUserIds(), FlatSet<qint64>({6, 9}));
}

}  // namespace
