#include <gtest/gtest.h>

#include "core/internationalization/Tr.h"
#include "model_types/PresenceStatus.h"
#include "support/LogCapture.h"

namespace {

using P = PresenceStatus;

TEST(PresenceStatusTest, NumbersNamesDisplayNamesAndOnline) {
  struct Case {
    int number;
    P::Value value;
    const char* name;
    const char* englishDisplayName;
    bool isOnline;
  };
  const Case cases[] = {
      {0, P::Undefined, "Undefined", "Undefined", false},
      {1, P::Offline, "Offline", "Offline", false},
      {2, P::Available, "Available", "Available", true},
      {3, P::Away, "Away", "Away", true},
      {5, P::BusyWorking, "BusyWorking", "Busy Working", true},
      {6, P::Sleeping, "Sleeping", "Sleeping", true},
      {7, P::BusyMeeting, "BusyMeeting", "Busy Meeting", true},
  };
  const Tr::LanguageId previous = Tr::displayLanguage();
  Tr::setDisplayLanguage(Tr::English);
  LogCapture log;
  for (const Case& c : cases) {
    const P status = P::fromInt(c.number);
    EXPECT_EQ(status.value(), c.value) << c.number;
    EXPECT_EQ(int(status.value()), c.number);
    EXPECT_EQ(status.name(), c.name);
    EXPECT_EQ(status.displayName(), c.englishDisplayName);
    EXPECT_EQ(status.isOnline(), c.isOnline) << c.name;
  }
  EXPECT_EQ(log.count(), 0);

  // Every language has its own text; none falls back to English by accident of an empty entry.
  for (Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    for (const Case& c : cases)
      EXPECT_FALSE(P(c.value).displayName().isEmpty()) << c.name << " " << int(language);
  }
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(P(P::Sleeping).displayName(), QString::fromUtf8("Schlafend"));
  Tr::setDisplayLanguage(previous);
}

TEST(PresenceStatusTest, UnknownNumbersAreLoggedOnceAndBecomeUndefined) {
  for (int n : {4, 8, -1, 127, -128, 1000}) {
    LogCapture log;
    EXPECT_EQ(P::fromInt(n), P(P::Undefined)) << n;
    EXPECT_EQ(log.count(), 1) << n;
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(n))) << n;
  }
}

TEST(PresenceStatusTest, ForcedValueOutsideTheTable) {
  const P forced(static_cast<P::Value>(4));
  {
    LogCapture log;
    EXPECT_EQ(forced.name(), "4");
    EXPECT_EQ(log.count(), 1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled case: 4"));
  }
  {
    LogCapture log;
    EXPECT_EQ(forced.displayName(), "4");
    EXPECT_EQ(log.count(), 2);  // its own line, then the one of name()
  }
  EXPECT_TRUE(forced.isOnline());  // the number test, nothing more
}

TEST(PresenceStatusTest, AllIsTheSevenStatusesInOrderBuiltOnce) {
  const FlatSet<P>& all = P::all();
  ASSERT_EQ(all.size(), 7);
  EXPECT_EQ(all.first(), P(P::Undefined));
  EXPECT_EQ(all.last(), P(P::BusyMeeting));
  EXPECT_FALSE(all.contains(P(static_cast<P::Value>(4))));
  for (qsizetype i = 1; i < all.size(); ++i)
    EXPECT_TRUE(all.at(i - 1) < all.at(i));
  EXPECT_EQ(&P::all(), &all);
}

}  // namespace
