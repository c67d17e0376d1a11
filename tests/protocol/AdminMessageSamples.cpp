#include "AdminMessageSamples.h"

#include "protocol/BasicGlobalPermissionsChangedEvent.h"
#include "protocol/BasicGlobalPermissionsRequest.h"
#include "protocol/BasicGlobalPermissionsResponse.h"
#include "protocol/BasicPrivateRoomPermissionsChangedEvent.h"
#include "protocol/BasicPrivateRoomPermissionsRequest.h"
#include "protocol/BasicPrivateRoomPermissionsResponse.h"
#include "protocol/BasicPublicRoomPermissionsChangedEvent.h"
#include "protocol/BasicPublicRoomPermissionsRequest.h"
#include "protocol/BasicPublicRoomPermissionsResponse.h"
#include "protocol/DeleteServerCrashReportsRequest.h"
#include "protocol/DeleteServerCrashReportsResponse.h"
#include "protocol/DirectoryServerOptionsChangedEvent.h"
#include "protocol/DirectoryServerOptionsRequest.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/PushNotificationOptionsChangedEvent.h"
#include "protocol/PushNotificationOptionsRequest.h"
#include "protocol/PushNotificationOptionsResponse.h"
#include "protocol/RenewWebApiAccessTokenRequest.h"
#include "protocol/RenewWebApiAccessTokenResponse.h"
#include "protocol/SendTestEmailRequest.h"
#include "protocol/SendTestEmailResponse.h"
#include "protocol/ServerCrashReportsRequest.h"
#include "protocol/ServerCrashReportsResponse.h"
#include "protocol/ServerHealthRequest.h"
#include "protocol/ServerHealthResponse.h"
#include "protocol/ServerSslOptionsChangedEvent.h"
#include "protocol/ServerSslOptionsRequest.h"
#include "protocol/ServerSslOptionsResponse.h"
#include "protocol/SetBasicGlobalPermissionsRequest.h"
#include "protocol/SetBasicGlobalPermissionsResponse.h"
#include "protocol/SetBasicPrivateRoomPermissionsRequest.h"
#include "protocol/SetBasicPrivateRoomPermissionsResponse.h"
#include "protocol/SetBasicPublicRoomPermissionsRequest.h"
#include "protocol/SetBasicPublicRoomPermissionsResponse.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "protocol/SetDirectoryServerOptionsResponse.h"
#include "protocol/SetPersonalGlobalPermissionsRequest.h"
#include "protocol/SetPersonalGlobalPermissionsResponse.h"
#include "protocol/SetPersonalRoomPermissionsRequest.h"
#include "protocol/SetPersonalRoomPermissionsResponse.h"
#include "protocol/SetPushNotificationEncryptionKeyRequest.h"
#include "protocol/SetPushNotificationEncryptionKeyResponse.h"
#include "protocol/SetPushNotificationOptionsRequest.h"
#include "protocol/SetPushNotificationOptionsResponse.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "protocol/SetServerSslOptionsResponse.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/SetSmtpServerOptionsResponse.h"
#include "protocol/SetRoomLevelPermissionsRequest.h"
#include "protocol/SetRoomLevelPermissionsResponse.h"
#include "protocol/SetUserSelfRegistrationOptionsRequest.h"
#include "protocol/SetUserSelfRegistrationOptionsResponse.h"
#include "protocol/SimulateServerCrashRequest.h"
#include "protocol/SimulateServerCrashResponse.h"
#include "protocol/SmtpServerOptionsChangedEvent.h"
#include "protocol/SmtpServerOptionsRequest.h"
#include "protocol/SmtpServerOptionsResponse.h"
#include "protocol/TestPushNotificationRequest.h"
#include "protocol/TestPushNotificationResponse.h"
#include "protocol/UserSelfRegistrationOptionsChangedEvent.h"
#include "protocol/UserSelfRegistrationOptionsRequest.h"
#include "protocol/UserSelfRegistrationOptionsResponse.h"

#include "core/misc/HostPort.h"
#include "model_types/DirectoryFieldMapping.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/QueldaServerHealth.h"
#include "model_types/UserSelfRegistrationOptions.h"

namespace protocol_test {

QString AdminSecrets::directoryAdminPassword() { return QStringLiteral("dirAdmin-S3cret!pw"); }

QString AdminSecrets::smtpPassword() { return QStringLiteral("smtpMailer-S3cret!pw"); }

QString AdminSecrets::certificatePrivateKey() {
  return QStringLiteral(
      "-----BEGIN ENCRYPTED PRIVATE KEY-----\n"
      "MIIFHDBOBgkqhkiG9w0BBQ0wQTApBgkqhkiG9w0BBQwwHAQIsecretKEYbody\n"
      "-----END ENCRYPTED PRIVATE KEY-----");
}

QString AdminSecrets::privateKeyPassword() { return QStringLiteral("keyPass-S3cret!pw"); }

QByteArray AdminSecrets::webApiAccessToken() { return QByteArray("webApiToken-S3cret-0123456789abcdef"); }

QByteArray AdminSecrets::pushEncryptionKey() {
  return QByteArray::fromHex("5ec2e7b1a4f00d0c8e1f2a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e7f");
}

QList<QByteArray> AdminSecrets::rawValues() {
  return {directoryAdminPassword().toUtf8(), smtpPassword().toUtf8(), certificatePrivateKey().toUtf8(),
          privateKeyPassword().toUtf8(),     webApiAccessToken(),     pushEncryptionKey()};
}

QStringList AdminSecrets::forms() {
  QStringList forms;
  for (QByteArray secret : rawValues()) {
    // A PEM frame is no secret; the key's body is.
    if (secret.startsWith("-----BEGIN")) secret = secret.split('\n').at(1);
    forms << QString::fromUtf8(secret) << QString::fromLatin1(secret.toHex())
          << QString::fromLatin1(secret.toHex()).toUpper() << QString::fromLatin1(secret.toBase64());
  }
  return forms;
}

GlobalPermissions sampleGlobalPermissions() {
  return GlobalPermissions(PermissionState::Granted, PermissionState::Denied, PermissionState::Granted,
                           PermissionState::Denied, PermissionState::Inherited, PermissionState::Granted,
                           PermissionState::Denied);
}

RoomPermissions sampleRoomPermissions() {
  const PermissionState::Value cycle[] = {PermissionState::Denied, PermissionState::Granted, PermissionState::Inherited,
                                          PermissionState::Granted};
  RoomPermissions permissions;
  int index = 0;
  for (const RoomPermissionKey& key : RoomPermissions::keys()) permissions.setState(key, cycle[index++ % 4]);
  return permissions;
}

DirectoryServerOptions sampleDirectoryServerOptions() {
  return DirectoryServerOptions(true, HostPort(QStringLiteral("ldap.example.com"), 10636), true,
                                QStringLiteral("cn=quelda,ou=services,dc=example,dc=com"),
                                AdminSecrets::directoryAdminPassword(), QStringLiteral("ou=people,dc=example,dc=com"),
                                QStringLiteral("sAMAccountName"), true, 1800000, DirectoryFieldMapping::defaultValue());
}

ServerSslOptions sampleServerSslOptions() {
  return ServerSslOptions(
      true, QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIU\n-----END CERTIFICATE-----"),
      AdminSecrets::certificatePrivateKey(), AdminSecrets::privateKeyPassword());
}

SmtpServerOptions sampleSmtpServerOptions() {
  return SmtpServerOptions(QStringLiteral("smtp.example.com"), 465, QStringLiteral("mailer@example.com"),
                           AdminSecrets::smtpPassword(), QStringLiteral("noreply@example.com"),
                           QStringLiteral("Quelda \u00e9"), true, true);
}

std::vector<std::shared_ptr<const NetworkMessage>> adminMessageSamples() {
  const ResponseError error(ResponseErrorCode::ServerError, QStringLiteral("Not stored"));
  const QueldaServerHealth health(86400000LL, 1700000000123LL, 500LL << 30, 3LL << 30, 40LL << 30, 16LL << 30,
                                  5LL << 30, 700LL << 20, 37.5, 12.25, 3.125, 120000, 340000, 5600, 7800);
  const PushNotificationOptions pushOn(true);
  const UserSelfRegistrationOptions registrationOpen(true, true);
  return {
      std::make_shared<BasicGlobalPermissionsRequest>(31),
      std::make_shared<BasicGlobalPermissionsResponse>(32, sampleGlobalPermissions()),
      std::make_shared<SetBasicGlobalPermissionsRequest>(33, sampleGlobalPermissions()),
      std::make_shared<SetBasicGlobalPermissionsResponse>(34, error),
      std::make_shared<BasicGlobalPermissionsChangedEvent>(sampleGlobalPermissions()),
      std::make_shared<BasicPublicRoomPermissionsRequest>(35),
      std::make_shared<BasicPublicRoomPermissionsResponse>(36, sampleRoomPermissions()),
      std::make_shared<SetBasicPublicRoomPermissionsRequest>(37, sampleRoomPermissions()),
      std::make_shared<SetBasicPublicRoomPermissionsResponse>(38, error),
      std::make_shared<BasicPublicRoomPermissionsChangedEvent>(sampleRoomPermissions()),
      std::make_shared<BasicPrivateRoomPermissionsRequest>(39),
      std::make_shared<BasicPrivateRoomPermissionsResponse>(40, sampleRoomPermissions()),
      std::make_shared<SetBasicPrivateRoomPermissionsRequest>(41, sampleRoomPermissions()),
      std::make_shared<SetBasicPrivateRoomPermissionsResponse>(42, error),
      std::make_shared<BasicPrivateRoomPermissionsChangedEvent>(sampleRoomPermissions()),
      std::make_shared<SetSpecificRoomPermissionsRequest>(43, 1001, sampleRoomPermissions()),
      std::make_shared<SetSpecificRoomPermissionsResponse>(44, error),
      std::make_shared<SetPersonalGlobalPermissionsRequest>(45, 42, sampleGlobalPermissions()),
      std::make_shared<SetPersonalGlobalPermissionsResponse>(46, error),
      std::make_shared<SetPersonalRoomPermissionsRequest>(47, 42, 1001, sampleRoomPermissions()),
      std::make_shared<SetPersonalRoomPermissionsResponse>(48, error),
      std::make_shared<ServerHealthRequest>(49),
      std::make_shared<ServerHealthResponse>(50, health, QStringLiteral("2.7.1 (build 4410)"), short(18), short(21),
                                             90061000LL, 812, 640),
      std::make_shared<SimulateServerCrashRequest>(51, SimulateServerCrashRequest::WorkerThread),
      std::make_shared<SimulateServerCrashResponse>(52, error),
      std::make_shared<RenewWebApiAccessTokenRequest>(53, 42, -1),
      std::make_shared<RenewWebApiAccessTokenResponse>(54, AdminSecrets::webApiAccessToken()),
      std::make_shared<ServerCrashReportsRequest>(55, 10),
      std::make_shared<ServerCrashReportsResponse>(
          56, QList<QString>{QStringLiteral("SIGSEGV in worker 3\n#0 0x0040"), QStringLiteral("abort()")}),
      std::make_shared<DeleteServerCrashReportsRequest>(57),
      std::make_shared<DeleteServerCrashReportsResponse>(58, error),
      std::make_shared<DirectoryServerOptionsRequest>(59),
      std::make_shared<DirectoryServerOptionsResponse>(60, ResponseError(), sampleDirectoryServerOptions()),
      std::make_shared<SetDirectoryServerOptionsRequest>(61, sampleDirectoryServerOptions(), true),
      std::make_shared<SetDirectoryServerOptionsResponse>(62, error),
      std::make_shared<DirectoryServerOptionsChangedEvent>(sampleDirectoryServerOptions()),
      std::make_shared<ServerSslOptionsRequest>(63),
      std::make_shared<ServerSslOptionsResponse>(64, ResponseError(), sampleServerSslOptions()),
      std::make_shared<SetServerSslOptionsRequest>(65, sampleServerSslOptions(), true),
      std::make_shared<SetServerSslOptionsResponse>(66, error),
      std::make_shared<ServerSslOptionsChangedEvent>(sampleServerSslOptions()),
      std::make_shared<SmtpServerOptionsRequest>(67),
      std::make_shared<SmtpServerOptionsResponse>(68, ResponseError(), sampleSmtpServerOptions()),
      std::make_shared<SetSmtpServerOptionsRequest>(69, sampleSmtpServerOptions()),
      std::make_shared<SetSmtpServerOptionsResponse>(70, error),
      std::make_shared<SmtpServerOptionsChangedEvent>(sampleSmtpServerOptions()),
      std::make_shared<SendTestEmailRequest>(71, QStringLiteral("ann@example.com, bob@example.com")),
      std::make_shared<SendTestEmailResponse>(72, QStringLiteral("535 Authentication failed")),
      std::make_shared<SetPushNotificationEncryptionKeyRequest>(73, AdminSecrets::pushEncryptionKey()),
      std::make_shared<SetPushNotificationEncryptionKeyResponse>(74, error),
      std::make_shared<PushNotificationOptionsRequest>(75),
      std::make_shared<PushNotificationOptionsResponse>(76, ResponseError(), pushOn),
      std::make_shared<SetPushNotificationOptionsRequest>(77, pushOn),
      std::make_shared<SetPushNotificationOptionsResponse>(78, error),
      std::make_shared<PushNotificationOptionsChangedEvent>(pushOn),
      std::make_shared<TestPushNotificationRequest>(79, TestPushNotificationRequest::AllUsers),
      std::make_shared<TestPushNotificationResponse>(80, error),
      std::make_shared<UserSelfRegistrationOptionsRequest>(81),
      std::make_shared<UserSelfRegistrationOptionsResponse>(82, ResponseError(), registrationOpen),
      std::make_shared<SetUserSelfRegistrationOptionsRequest>(83, registrationOpen),
      std::make_shared<SetUserSelfRegistrationOptionsResponse>(84, error),
      std::make_shared<UserSelfRegistrationOptionsChangedEvent>(registrationOpen),
  };
}

}  // namespace protocol_test
