#pragma once
// Non-null messages of every permission, server health, crash report, web API token and server
// option class, with every field away from its default and the secrets below inside them, for the
// tests that must hold for every message of these families.
#include "protocol/NetworkMessage.h"

#include "model_types/DirectoryServerOptions.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace protocol_test {

// Values that no debug text or log line may ever show, in any form.
struct AdminSecrets {
  static QString directoryAdminPassword();
  static QString smtpPassword();
  static QString certificatePrivateKey();
  static QString privateKeyPassword();
  static QByteArray webApiAccessToken();
  static QByteArray pushEncryptionKey();
  // The bytes each secret has inside a message's argument list.
  static QList<QByteArray> rawValues();
  // Each secret as text and as the hexadecimal and Base64 forms of its bytes.
  static QStringList forms();
};

GlobalPermissions sampleGlobalPermissions();
RoomPermissions sampleRoomPermissions();
DirectoryServerOptions sampleDirectoryServerOptions();
ServerSslOptions sampleServerSslOptions();
SmtpServerOptions sampleSmtpServerOptions();

std::vector<std::shared_ptr<const NetworkMessage>> adminMessageSamples();

}  // namespace protocol_test
