#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/ServerErrorEvent.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(ServerErrorEventTest, ReadsTheTextAndIgnoresTheRest) {
  ArgList args;
  args.appendString(QStringLiteral("Disk full"));
  args.appendInt32(5);
  const ServerErrorEvent event = ServerErrorEvent::fromArgs(args);
  EXPECT_FALSE(event.isNull());
  EXPECT_FALSE(event.isRequest());
  EXPECT_FALSE(event.isResponse());
  EXPECT_EQ(event.explanation(), QStringLiteral("Disk full"));
  EXPECT_EQ(event.toString(), QStringLiteral("ServerErrorEvent[m_explanation=Disk full]"));
  EXPECT_EQ(ServerErrorEvent::fromArgs(event.toArgs()).explanation(), QStringLiteral("Disk full"));
}

TEST(ServerErrorEventTest, NoTextFirstGivesNull) {
  ArgList empty;
  ArgList number;
  number.appendInt32(1);
  for (const ArgList& args : {empty, number}) {
    LogCapture log;
    const ServerErrorEvent event = ServerErrorEvent::fromArgs(args);
    EXPECT_TRUE(event.isNull());
    EXPECT_EQ(event.toString(), QStringLiteral("ServerErrorEvent[Null]"));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args: ") + args.toString()));
  }
}

TEST(ServerErrorEventTest, PermissionDeniedIsPredefined) {
  EXPECT_FALSE(ServerErrorEvent::PermissionDenied.isNull());
  EXPECT_EQ(ServerErrorEvent::PermissionDenied.explanation(), QStringLiteral("Permission denied."));
}

TEST(DataSyncRequiredEventTest, AnyListGivesAnEventThatWritesNothing) {
  ArgList args;
  args.appendString(QStringLiteral("ignored"));
  for (const ArgList& list : {ArgList(), args}) {
    const DataSyncRequiredEvent event = DataSyncRequiredEvent::fromArgs(list);
    EXPECT_FALSE(event.isNull());
    EXPECT_EQ(event.toArgs().size(), 0);
    EXPECT_EQ(event.toString(), QStringLiteral("DataSyncRequiredEvent[]"));
  }
  EXPECT_EQ(DataSyncRequiredEvent().toString(), QStringLiteral("DataSyncRequiredEvent[Null]"));
}
