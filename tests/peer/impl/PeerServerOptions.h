#pragma once
// The server's option groups that administrators edit: each is stored here, read and replaced
// only by an active administrator (anyone else gets a ClientError), and every replacement is
// announced to the connections of administrators.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include "model_types/DirectoryServerOptions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "protocol/ServerHealthResponse.h"

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerReplies;

class PeerServerOptions {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Broadcast = std::function<void(const NetworkMessage& message)>;

  // toAdmins sends a message to the connection of every administrator.
  PeerServerOptions(PeerStore* store, PeerReplies* replies, Broadcast toAdmins)
      : m_store(store), m_replies(replies), m_toAdmins(std::move(toAdmins)) {}

  QList<std::pair<short, Handler>> handlers();

  const DirectoryServerOptions& directoryServerOptions() const { return m_directory; }
  // As another administrator would: stored and announced.
  void setDirectoryServerOptions(const DirectoryServerOptions& options);
  const ServerSslOptions& serverSslOptions() const { return m_ssl; }
  void setServerSslOptions(const ServerSslOptions& options);
  const PushNotificationOptions& pushNotificationOptions() const { return m_push; }
  void setPushNotificationOptions(const PushNotificationOptions& options);
  const SmtpServerOptions& smtpServerOptions() const { return m_smtp; }
  void setSmtpServerOptions(const SmtpServerOptions& options);
  const UserSelfRegistrationOptions& userSelfRegistrationOptions() const { return m_selfRegistration; }
  void setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& options);
  // The figures of the next health answers; their request id is the asker's.
  void setServerHealth(const ServerHealthResponse& figures) { m_health = figures; }
  void setServerCrashReports(const QStringList& reports) { m_crashReports = reports; }
  const QStringList& serverCrashReports() const { return m_crashReports; }
  // The error text of the next test e-mails; empty: they are sent.
  void setTestEmailErrorText(const QString& errorText) { m_testEmailErrorText = errorText; }

 private:
  bool isActiveAdmin(qint64 userId) const;
  void directoryServerOptions(PeerLink& link, const NetworkMessage& message);
  void setDirectoryServerOptions(PeerLink& link, const NetworkMessage& message);
  void serverSslOptions(PeerLink& link, const NetworkMessage& message);
  void setServerSslOptions(PeerLink& link, const NetworkMessage& message);
  void pushNotificationOptions(PeerLink& link, const NetworkMessage& message);
  void setPushNotificationOptions(PeerLink& link, const NetworkMessage& message);
  // Only answered: the received requests are the record of what was asked.
  void testPushNotification(PeerLink& link, const NetworkMessage& message);
  void sendTestEmail(PeerLink& link, const NetworkMessage& message);
  void smtpServerOptions(PeerLink& link, const NetworkMessage& message);
  void setSmtpServerOptions(PeerLink& link, const NetworkMessage& message);
  void userSelfRegistrationOptions(PeerLink& link, const NetworkMessage& message);
  // The answer carries no error: someone who is not an administrator gets empty figures.
  void serverHealth(PeerLink& link, const NetworkMessage& message);
  void serverCrashReports(PeerLink& link, const NetworkMessage& message);
  void deleteServerCrashReports(PeerLink& link, const NetworkMessage& message);
  // Only answered: the received requests are the record of what was asked.
  void simulateServerCrash(PeerLink& link, const NetworkMessage& message);
  void setUserSelfRegistrationOptions(PeerLink& link, const NetworkMessage& message);

  PeerStore* m_store;
  PeerReplies* m_replies;
  Broadcast m_toAdmins;
  DirectoryServerOptions m_directory = DirectoryServerOptions::defaultValue();
  ServerSslOptions m_ssl = ServerSslOptions::defaultValue();
  PushNotificationOptions m_push = PushNotificationOptions::defaultValue();
  QString m_testEmailErrorText;
  ServerHealthResponse m_health;
  QStringList m_crashReports;
  SmtpServerOptions m_smtp = SmtpServerOptions::defaultValue();
  UserSelfRegistrationOptions m_selfRegistration = UserSelfRegistrationOptions::defaultValue();
};

}  // namespace peer_impl
