#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "core/misc/HostPort.h"
#include "engine/EngineEvents.h"
#include "engine/ServerPropertyEngine.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "model_types/WebApiAccessTokens.h"
#include "storage/ServerPropertyDao.h"

namespace {

// One row per setting: its stored type, what its getter gives with nothing stored, and another
// value to store.
struct SettingCase {
  QString name;
  ServerPropertyType::Value type;
  std::function<bool(ServerPropertyEngine*)> readsDefault;
  std::function<void(ServerPropertyEngine*)> setDefault;
  std::function<void(ServerPropertyEngine*)> setOther;
  std::function<bool(ServerPropertyEngine*)> readsOther;
};

template <typename T>
SettingCase settingCase(const QString& name, ServerPropertyType::Value type, T (ServerPropertyEngine::*getter)(),
                        void (ServerPropertyEngine::*setter)(const T&), const T& defaultValue, const T& other) {
  return {name,
          type,
          [=](ServerPropertyEngine* e) { return (e->*getter)() == defaultValue; },
          [=](ServerPropertyEngine* e) { (e->*setter)(defaultValue); },
          [=](ServerPropertyEngine* e) { (e->*setter)(other); },
          [=](ServerPropertyEngine* e) { return (e->*getter)() == other; }};
}

QList<SettingCase> settingCases() {
  using E = ServerPropertyEngine;
  using T = ServerPropertyType;
  WebApiAccessTokens tokens;
  // The other values hold no secrets, which the storage does not keep (see the secrets test).
  tokens.insert(WebApiAccessToken(3, 1'800'000'000'000LL, QByteArray()));
  return {
      settingCase("basic global permissions", T::BasicGlobalPermissions, &E::basicGlobalPermissions,
                  &E::setBasicGlobalPermissions, GlobalPermissions::allGranted(), GlobalPermissions::allDenied()),
      settingCase("basic public room permissions", T::BasicPublicRoomPermissions, &E::basicPublicRoomPermissions,
                  &E::setBasicPublicRoomPermissions, RoomPermissions::allGranted(), RoomPermissions::allDenied()),
      settingCase("basic private room permissions", T::BasicPrivateRoomPermissions, &E::basicPrivateRoomPermissions,
                  &E::setBasicPrivateRoomPermissions, RoomPermissions::allGranted(), RoomPermissions::allDenied()),
      settingCase("web API tokens", T::WebApiAccessTokens, &E::webApiAccessTokens, &E::setWebApiAccessTokens,
                  WebApiAccessTokens(), tokens),
      settingCase("server SSL options", T::ServerSslOptions, &E::serverSslOptions, &E::setServerSslOptions,
                  ServerSslOptions::defaultValue(), ServerSslOptions(true, "PEM", "", "")),
      settingCase("push notifications", T::PushNotificationOptions, &E::pushNotificationOptions,
                  &E::setPushNotificationOptions, PushNotificationOptions::defaultValue(),
                  PushNotificationOptions(false)),
      settingCase("directory server", T::DirectoryServerOptions, &E::directoryServerOptions,
                  &E::setDirectoryServerOptions, DirectoryServerOptions::defaultValue(),
                  DirectoryServerOptions(true, HostPort("ldap.example.com", 389), false, "cn=admin", "",
                                         "dc=example", "uid", true, 60000,
                                         DirectoryServerOptions::defaultValue().fieldMapping())),
      settingCase("SMTP", T::SmtpServerOptions, &E::smtpServerOptions, &E::setSmtpServerOptions,
                  SmtpServerOptions::defaultValue(),
                  SmtpServerOptions("mail.example.com", 465, "mailer", "", "a@example.com", "A", true, false)),
      settingCase("self-registration", T::UserSelfRegistrationOptions, &E::userSelfRegistrationOptions,
                  &E::setUserSelfRegistrationOptions, UserSelfRegistrationOptions::defaultValue(),
                  UserSelfRegistrationOptions(true, true)),
      settingCase("server id", T::QueldaServerId, &E::queldaServerId, &E::setQueldaServerId, QByteArray(),
                  QByteArray(16, 's')),
      settingCase("self-signed certificate", T::SelfSignedSslCertificateOptions, &E::selfSignedSslCertificateOptions,
                  &E::setSelfSignedSslCertificateOptions, SelfSignedSslCertificateOptions(),
                  SelfSignedSslCertificateOptions("CERT", "")),
  };
}

}  // namespace

class ServerPropertyEngineImplTest : public EngineFixture {
 protected:
  ServerPropertyEngine* engine() const { return m_engine->serverPropertyEngine(); }
  ServerProperty stored(ServerPropertyType::Value type) const {
    return m_storage->serverPropertyDao()->findServerPropertyByServerPropertyType(type);
  }
};

TEST_F(ServerPropertyEngineImplTest, GettersGiveTheDefaultWithNothingStoredAndWriteNothing) {
  for (const SettingCase& c : settingCases()) {
    EXPECT_TRUE(c.readsDefault(engine())) << c.name.toStdString();
    EXPECT_TRUE(stored(c.type).isNull()) << c.name.toStdString();
  }
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(ServerPropertyEngineImplTest, OnlyARealChangeIsStoredAndAnnouncedWithNewAndOldRecords) {
  for (const SettingCase& c : settingCases()) {
    SCOPED_TRACE(c.name.toStdString());
    QList<QPair<ServerProperty, ServerProperty>> announced;
    m_onEvent = [&](const EngineEvent& event) {
      const auto& changed = static_cast<const ServerPropertyChangedEngineEvent&>(event);
      announced.append({changed.serverProperty(), changed.oldServerProperty()});
    };
    m_events.clear();

    // The first write of the default value is a change: a null record never equals a real one.
    c.setDefault(engine());
    ASSERT_EQ(announced.size(), 1);
    EXPECT_TRUE(announced.at(0).second.isNull());
    const ServerProperty first = stored(c.type);
    EXPECT_EQ(announced.at(0).first, first);

    c.setDefault(engine());
    EXPECT_EQ(announced.size(), 1);

    c.setOther(engine());
    ASSERT_EQ(announced.size(), 2);
    EXPECT_EQ(announced.at(1).second, first);
    EXPECT_EQ(announced.at(1).first, stored(c.type));
    EXPECT_TRUE(c.readsOther(engine()));

    c.setOther(engine());
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::ServerPropertyChanged,
                                                           EngineEventType::ServerPropertyChanged}));
  }
}

// The storage blanks secrets: the event carries the record as stored, and storing the same
// secret-bearing value again, or one that differs only in its secrets, is no change.
TEST_F(ServerPropertyEngineImplTest, SecretsStayOutOfEventsAndAloneAreNoChange) {
  const auto smtp = [](const QString& password) {
    return SmtpServerOptions("mail.example.com", 465, "mailer", password, "a@example.com", "A", true, false);
  };
  ServerProperty announced;
  m_onEvent = [&](const EngineEvent& event) {
    announced = static_cast<const ServerPropertyChangedEngineEvent&>(event).serverProperty();
  };
  engine()->setSmtpServerOptions(smtp("smtp-Pa55word"));
  engine()->setServerSslOptions(ServerSslOptions(true, "PEM", "-----KEY-----", "key-Pa55word"));
  ASSERT_EQ(m_events.size(), 2);
  EXPECT_EQ(announced, stored(ServerPropertyType::ServerSslOptions));
  for (const RecordedEvent& event : m_events) {
    EXPECT_FALSE(event.text.contains("Pa55word")) << event.text.toStdString();
    EXPECT_FALSE(event.text.contains("-----KEY-----")) << event.text.toStdString();
  }
  EXPECT_TRUE(engine()->smtpServerOptions().password().isEmpty());

  engine()->setSmtpServerOptions(smtp("smtp-Pa55word"));
  engine()->setSmtpServerOptions(smtp("another-Pa55word"));
  EXPECT_EQ(m_events.size(), 2);
}

TEST_F(ServerPropertyEngineImplTest, AClientNeverMakesUpAServerId) {
  EXPECT_TRUE(engine()->queldaServerId().isEmpty());
  EXPECT_TRUE(engine()->queldaServerId().isEmpty());
  EXPECT_TRUE(stored(ServerPropertyType::QueldaServerId).isNull());
  EXPECT_TRUE(m_events.isEmpty());
}
