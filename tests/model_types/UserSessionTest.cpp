#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "model_types/UserSessionInfoList.h"
#include "model_types/UserSessionSettings.h"
#include "model_types/UserSessionSnapshot.h"
#include "support/LogCapture.h"

namespace {

UserSessionInfo info(const char* hashHex, qint64 created = 1700000000000, quint32 ip = 0xC0A80001,
                     qint8 clientType = ClientType::LinuxDesktop) {
  return UserSessionInfo(QByteArray::fromHex(hashHex), created, ip, clientType);
}

// --- UserSessionInfo and its list

TEST(UserSessionInfoTest, FieldsTextAndEquality) {
  const UserSessionInfo a = info("00ab10");
  EXPECT_FALSE(a.isNull());
  EXPECT_EQ(a.userSessionIdHash(), QByteArray::fromHex("00ab10"));
  EXPECT_EQ(a.userSessionCreatedUtcInMillis(), 1700000000000);
  EXPECT_EQ(a.clientIpV4Address(), 0xC0A80001u);
  EXPECT_EQ(ClientType::fromInt(a.clientType()), ClientType(ClientType::LinuxDesktop));
  EXPECT_EQ(a.toString(),
            "QString UserSessionInfo[m_userSessionIdHash=00ab10, m_userSessionCreatedUtcInMillis=1700000000000, "
            "m_clientIpV4Address=192.168.0.1, m_clientType=3]");
  EXPECT_EQ(info("ff", -1, 0, -1).toString(),
            "QString UserSessionInfo[m_userSessionIdHash=ff, m_userSessionCreatedUtcInMillis=-1, "
            "m_clientIpV4Address=0.0.0.0, m_clientType=-1]");

  const UserSessionInfo null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.toString(), "QString UserSessionInfo[Null]");

  struct Case {
    const char* what;
    UserSessionInfo other;
    bool isEqual;
  };
  const Case cases[] = {
      {"copy", info("00ab10"), true},
      {"hash differs in one byte", info("00ab11"), false},
      {"hash one byte longer", info("00ab1000"), false},
      {"creation time", info("00ab10", 1700000000001), false},
      {"address", info("00ab10", 1700000000000, 0xC0A80002), false},
      {"client type only", info("00ab10", 1700000000000, 0xC0A80001, ClientType::Web), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(a == c.other, c.isEqual) << c.what;
  EXPECT_NE(null, UserSessionInfo(QByteArray(), 0, 0, 0));  // the null flags differ
}

TEST(UserSessionInfoListTest, SetReplacesTheFirstEntryWithTheHashOrAppends) {
  UserSessionInfoList list({info("01", 1), info("02", 2), info("01", 3)});
  list.setUserSessionInfo(info("01", 10));
  EXPECT_EQ(list.userSessionInfos(), (QList<UserSessionInfo>{info("01", 10), info("02", 2), info("01", 3)}));

  list.setUserSessionInfo(info("03", 4));
  EXPECT_EQ(list.userSessionInfos().size(), 4);
  EXPECT_EQ(list.userSessionInfos().last(), info("03", 4));

  // Replacing takes every field, the null flag included.
  list.setUserSessionInfo(UserSessionInfo());
  list.setUserSessionInfo(UserSessionInfo());
  EXPECT_EQ(list.userSessionInfos().size(), 5);
  EXPECT_TRUE(list.userSessionInfos().last().isNull());

  list.removeAllByUserSessionIdHash(QByteArray::fromHex("01"));
  EXPECT_EQ(list, UserSessionInfoList({info("02", 2), info("03", 4), UserSessionInfo()}));
  list.removeAllByUserSessionIdHash(QByteArray::fromHex("0102"));  // absent: nothing changes
  EXPECT_EQ(list.userSessionInfos().size(), 3);
  EXPECT_NE(list, UserSessionInfoList({info("03", 4), info("02", 2), UserSessionInfo()}));  // order counts
}

TEST(UserSessionInfoListTest, Text) {
  EXPECT_EQ(UserSessionInfoList().toString(), "QString UserSessionInfoList[]");
  EXPECT_EQ(UserSessionInfoList({info("0a", 5, 0x7F000001, 2), UserSessionInfo()}).toString(),
            "QString UserSessionInfoList[QString UserSessionInfo[m_userSessionIdHash=0a, "
            "m_userSessionCreatedUtcInMillis=5, m_clientIpV4Address=127.0.0.1, m_clientType=2], "
            "QString UserSessionInfo[Null]]");
}

// --- UserSessionSettings

// Worked out by hand: three Bool elements (01) with their bytes.
TEST(UserSessionSettingsTest, BlobIsByteExactAndRoundTrips) {
  EXPECT_EQ(UserSessionSettings(true, false, true).toByteArray().toHex(), "010101000101");
  EXPECT_EQ(UserSessionSettings().toByteArray().toHex(), "010001000100");  // the null flag is not written
  for (int bits = 0; bits < 8; ++bits) {
    const UserSessionSettings settings(bits & 1, bits & 2, bits & 4);
    LogCapture log;
    EXPECT_EQ(UserSessionSettings::fromByteArray(settings.toByteArray()), settings) << bits;
    EXPECT_EQ(log.count(), 0);
  }
  const UserSessionSettings fromNull = UserSessionSettings::fromByteArray(UserSessionSettings().toByteArray());
  EXPECT_FALSE(fromNull.isNull());
  EXPECT_EQ(fromNull, UserSessionSettings(false, false, false));
}

TEST(UserSessionSettingsTest, Reading) {
  auto list = [](auto fill) {
    ArgList args;
    fill(&args);
    return args.data();
  };
  const UserSessionSettings null;
  struct Case {
    const char* what;
    QByteArray bytes;
    UserSessionSettings expected;
    const char* logLine;  // nullptr: no log
  };
  const Case cases[] = {
      {"two values, the older form", list([](ArgList* a) { a->appendBool(true); a->appendBool(true); }),
       UserSessionSettings(true, true, false), nullptr},
      {"extra values ignored",
       list([](ArgList* a) { a->appendBool(true); a->appendBool(false); a->appendBool(true); a->appendInt32(5); }),
       UserSessionSettings(true, false, true), nullptr},
      {"empty", QByteArray(), null, "Wrong args:"},
      {"one value", list([](ArgList* a) { a->appendBool(true); }), null, "Wrong args:"},
      {"first not a Bool", list([](ArgList* a) { a->appendInt8(1); a->appendBool(true); }), null, "Wrong args:"},
      {"third an Int8",
       list([](ArgList* a) { a->appendBool(true); a->appendBool(true); a->appendInt8(1); }), null,
       "Wrong args:"},
      {"not an argument list", QByteArray::fromHex("ff"), null, "Cannot create ArgList from QByteArray"},
      {"truncated", QByteArray::fromHex("0101010001"), null, "Cannot create ArgList from QByteArray"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const UserSessionSettings read = UserSessionSettings::fromByteArray(c.bytes);
    EXPECT_EQ(read, c.expected) << c.what;
    EXPECT_EQ(read.isNull(), c.expected.isNull()) << c.what;
    if (c.logLine) {
      EXPECT_EQ(log.count(), 1) << c.what;
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << c.what;
    } else {
      EXPECT_EQ(log.count(), 0) << c.what;
    }
  }
}

TEST(UserSessionSettingsTest, EqualityAndText) {
  const UserSessionSettings settings(true, false, true);
  EXPECT_TRUE(settings.isVoiceEchoEnabled());
  EXPECT_FALSE(settings.isScreenSharingEchoEnabled());
  EXPECT_TRUE(settings.isVideoEchoEnabled());
  EXPECT_NE(settings, UserSessionSettings(false, false, true));
  EXPECT_NE(settings, UserSessionSettings(true, true, true));
  EXPECT_NE(settings, UserSessionSettings(true, false, false));
  EXPECT_NE(UserSessionSettings(), UserSessionSettings(false, false, false));
  EXPECT_EQ(settings.toString(),
            "QString UserSessionSettings[m_isVoiceEchoEnabled=true, m_isScreenSharingEchoEnabled=false, "
            "m_isVideoEchoEnabled=true]");
  EXPECT_EQ(UserSessionSettings().toString(), "QString UserSessionSettings[Null]");
}

// --- UserSessionSnapshot and its properties

const UserSessionSnapshotProperties kProperties(ClientType::iOS, QStringLiteral("device-token-xyz"),
                                                QStringLiteral("voip-token-abc"),
                                                QByteArray("\x13\x37keykey", 8), true);

// Worked out by hand: per key, an Int16 (04) key and a ByteArray (18) with its Int32 length holding
// the one-element list of the value: Int8 (02), String (1a) and ByteArray (18) with their Int32
// lengths, Bool (01).
TEST(UserSessionSnapshotPropertiesTest, BlobIsByteExactAndRoundTrips) {
  const UserSessionSnapshotProperties properties(ClientType::Android, QStringLiteral("ab"), QString(),
                                                 QByteArray::fromHex("01fe"), true);
  const QByteArray expected =
      "040100" "1802000000" "0204"               // key 1: Int8 4
      "040200" "1807000000" "1a020000006162"     // key 2: String "ab"
      "040300" "1805000000" "1a00000000"         // key 3: String ""
      "040400" "1807000000" "180200000001fe"     // key 4: ByteArray 01 fe
      "040500" "1802000000" "0101";              // key 5: Bool true
  EXPECT_EQ(properties.toByteArray().toHex(), expected);

  for (const UserSessionSnapshotProperties& p :
       {properties, kProperties, UserSessionSnapshotProperties(),
        UserSessionSnapshotProperties(ClientType::Web, QString::fromUtf8("tökén"), QStringLiteral("v"), QByteArray(),
                                      false)}) {
    LogCapture log;
    EXPECT_EQ(UserSessionSnapshotProperties::fromByteArray(p.toByteArray()), p) << p.toString().toStdString();
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(UserSessionSnapshotPropertiesTest, Reading) {
  auto map = [](auto fill) {
    ArgMap m;
    fill(&m);
    return m.toByteArray();
  };
  const UserSessionSnapshotProperties defaults;
  struct Case {
    const char* what;
    QByteArray bytes;
    UserSessionSnapshotProperties expected;
    const char* logLine;  // nullptr: no log
  };
  const Case cases[] = {
      {"not an argument map", QByteArray::fromHex("ff00"), defaults, nullptr},
      {"odd element count", QByteArray::fromHex("040100"), defaults, nullptr},
      {"empty: a map without keys", QByteArray(), defaults, "Unexpected intValue: -1"},
      {"key 1 holds 4", map([](ArgMap* m) { m->insertInt8(1, 4); }),
       UserSessionSnapshotProperties(ClientType::Android, QString(), QString(), QByteArray(), false), nullptr},
      {"key 1 out of range", map([](ArgMap* m) { m->insertInt8(1, 7); }), defaults, "Unexpected intValue: 7"},
      {"key 1 as Int32", map([](ArgMap* m) { m->insertInt32(1, 4); }), defaults, "Unexpected intValue: -1"},
      {"key 5 as Int8",
       map([](ArgMap* m) {
         m->insertInt8(1, 2);
         m->insertInt8(5, 1);
       }),
       UserSessionSnapshotProperties(ClientType::MacOS, QString(), QString(), QByteArray(), false), nullptr},
      {"mistyped tokens and key, unknown key",
       map([](ArgMap* m) {
         m->insertInt8(1, 5);
         m->insertByteArray(2, "x");
         m->insertStringList(3, {"y"});
         m->insertString(4, "z");
         m->insertBool(5, true);
         m->insertString(6, "ignored");
       }),
       UserSessionSnapshotProperties(ClientType::iOS, QString(), QString(), QByteArray(), true), nullptr},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(UserSessionSnapshotProperties::fromByteArray(c.bytes), c.expected) << c.what;
    if (c.logLine) {
      EXPECT_EQ(log.count(), 1) << c.what;
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << c.what;
    } else {
      EXPECT_EQ(log.count(), 0) << c.what;
    }
  }
}

TEST(UserSessionSnapshotPropertiesTest, EqualityComparesEveryField) {
  const UserSessionSnapshotProperties others[] = {
      {ClientType::Android, "device-token-xyz", "voip-token-abc", QByteArray("\x13\x37keykey", 8), true},
      {ClientType::iOS, "device-token-xyZ", "voip-token-abc", QByteArray("\x13\x37keykey", 8), true},
      {ClientType::iOS, "device-token-xyz", "voip-token-ab", QByteArray("\x13\x37keykey", 8), true},
      {ClientType::iOS, "device-token-xyz", "voip-token-abc", QByteArray("\x13\x37keykeY", 8), true},
      {ClientType::iOS, "device-token-xyz", "voip-token-abc", QByteArray("\x13\x37keykey", 8), false},
  };
  for (const UserSessionSnapshotProperties& other : others)
    EXPECT_NE(kProperties, other) << other.toString().toStdString();
  EXPECT_EQ(kProperties, UserSessionSnapshotProperties(ClientType::iOS, "device-token-xyz", "voip-token-abc",
                                                       QByteArray("\x13\x37keykey", 8), true));
  EXPECT_EQ(UserSessionSnapshotProperties().clientType(), ClientType(ClientType::Unknown));
}

TEST(UserSessionSnapshotTest, TextLeavesTheSecretsOut) {
  const QByteArray sessionId("SECRETSESSIONID");
  const UserSessionSnapshot snapshot(sessionId, 8, kProperties, 1700000000000);
  EXPECT_FALSE(snapshot.isNull());
  EXPECT_EQ(snapshot.userSessionId(), sessionId);
  EXPECT_EQ(snapshot.userId(), 8);
  EXPECT_EQ(snapshot.properties(), kProperties);
  EXPECT_EQ(snapshot.lastAccessedByClientUtcMillis(), 1700000000000);

  const QString text = snapshot.toString();
  EXPECT_EQ(text,
            "QString UserSessionSnapshot[m_userId=8, "
            "m_properties=QString UserSessionSnapshotProperties[m_clientType=5, m_isUseProductionAPNs=true], "
            "m_lastAccessedByClientUtcMillis=1700000000000]");
  const QByteArray key = kProperties.pushNotificationEncryptionKey();
  for (const QString& secret :
       {QString::fromLatin1(sessionId), QString::fromLatin1(sessionId.toHex()), QString::fromLatin1(sessionId.toBase64()),
        QStringLiteral("device-token"), QStringLiteral("voip-token"), QStringLiteral("keykey"),
        QString::fromLatin1(key.toHex()), QString::fromLatin1(key.toBase64())}) {
    EXPECT_FALSE(text.contains(secret, Qt::CaseInsensitive)) << secret.toStdString();
  }
  EXPECT_EQ(UserSessionSnapshot().toString(), "QString UserSessionSnapshot[Null]");
}

TEST(UserSessionSnapshotTest, Equality) {
  const UserSessionSnapshot snapshot("id", 8, kProperties, 5);
  EXPECT_EQ(snapshot, UserSessionSnapshot("id", 8, kProperties, 5));
  EXPECT_NE(snapshot, UserSessionSnapshot("iD", 8, kProperties, 5));
  EXPECT_NE(snapshot, UserSessionSnapshot("id", 9, kProperties, 5));
  EXPECT_NE(snapshot, UserSessionSnapshot("id", 8, UserSessionSnapshotProperties(), 5));
  EXPECT_NE(snapshot, UserSessionSnapshot("id", 8, kProperties, 6));
  EXPECT_NE(UserSessionSnapshot(), UserSessionSnapshot(QByteArray(), 0, UserSessionSnapshotProperties(), 0));
}

}  // namespace
