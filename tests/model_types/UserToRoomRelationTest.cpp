#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QSet>
#include <QtEndian>

#include "core/serialization/ArgMap.h"
#include "model_types/UserToRoomRelation.h"
#include "support/LogCapture.h"

namespace user_to_room_relation_test {

// Four bool entries, then key 5 holding the 240-byte blob of all-Inherited permissions.
const char kDefaultPropertiesHex[] =
    "04 01 00 18 02 00 00 00 01 00 "
    "04 02 00 18 02 00 00 00 01 00 "
    "04 03 00 18 02 00 00 00 01 00 "
    "04 04 00 18 02 00 00 00 01 00 "
    "04 05 00 18 f5 00 00 00 18 f0 00 00 00 "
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
    "04 17 00 18 02 00 00 00 02 02 04 18 00 18 02 00 00 00 02 02 ";

// Moderator and pinned; personal right to create issues (key 23) Granted.
const char kCustomPropertiesHex[] =
    "04 01 00 18 02 00 00 00 01 01 "
    "04 02 00 18 02 00 00 00 01 00 "
    "04 03 00 18 02 00 00 00 01 01 "
    "04 04 00 18 02 00 00 00 01 00 "
    "04 05 00 18 f5 00 00 00 18 f0 00 00 00 "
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
    "04 17 00 18 02 00 00 00 02 01 04 18 00 18 02 00 00 00 02 02 ";

UserToRoomRelationProperties customProperties() {
  RoomPermissions permissions;
  permissions.setState(RoomPermissionKey::CanCreateIssues, PermissionState::Granted);
  return UserToRoomRelationProperties(true, false, true, false, permissions);
}

QByteArray littleEndian(qint64 value) {
  QByteArray bytes(8, '\0');
  qToLittleEndian<qint64>(value, bytes.data());
  return bytes;
}

TEST(UserToRoomRelationPropertiesTest, BlobIsByteExact) {
  const UserToRoomRelationProperties defaults;
  EXPECT_EQ(defaults.toByteArray().size(), 293);
  EXPECT_EQ(defaults.toByteArray().toHex(' '), QByteArray::fromHex(kDefaultPropertiesHex).toHex(' '));
  EXPECT_EQ(customProperties().toByteArray().toHex(' '),
            QByteArray::fromHex(kCustomPropertiesHex).toHex(' '));
  EXPECT_EQ(UserToRoomRelationProperties::fromByteArray(QByteArray::fromHex(kCustomPropertiesHex)),
            customProperties());
}

TEST(UserToRoomRelationPropertiesTest, EveryFieldRoundTrips) {
  QList<UserToRoomRelationProperties> cases;
  for (int flags = 0; flags < 16; ++flags) {
    cases.append(UserToRoomRelationProperties(flags & 1, flags & 2, flags & 4, flags & 8, RoomPermissions()));
    cases.append(UserToRoomRelationProperties(flags & 1, flags & 2, flags & 4, flags & 8,
                                              RoomPermissions::allDenied()));
  }
  cases.append(customProperties());
  for (const UserToRoomRelationProperties& properties : cases) {
    LogCapture log;
    EXPECT_EQ(UserToRoomRelationProperties::fromByteArray(properties.toByteArray()), properties)
        << properties.toString().toStdString();
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(UserToRoomRelationPropertiesTest, UnreadableOrPartialBlobsGiveTheDefaults) {
  ArgMap key3AsInteger;
  key3AsInteger.insertInt32(3, 1);
  key3AsInteger.insertBool(4, true);
  ArgMap onlyKey1;
  onlyKey1.insertBool(1, true);
  ArgMap unknownKey;
  ASSERT_TRUE(ArgMap::fromByteArray(customProperties().toByteArray(), &unknownKey));
  unknownKey.insertInt64(6, 42);

  const UserToRoomRelationProperties defaults;
  struct Case {
    const char* name;
    QByteArray bytes;
    UserToRoomRelationProperties expected;
  };
  const QList<Case> cases = {
      {"empty", QByteArray(), defaults},
      {"not an ArgMap", QByteArray("\x1a\x05", 2), defaults},
      {"key 3 as Int32", key3AsInteger.toByteArray(),
       UserToRoomRelationProperties(false, false, false, true, RoomPermissions())},
      {"only key 1", onlyKey1.toByteArray(),
       UserToRoomRelationProperties(true, false, false, false, RoomPermissions())},
      {"unknown key", unknownKey.toByteArray(), customProperties()},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(UserToRoomRelationProperties::fromByteArray(c.bytes), c.expected) << c.name;
    EXPECT_EQ(log.count(), 0) << c.name;
  }
}

TEST(UserToRoomRelationPropertiesTest, UnreadablePermissionsAreLoggedByTheirReaderAndDefaulted) {
  ArgMap map;
  map.insertBool(2, true);
  map.insertByteArray(5, QByteArray("\x04", 1));
  LogCapture log;
  EXPECT_EQ(UserToRoomRelationProperties::fromByteArray(map.toByteArray()),
            UserToRoomRelationProperties(false, true, false, false, RoomPermissions()));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "ArgMap::fromByteArray failed"));
}

TEST(UserToRoomRelationPropertiesTest, DebugText) {
  EXPECT_EQ(customProperties().toString(),
            "QString UserToRoomRelationProperties[m_isModerator=true, m_isArchived=false, "
            "m_isPinned=true, m_isNotificationsMuted=false, m_personalRoomPermissions=" +
                customProperties().personalRoomPermissions().toString() + "]");
}

TEST(UserToRoomRelationTest, NullMembershipAndMembershipBuiltFromZeroes) {
  const UserToRoomRelation null;
  const UserToRoomRelation zero(0, 0, UserToRoomRelationProperties());
  EXPECT_TRUE(null.isNull());
  EXPECT_FALSE(zero.isNull());
  EXPECT_NE(null, zero);
  EXPECT_TRUE(null.isSameEntities(zero));
  EXPECT_EQ(null.properties(), zero.properties());
  EXPECT_EQ(null.toString(), "QString UserToRoomRelation[Null]");
}

TEST(UserToRoomRelationTest, EqualityAndSameEntities) {
  const UserToRoomRelation base(4, 9, UserToRoomRelationProperties());
  struct Case {
    UserToRoomRelation other;
    bool equal;
    bool sameEntities;
  };
  const QList<Case> cases = {
      {UserToRoomRelation(4, 9, UserToRoomRelationProperties()), true, true},
      {UserToRoomRelation(4, 9, customProperties()), false, true},
      {UserToRoomRelation(), false, false},
      {UserToRoomRelation(5, 9, UserToRoomRelationProperties()), false, false},
      {UserToRoomRelation(4, 8, UserToRoomRelationProperties()), false, false},
      {UserToRoomRelation(9, 4, UserToRoomRelationProperties()), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base == c.other, c.equal) << c.other.toString().toStdString();
    EXPECT_EQ(base != c.other, !c.equal);
    EXPECT_EQ(base.isSameEntities(c.other), c.sameEntities) << c.other.toString().toStdString();
  }
}

TEST(UserToRoomRelationTest, HashIsOverNullFlagIdsAndPropertiesBlob) {
  const UserToRoomRelation relation(-3, 0x0102030405060708, customProperties());
  const QByteArray hashed = QByteArray(1, '\0') + littleEndian(-3) +
                            littleEndian(0x0102030405060708) + QByteArray::fromHex(kCustomPropertiesHex);
  for (size_t seed : {size_t(0), size_t(12345)}) {
    EXPECT_EQ(relation.hashCode(seed), qHash(QByteArrayView(hashed), seed));
    EXPECT_EQ(qHash(relation, seed), relation.hashCode(seed));
  }
  const QByteArray nullHashed = QByteArray(1, '\1') + littleEndian(0) + littleEndian(0) +
                                QByteArray::fromHex(kDefaultPropertiesHex);
  EXPECT_EQ(UserToRoomRelation().hashCode(7), qHash(QByteArrayView(nullHashed), 7));

  QSet<UserToRoomRelation> set;
  set.insert(relation);
  set.insert(UserToRoomRelation(-3, 0x0102030405060708, customProperties()));
  set.insert(UserToRoomRelation(-3, 0x0102030405060708, UserToRoomRelationProperties()));
  EXPECT_EQ(set.size(), 2);
}

TEST(UserToRoomRelationTest, DebugText) {
  const UserToRoomRelation relation(4, -9, customProperties());
  EXPECT_EQ(relation.toString(), "QString UserToRoomRelation[m_userId=4, m_roomId=-9, m_properties=" +
                                     customProperties().toString() + "]");
}

}  // namespace user_to_room_relation_test
