#include <gtest/gtest.h>

#include <functional>

#include "core/serialization/ArgList.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerProperty.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "model_types/WebApiAccessTokens.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace server_property_test {

using T = ServerPropertyType;
constexpr PermissionState::Value D = PermissionState::Denied;
constexpr PermissionState::Value G = PermissionState::Granted;
constexpr PermissionState::Value I = PermissionState::Inherited;

ServerPropertyType outsideType(int number) { return static_cast<ServerPropertyType::Value>(number); }

WebApiAccessTokens sampleTokens() {
  WebApiAccessTokens tokens;
  tokens.insert(WebApiAccessToken(7, 100, QByteArray::fromHex("abcd")));
  return tokens;
}

const GlobalPermissions kGlobal(D, I, I, I, I, D, I);
const DirectoryServerOptions kDirectory(true, HostPort("ldap", 389), true, "cn=admin", "DIRPASSWORD", "dc=x", "uid",
                                        true, 60000, DirectoryFieldMapping::defaultValue());
const ServerSslOptions kSsl(true, "CERT", "PRIVATEKEY", "KEYPASSWORD");
const SelfSignedSslCertificateOptions kSelfSigned("CERT", "PRIVATEKEY");
const SmtpServerOptions kSmtp("mx", 25, "u", "SMTPPASSWORD", "a@b", "Me", false, true);

RoomPermissions roomWith(PermissionState::Value canSendNudge, PermissionState::Value canShareScreen) {
  RoomPermissions permissions;
  permissions.setState(RoomPermissionKey::CanSendNudge, canSendNudge);
  permissions.setState(RoomPermissionKey::CanShareScreen, canShareScreen);
  return permissions;
}

// roomWith(D, I) resolved over all Granted.
RoomPermissions resolvedRoom() {
  RoomPermissions expected = RoomPermissions::allGranted();
  expected.setState(RoomPermissionKey::CanSendNudge, D);
  return expected;
}

// One property of every kind, made by its factory, with the record's bytes and debug text.
struct Kind {
  ServerPropertyType type;
  ServerProperty property;
  QByteArray recordBytes;
  QString textEntry;  // what follows m_type in the property's debug text
};

QList<Kind> kinds() {
  const QByteArray serverId = QByteArray::fromHex("00ff10");
  const RoomPermissions room = roomWith(D, I);
  return {
      {T::BasicGlobalPermissions, ServerProperty::fromBasicGlobalPermissions(kGlobal), kGlobal.toByteArray(),
       "toBasicGlobalPermissions()=" + GlobalPermissions(D, G, G, G, G, D, G).toString()},
      {T::WebApiAccessTokens, ServerProperty::fromWebApiAccessTokens(sampleTokens()), sampleTokens().toByteArray(),
       "toWebApiAccessTokens()=QString WebApiAccessTokens[m_userIdToTokenMap.size()=1]"},
      {T::BasicPublicRoomPermissions, ServerProperty::fromBasicPublicRoomPermissions(room), room.toByteArray(),
       "toBasicPublicRoomPermissions()=" + resolvedRoom().toString()},
      {T::BasicPrivateRoomPermissions, ServerProperty::fromBasicPrivateRoomPermissions(room), room.toByteArray(),
       "toBasicPrivateRoomPermissions()=" + resolvedRoom().toString()},
      {T::ServerSslOptions, ServerProperty::fromServerSslOptions(kSsl), kSsl.toByteArray(),
       "toServerSslOptions()=" + kSsl.toString()},
      {T::PushNotificationOptions, ServerProperty::fromPushNotificationOptions(PushNotificationOptions(true)),
       QByteArray::fromHex("0101"), "toPushNotificationOptions()=QString PushNotificationOptions[m_isPushNotificationsEnabled=true]"},
      {T::DirectoryServerOptions, ServerProperty::fromDirectoryServerOptions(kDirectory), kDirectory.toByteArray(),
       "toDirectoryServerOptions()=" + kDirectory.toString()},
      {T::SmtpServerOptions, ServerProperty::fromSmtpServerOptions(kSmtp), kSmtp.toByteArray(),
       "toSmtpServerOptions()=" + kSmtp.toString()},
      {T::UserSelfRegistrationOptions,
       ServerProperty::fromUserSelfRegistrationOptions(UserSelfRegistrationOptions(true, true)),
       QByteArray::fromHex("01010101"),
       "toUserSelfRegistrationOptions()=QString UserSelfRegistrationOptions[m_isUserSelfRegistrationEnabled=true, "
       "m_isEmailVerificationRequired=true]"},
      {T::QueldaServerId, ServerProperty::fromQueldaServerId(serverId), serverId,
       "QString(toQueldaServerId().toHex())=00ff10"},
      {T::SelfSignedSslCertificateOptions, ServerProperty::fromSelfSignedSslCertificateOptions(kSelfSigned),
       kSelfSigned.toByteArray(), "toSelfSignedSslCertificateOptions()=" + kSelfSigned.toString()},
  };
}

// Whether each typed reader gives something other than its "wrong type" answer.
struct Reader {
  ServerPropertyType type;
  std::function<bool(const ServerProperty&)> readsRecord;
};

const QList<Reader>& readers() {
  static const QList<Reader> readers = {
      {T::WebApiAccessTokens, [](const ServerProperty& p) { return p.toWebApiAccessTokens() == sampleTokens(); }},
      {T::ServerSslOptions, [](const ServerProperty& p) { return p.toServerSslOptions() == kSsl; }},
      {T::PushNotificationOptions,
       [](const ServerProperty& p) { return p.toPushNotificationOptions() == PushNotificationOptions(true); }},
      {T::DirectoryServerOptions, [](const ServerProperty& p) { return p.toDirectoryServerOptions() == kDirectory; }},
      {T::SmtpServerOptions, [](const ServerProperty& p) { return p.toSmtpServerOptions() == kSmtp; }},
      {T::UserSelfRegistrationOptions,
       [](const ServerProperty& p) { return p.toUserSelfRegistrationOptions() == UserSelfRegistrationOptions(true, true); }},
      {T::QueldaServerId, [](const ServerProperty& p) { return p.toQueldaServerId() == QByteArray::fromHex("00ff10"); }},
      {T::SelfSignedSslCertificateOptions,
       [](const ServerProperty& p) { return p.toSelfSignedSslCertificateOptions() == kSelfSigned; }},
      {T::BasicGlobalPermissions,
       [](const ServerProperty& p) { return p.toBasicGlobalPermissions() != GlobalPermissions::allGranted(); }},
      {T::BasicPublicRoomPermissions,
       [](const ServerProperty& p) { return p.toBasicPublicRoomPermissions() != RoomPermissions::allGranted(); }},
      {T::BasicPrivateRoomPermissions,
       [](const ServerProperty& p) { return p.toBasicPrivateRoomPermissions() != RoomPermissions::allGranted(); }},
  };
  return readers;
}

TEST(ServerPropertyTypeTest, NumbersNamesAndOutsideNumbers) {
  const std::pair<int, const char*> names[] = {
      {0, "Undefined"},
      {1, "BasicGlobalPermissions"},
      {2, "WebApiAccessTokens"},
      {3, "BasicPublicRoomPermissions"},
      {4, "BasicPrivateRoomPermissions"},
      {6, "ServerSslOptions"},
      {7, "PushNotificationOptions"},
      {8, "DirectoryServerOptions"},
      {9, "SmtpServerOptions"},
      {10, "UserSelfRegistrationOptions"},
      {11, "QueldaServerId"},
      {12, "SelfSignedSslCertificateOptions"},
  };
  {
    LogCapture log;
    for (const auto& [number, name] : names) {
      const ServerPropertyType type = ServerPropertyType::fromInt(number);
      EXPECT_EQ(static_cast<int>(type.value()), number);
      EXPECT_EQ(type.name(), name);
      EXPECT_EQ(qHash(type, 5), qHash(qint64(number), 5));
    }
    EXPECT_EQ(log.count(), 0);
  }
  for (int outside : {5, 13, -1, 127}) {
    LogCapture log;
    EXPECT_EQ(ServerPropertyType::fromInt(outside), ServerPropertyType(T::Undefined)) << outside;
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QString("Unexpected value: %1").arg(outside)});
  }
  LogCapture log;
  EXPECT_EQ(outsideType(5).name(), "5");
  EXPECT_EQ(outsideType(-3).name(), "-3");
  EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{"Unexpected m_value: 5", "Unexpected m_value: -3"}));
  EXPECT_NE(ServerPropertyType(T::QueldaServerId), ServerPropertyType(T::SmtpServerOptions));
}

TEST(ServerPropertyTest, TheNullProperty) {
  LogCapture log;
  const ServerProperty null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.type(), ServerPropertyType(T::Undefined));
  EXPECT_TRUE(null.data().isEmpty());
  EXPECT_EQ(null.toBasicGlobalPermissions(), GlobalPermissions::allGranted());
  EXPECT_EQ(null.toBasicPublicRoomPermissions(), RoomPermissions::allGranted());
  EXPECT_EQ(null.toBasicPrivateRoomPermissions(), RoomPermissions::allGranted());
  EXPECT_TRUE(null.toServerSslOptions().isNull());
  EXPECT_TRUE(null.toPushNotificationOptions().isNull());
  EXPECT_TRUE(null.toDirectoryServerOptions().isNull());
  EXPECT_TRUE(null.toSmtpServerOptions().isNull());
  EXPECT_TRUE(null.toUserSelfRegistrationOptions().isNull());
  EXPECT_TRUE(null.toSelfSignedSslCertificateOptions().isNull());
  EXPECT_TRUE(null.toQueldaServerId().isEmpty());
  EXPECT_EQ(null.toWebApiAccessTokens(), WebApiAccessTokens());
  EXPECT_EQ(null.toString(), "QString ServerProperty[Null]");
  EXPECT_EQ(log.count(), 0);
}

TEST(ServerPropertyTest, FactoriesWriteTheRecordAndOnlyTheMatchingReaderReadsIt) {
  LogCapture log;
  for (const Kind& kind : kinds()) {
    const std::string what = kind.type.name().toStdString();
    EXPECT_FALSE(kind.property.isNull()) << what;
    EXPECT_EQ(kind.property.type(), kind.type) << what;
    EXPECT_EQ(kind.property.data(), kind.recordBytes) << what;
    for (const Reader& reader : readers())
      EXPECT_EQ(reader.readsRecord(kind.property), reader.type == kind.type) << what << " read as " << reader.type.name().toStdString();
  }
  // Only the type decides: these bytes would read as TLS options, but the type says push.
  EXPECT_TRUE(ServerProperty(T::PushNotificationOptions, kSsl.toByteArray()).toServerSslOptions().isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST(ServerPropertyTest, FactoriesStoreNullRecordsAsTheirWritersDo) {
  const std::pair<ServerProperty, QByteArray> cases[] = {
      {ServerProperty::fromDirectoryServerOptions(DirectoryServerOptions()), ""},
      {ServerProperty::fromSelfSignedSslCertificateOptions(SelfSignedSslCertificateOptions()), ""},
      {ServerProperty::fromPushNotificationOptions(PushNotificationOptions()), "0100"},
      {ServerProperty::fromUserSelfRegistrationOptions(UserSelfRegistrationOptions()), "01000100"},
      {ServerProperty::fromWebApiAccessTokens(WebApiAccessTokens()), ""},
  };
  for (const auto& [property, hex] : cases) {
    EXPECT_FALSE(property.isNull());
    EXPECT_EQ(property.data().toHex(), hex) << property.type().name().toStdString();
  }
}

TEST(ServerPropertyTest, BasicPermissionsResolveOverAllGranted) {
  LogCapture log;
  // Stored: two rights Denied, the rest Inherited; they come back Denied, the rest Granted.
  EXPECT_EQ(ServerProperty::fromBasicGlobalPermissions(kGlobal).toBasicGlobalPermissions(),
            GlobalPermissions(D, G, G, G, G, D, G));
  EXPECT_EQ(ServerProperty::fromBasicGlobalPermissions(GlobalPermissions(G, I, I, I, I, I, I)).toBasicGlobalPermissions(),
            GlobalPermissions::allGranted());
  EXPECT_EQ(ServerProperty::fromBasicGlobalPermissions(GlobalPermissions::allDenied()).toBasicGlobalPermissions(),
            GlobalPermissions::allDenied());
  EXPECT_EQ(ServerProperty::fromBasicPublicRoomPermissions(roomWith(D, I)).toBasicPublicRoomPermissions(),
            resolvedRoom());
  EXPECT_EQ(ServerProperty::fromBasicPrivateRoomPermissions(RoomPermissions::allDenied()).toBasicPrivateRoomPermissions(),
            RoomPermissions::allDenied());
  // Another type, or the other kind of room: all Granted.
  const ServerProperty push = ServerProperty::fromPushNotificationOptions(PushNotificationOptions(false));
  EXPECT_EQ(push.toBasicGlobalPermissions(), GlobalPermissions::allGranted());
  EXPECT_EQ(push.toBasicPublicRoomPermissions(), RoomPermissions::allGranted());
  EXPECT_EQ(ServerProperty::fromBasicPrivateRoomPermissions(RoomPermissions::allDenied()).toBasicPublicRoomPermissions(),
            RoomPermissions::allGranted());
  EXPECT_EQ(log.count(), 0);

  // Unreadable stored permissions defer to all Granted, after their reader's message.
  EXPECT_EQ(ServerProperty(T::BasicGlobalPermissions, QByteArray::fromHex("ff")).toBasicGlobalPermissions(),
            GlobalPermissions::allGranted());
  EXPECT_EQ(ServerProperty(T::BasicPrivateRoomPermissions, QByteArray::fromHex("ff")).toBasicPrivateRoomPermissions(),
            RoomPermissions::allGranted());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "ArgMap::fromByteArray failed"));
}

TEST(ServerPropertyTest, FromTypeAndDataRewritesWhatTheRecordsWritersMake) {
  ArgList directoryWithExtraValue;
  ASSERT_TRUE(ArgList::fromByteArray(kDirectory.toByteArray(), &directoryWithExtraValue));
  directoryWithExtraValue.appendString("ignored");

  struct Case {
    ServerPropertyType type;
    QByteArray stored;
    QByteArray expectedData;
    bool isLogged;  // by the record's reader
  };
  const Case cases[] = {
      // Readable data comes back as written.
      {T::BasicGlobalPermissions, kGlobal.toByteArray(), kGlobal.toByteArray(), false},
      {T::WebApiAccessTokens, sampleTokens().toByteArray(), sampleTokens().toByteArray(), false},
      {T::BasicPublicRoomPermissions, roomWith(D, G).toByteArray(), roomWith(D, G).toByteArray(), false},
      {T::BasicPrivateRoomPermissions, roomWith(G, D).toByteArray(), roomWith(G, D).toByteArray(), false},
      {T::ServerSslOptions, kSsl.toByteArray(), kSsl.toByteArray(), false},
      {T::SmtpServerOptions, kSmtp.toByteArray(), kSmtp.toByteArray(), false},
      {T::SelfSignedSslCertificateOptions, kSelfSigned.toByteArray(), kSelfSigned.toByteArray(), false},
      {T::DirectoryServerOptions, directoryWithExtraValue.data(), kDirectory.toByteArray(), false},
      // The server id is never rewritten, not even when it looks like an argument list.
      {T::QueldaServerId, QByteArray::fromHex("0101ff"), QByteArray::fromHex("0101ff"), false},
      {T::QueldaServerId, QByteArray(), QByteArray(), false},
      // Unreadable data: what the writer makes of the reader's fallback.
      {T::BasicGlobalPermissions, QByteArray::fromHex("ff"), GlobalPermissions().toByteArray(), true},
      {T::BasicPublicRoomPermissions, QByteArray::fromHex("ff"), RoomPermissions().toByteArray(), true},
      {T::WebApiAccessTokens, QByteArray::fromHex("ff"), QByteArray(), true},
      {T::PushNotificationOptions, QByteArray::fromHex("ff"), QByteArray::fromHex("0100"), true},
      {T::PushNotificationOptions, QByteArray(), QByteArray::fromHex("0100"), true},
      {T::DirectoryServerOptions, QByteArray::fromHex("0101"), QByteArray(), true},
      {T::SelfSignedSslCertificateOptions, QByteArray::fromHex("0101"), QByteArray(), true},
      {T::ServerSslOptions, QByteArray(), ServerSslOptions().toByteArray(), true},
      {T::SmtpServerOptions, QByteArray::fromHex("0101"), SmtpServerOptions().toByteArray(), true},
      {T::UserSelfRegistrationOptions, QByteArray::fromHex("0101"), QByteArray::fromHex("01000100"), true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const ServerProperty property = ServerProperty::fromTypeAndData(c.type, c.stored);
    EXPECT_FALSE(property.isNull()) << c.type.name().toStdString();
    EXPECT_EQ(property.type(), c.type);
    EXPECT_EQ(property.data().toHex(), c.expectedData.toHex()) << c.type.name().toStdString() << " " << c.stored.toHex().constData();
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), c.isLogged ? 1 : 0) << c.type.name().toStdString() << " " << c.stored.toHex().constData();
  }

  // Unreadable push options come back as "push notifications off", no longer null.
  const ServerProperty push = ServerProperty::fromTypeAndData(T::PushNotificationOptions, QByteArray::fromHex("ff"));
  EXPECT_EQ(push.toPushNotificationOptions(), PushNotificationOptions(false));
}

TEST(ServerPropertyTest, FromTypeAndDataOfUndefinedOrOutsideTypesGivesTheNullProperty) {
  {
    LogCapture log;
    EXPECT_TRUE(ServerProperty::fromTypeAndData(T::Undefined, QByteArray::fromHex("0101")).isNull());
    EXPECT_EQ(log.count(), 0);
  }
  {
    LogCapture log;  // a stored number outside the table is logged once, by fromInt
    EXPECT_TRUE(ServerProperty::fromTypeAndData(ServerPropertyType::fromInt(5), QByteArray::fromHex("0101")).isNull());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"Unexpected value: 5"});
  }
  LogCapture log;
  EXPECT_TRUE(ServerProperty::fromTypeAndData(outsideType(13), QByteArray::fromHex("0101")).isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{"Unexpected m_value: 13", "Unhandled: \"13\""}));
}

TEST(ServerPropertyTest, TextShowsTheParsedRecordWithoutSecrets) {
  for (const Kind& kind : kinds()) {
    const QString text = kind.property.toString();
    EXPECT_EQ(text, "QString ServerProperty[m_type=" + kind.type.name() + ", " + kind.textEntry + "]");
    for (const char* secret : {"DIRPASSWORD", "PRIVATEKEY", "KEYPASSWORD", "SMTPPASSWORD", "abcd"})
      EXPECT_FALSE(text.contains(secret)) << text.toStdString();
  }
  EXPECT_EQ(ServerProperty(T::Undefined, "abc").toString(),
            "QString ServerProperty[m_type=Undefined, m_type.name()=Undefined, m_data.size()=3]");
  LogCapture log;
  EXPECT_EQ(ServerProperty(outsideType(5), "").toString(),
            "QString ServerProperty[m_type=5, m_type.name()=5, m_data.size()=0]");
}

TEST(ServerPropertyTest, EqualityComparesNullFlagTypeAndBytes) {
  const ServerProperty id = ServerProperty::fromQueldaServerId("id");
  EXPECT_EQ(id, ServerProperty(T::QueldaServerId, "id"));
  EXPECT_NE(id, ServerProperty(T::QueldaServerId, "iD"));
  EXPECT_NE(id, ServerProperty(T::QueldaServerId, QByteArray("id", 3)));  // one byte longer
  EXPECT_NE(id, ServerProperty(T::SmtpServerOptions, "id"));
  EXPECT_NE(ServerProperty(), ServerProperty(T::Undefined, QByteArray()));  // only the null flag differs
  EXPECT_EQ(ServerProperty(), ServerProperty());
}

}  // namespace server_property_test
