#include <gtest/gtest.h>

#include "core/serialization/ArgMap.h"
#include "model_types/Room.h"
#include "model_types/RoomProperties.h"
#include "model_types/RoomType.h"
#include "support/LogCapture.h"

namespace room_test {

// The blob of the default properties: key 1 holds the 240-byte blob of all-Inherited
// permissions (24 Int8 entries of 2), then the three flags false, false, true.
const char kDefaultPropertiesHex[] =
    "04 01 00 18 f5 00 00 00 18 f0 00 00 00 "
    "04 01 00 18 02 00 00 00 02 02 04 02 00 18 02 00 00 00 02 02 "
    "04 03 00 18 02 00 00 00 02 02 04 04 00 18 02 00 00 00 02 02 "
    "04 05 00 18 02 00 00 00 02 02 04 06 00 18 02 00 00 00 02 02 "
    "04 07 00 18 02 00 00 00 02 02 04 08 00 18 02 00 00 00 02 02 "
    "04 09 00 18 02 00 00 00 02 02 04 0a 00 18 02 00 00 00 02 02 "
    "04 0b 00 18 02 00 00 00 02 02 04 0c 00 18 02 00 00 00 02 02 "
    "04 0d 00 18 02 00 00 00 02 02 04 0e 00 18 02 00 00 00 02 02 "
    "04 0f 00 18 02 00 00 00 02 02 04 10 00 18 02 00 00 00 02 02 "
    "04 11 00 18 02 00 00 00 02 02 04 12 00 18 02 00 00 00 02 02 "
    "04 13 00 18 02 00 00 00 02 02 04 14 00 18 02 00 00 00 02 02 "
    "04 15 00 18 02 00 00 00 02 02 04 16 00 18 02 00 00 00 02 02 "
    "04 17 00 18 02 00 00 00 02 02 04 18 00 18 02 00 00 00 02 02 "
    "04 02 00 18 02 00 00 00 01 00 "
    "04 03 00 18 02 00 00 00 01 00 "
    "04 04 00 18 02 00 00 00 01 01 ";

// Screen sharing (key 18) Granted, nudges (key 19) Denied; auto-add on, both self flags off.
const char kCustomPropertiesHex[] =
    "04 01 00 18 f5 00 00 00 18 f0 00 00 00 "
    "04 01 00 18 02 00 00 00 02 02 04 02 00 18 02 00 00 00 02 02 "
    "04 03 00 18 02 00 00 00 02 02 04 04 00 18 02 00 00 00 02 02 "
    "04 05 00 18 02 00 00 00 02 02 04 06 00 18 02 00 00 00 02 02 "
    "04 07 00 18 02 00 00 00 02 02 04 08 00 18 02 00 00 00 02 02 "
    "04 09 00 18 02 00 00 00 02 02 04 0a 00 18 02 00 00 00 02 02 "
    "04 0b 00 18 02 00 00 00 02 02 04 0c 00 18 02 00 00 00 02 02 "
    "04 0d 00 18 02 00 00 00 02 02 04 0e 00 18 02 00 00 00 02 02 "
    "04 0f 00 18 02 00 00 00 02 02 04 10 00 18 02 00 00 00 02 02 "
    "04 11 00 18 02 00 00 00 02 02 04 12 00 18 02 00 00 00 02 01 "
    "04 13 00 18 02 00 00 00 02 00 04 14 00 18 02 00 00 00 02 02 "
    "04 15 00 18 02 00 00 00 02 02 04 16 00 18 02 00 00 00 02 02 "
    "04 17 00 18 02 00 00 00 02 02 04 18 00 18 02 00 00 00 02 02 "
    "04 02 00 18 02 00 00 00 01 01 "
    "04 03 00 18 02 00 00 00 01 00 "
    "04 04 00 18 02 00 00 00 01 00 ";

RoomPermissions customPermissions() {
  RoomPermissions permissions;
  permissions.setState(RoomPermissionKey::CanShareScreen, PermissionState::Granted);
  permissions.setState(RoomPermissionKey::CanSendNudge, PermissionState::Denied);
  return permissions;
}

RoomProperties customProperties() {
  return RoomProperties(customPermissions(), true, false, false);
}

TEST(RoomTypeTest, FromIntMapsTheTableAndFallsBackToPrivate) {
  struct Case {
    int number;
    RoomType expected;
    bool logged;
  };
  const QList<Case> cases = {
      {0, RoomType::Private, false}, {1, RoomType::Public, false}, {2, RoomType::Private, true},
      {-1, RoomType::Private, true}, {127, RoomType::Private, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(RoomType::fromInt(c.number), c.expected) << c.number;
    EXPECT_EQ(log.count(), c.logged ? 1 : 0) << c.number;
    if (c.logged) {
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: " + QString::number(c.number)));
    }
  }
}

TEST(RoomTypeTest, NamesAndAll) {
  EXPECT_EQ(RoomType(RoomType::Private).name(), "Private");
  EXPECT_EQ(RoomType(RoomType::Public).name(), "Public");

  LogCapture log;
  EXPECT_EQ(RoomType(static_cast<RoomType::Value>(7)).name(), "7");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 7"));

  const FlatSet<RoomType>& all = RoomType::all();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all.at(0), RoomType::Private);
  EXPECT_EQ(all.at(1), RoomType::Public);
  EXPECT_EQ(&all, &RoomType::all());
}

TEST(RoomPropertiesTest, BlobIsByteExact) {
  const RoomProperties defaults;
  EXPECT_EQ(defaults.toByteArray().size(), 283);
  EXPECT_EQ(defaults.toByteArray().toHex(' '), QByteArray::fromHex(kDefaultPropertiesHex).toHex(' '));
  EXPECT_EQ(customProperties().toByteArray().toHex(' '),
            QByteArray::fromHex(kCustomPropertiesHex).toHex(' '));
  EXPECT_EQ(RoomProperties::fromByteArray(QByteArray::fromHex(kCustomPropertiesHex)), customProperties());
}

TEST(RoomPropertiesTest, EveryFieldRoundTrips) {
  QList<RoomProperties> cases;
  for (int flags = 0; flags < 8; ++flags) {
    cases.append(RoomProperties(RoomPermissions(), flags & 1, flags & 2, flags & 4));
    cases.append(RoomProperties(customPermissions(), flags & 1, flags & 2, flags & 4));
  }
  cases.append(RoomProperties(RoomPermissions::allGranted(), false, false, true));
  cases.append(RoomProperties(RoomPermissions::allDenied(), true, true, true));
  for (const RoomProperties& properties : cases) {
    LogCapture log;
    EXPECT_EQ(RoomProperties::fromByteArray(properties.toByteArray()), properties)
        << properties.toString().toStdString();
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(RoomPropertiesTest, UnreadableOrPartialBlobsGiveTheDefaults) {
  ArgMap withoutKey4;
  withoutKey4.insertBool(2, true);
  ArgMap key2AsInteger;
  key2AsInteger.insertInt32(2, 1);
  key2AsInteger.insertBool(3, true);
  ArgMap unknownKey;
  ASSERT_TRUE(ArgMap::fromByteArray(customProperties().toByteArray(), &unknownKey));
  unknownKey.insertString(99, "from a newer server");
  ArgMap key4AsText;
  key4AsText.insertString(4, "false");

  struct Case {
    const char* name;
    QByteArray bytes;
    RoomProperties expected;
  };
  const QList<Case> cases = {
      {"empty", QByteArray(), RoomProperties()},
      {"not an ArgMap", QByteArray("\x04\x01", 2), RoomProperties()},
      {"odd element count", QByteArray::fromHex("040100"), RoomProperties()},
      {"without key 4", withoutKey4.toByteArray(), RoomProperties(RoomPermissions(), true, false, true)},
      {"key 2 as Int32", key2AsInteger.toByteArray(), RoomProperties(RoomPermissions(), false, true, true)},
      {"key 4 as String", key4AsText.toByteArray(), RoomProperties()},
      {"unknown key", unknownKey.toByteArray(), customProperties()},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(RoomProperties::fromByteArray(c.bytes), c.expected) << c.name;
    EXPECT_EQ(log.count(), 0) << c.name;
  }
}

TEST(RoomPropertiesTest, UnreadablePermissionsAreLoggedByTheirReaderAndDefaulted) {
  ArgMap map;
  map.insertByteArray(1, QByteArray("\xff\xff\xff", 3));
  map.insertBool(2, true);
  map.insertBool(4, false);
  LogCapture log;
  EXPECT_EQ(RoomProperties::fromByteArray(map.toByteArray()),
            RoomProperties(RoomPermissions(), true, false, false));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "ArgMap::fromByteArray failed"));
}

TEST(RoomPropertiesTest, DebugText) {
  EXPECT_EQ(RoomProperties().toString(),
            "QString RoomProperties[m_specificRoomPermissions=" + RoomPermissions().toString() +
                ", m_autoAddNewUsersToThisRoom=false, m_canUserSelfAddToThisRoom=false"
                ", m_canUserSelfRemoveFromThisRoom=true]");
}

TEST(RoomTest, NullRoomAndRoomBuiltFromZeroes) {
  const Room null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.roomType(), RoomType::Private);
  EXPECT_EQ(null.toString(), "QString Room[Null]");

  // Differs from the null room by the null flag alone; an empty name equals a null one.
  const Room zero(0, RoomType::Private, "", RoomProperties(), 0, 0);
  EXPECT_FALSE(zero.isNull());
  EXPECT_NE(zero, null);
  EXPECT_EQ(zero.roomId(), null.roomId());
  EXPECT_EQ(zero.roomName(), null.roomName());
  EXPECT_EQ(zero.properties(), null.properties());
  EXPECT_EQ(zero.createdUtcMillis(), null.createdUtcMillis());
  EXPECT_EQ(zero.lastModifiedUtcMillis(), null.lastModifiedUtcMillis());
}

TEST(RoomTest, EqualityLooksAtEveryField) {
  const Room base(5, RoomType::Public, "Team", RoomProperties(), 100, 200);
  const QList<Room> differing = {
      Room(),
      Room(6, RoomType::Public, "Team", RoomProperties(), 100, 200),
      Room(5, RoomType::Private, "Team", RoomProperties(), 100, 200),
      Room(5, RoomType::Public, "team", RoomProperties(), 100, 200),
      Room(5, RoomType::Public, "Team", customProperties(), 100, 200),
      Room(5, RoomType::Public, "Team", RoomProperties(), 101, 200),
      Room(5, RoomType::Public, "Team", RoomProperties(), 100, 201),
  };
  EXPECT_EQ(base, Room(5, RoomType::Public, "Team", RoomProperties(), 100, 200));
  for (const Room& other : differing) {
    EXPECT_NE(base, other) << other.toString().toStdString();
    EXPECT_FALSE(base == other);
  }
}

TEST(RoomTest, DebugText) {
  const Room room(-5, RoomType::Public, "Team", customProperties(), 1700000000000, -1);
  EXPECT_EQ(room.toString(),
            "QString Room[m_roomId=-5, m_roomType.name()=Public, m_roomName=Team, m_properties=" +
                customProperties().toString() +
                ", m_createdUtcMillis=1700000000000, m_lastModifiedUtcMillis=-1]");
}

}  // namespace room_test
