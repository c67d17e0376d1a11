/*
 * Turns integers into EntityType values and values into names, for numbers the type knows and
 * numbers it doesn't. A known number converts without logging; an unknown one is logged as
 * critical, and the one-argument fromInt returns Unknown while the overload with a target returns
 * false and leaves that target as it was.
 */
#include <gtest/gtest.h>

#include "model_types/EntityType.h"
#include "support/LogCapture.h"

TEST(EntityTypeTest, TableNamesAndDisplayNames) {
  struct Case {
    int number;
    EntityType::Value value;
    const char* name;
    const char* displayName;
  };
  const QList<Case> cases = {
      {0, EntityType::Unknown, "Unknown", "Unknown"},
      {1, EntityType::User, "User", "User"},
      {2, EntityType::Room, "Room", "Room"},
      {3, EntityType::TextMessage, "TextMessage", "Text Message"},
      {5, EntityType::Attachment, "Attachment", "Attachment"},
      {6, EntityType::LocalDataItem, "LocalDataItem", "Local Data Item"},
  };
  QList<EntityType> expectedAll;
  for (const Case& c : cases) {
    LogCapture log;
    const EntityType type = EntityType::fromInt(c.number);
    EXPECT_EQ(type, c.value);
    EXPECT_EQ(type.name(), c.name);
    EXPECT_EQ(type.displayName(), c.displayName);
    EntityType out;
    EXPECT_TRUE(EntityType::fromInt(c.number, &out));
    EXPECT_EQ(out, c.value);
    EXPECT_EQ(log.count(), 0);
    expectedAll.append(c.value);
  }
  // The lists are compared element by element, so the cases above must stand in the order all()
  // returns.
  EXPECT_EQ(EntityType::all(), expectedAll);
  // Equal addresses show that repeated calls hand out the same list object.
  EXPECT_EQ(&EntityType::all(), &EntityType::all());
  EXPECT_EQ(EntityType(), EntityType::Unknown);
  EXPECT_TRUE(EntityType(EntityType::Room) < EntityType(EntityType::Attachment));
}

TEST(EntityTypeTest, UnknownNumbersAreLoggedAndFallBack) {
  for (int number : {4, 7, -1, 127}) {
    LogCapture log;
    EXPECT_EQ(EntityType::fromInt(number), EntityType::Unknown) << number;
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: " + QString::number(number)));

    // Room differs from the fallback Unknown, so a write on failure would show.
    EntityType out = EntityType::Room;
    EXPECT_FALSE(EntityType::fromInt(number, &out));
    EXPECT_EQ(out, EntityType::Room);
    EXPECT_EQ(log.count(), 2);
  }

  LogCapture log;
  // The cast bypasses fromInt, so the names have to cope with a number outside the table and give
  // its decimal text.
  const EntityType broken(static_cast<EntityType::Value>(4));
  EXPECT_EQ(broken.name(), "4");
  EXPECT_EQ(broken.displayName(), "4");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 4"));
}
