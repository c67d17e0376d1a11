#pragma once
// The directory server (LDAP) that authenticates users and from which their profiles are
// synchronised. The service account's password is a secret: the debug text leaves it out.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "core/misc/HostPort.h"
#include "model_types/DirectoryFieldMapping.h"

class DirectoryServerOptions {
 public:
  // The null record.
  DirectoryServerOptions() = default;
  DirectoryServerOptions(bool isDirectoryServerEnabled, const HostPort& hostPort, bool isSslEnabled,
                         const QString& adminDn, const QString& adminPassword, const QString& baseDnForUserAuth,
                         const QString& attrNameForUserAuth, bool isUserSyncEnabled,
                         qint64 userSyncIntervalInMillis, const DirectoryFieldMapping& fieldMapping);

  bool isNull() const { return m_isNull; }
  bool isDirectoryServerEnabled() const { return m_isDirectoryServerEnabled; }
  const HostPort& hostPort() const { return m_hostPort; }
  bool isSslEnabled() const { return m_isSslEnabled; }
  // Distinguished name of the service account through which the server reaches the directory.
  const QString& adminDn() const { return m_adminDn; }
  const QString& adminPassword() const { return m_adminPassword; }
  // The catalog in which users are searched, and the attribute that identifies a user there.
  const QString& baseDnForUserAuth() const { return m_baseDnForUserAuth; }
  const QString& attrNameForUserAuth() const { return m_attrNameForUserAuth; }
  bool isUserSyncEnabled() const { return m_isUserSyncEnabled; }
  qint64 userSyncIntervalInMillis() const { return m_userSyncIntervalInMillis; }
  const DirectoryFieldMapping& fieldMapping() const { return m_fieldMapping; }

  // What applies while the server stores no options of its own: off, TLS on port 636, hourly sync.
  static const DirectoryServerOptions& defaultValue();

  // A positional argument list; the null record is written as empty bytes.
  QByteArray toByteArray() const;
  // Empty bytes give the null record silently; unreadable bytes are logged and give it too.
  static DirectoryServerOptions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const DirectoryServerOptions& other) const;
  bool operator!=(const DirectoryServerOptions& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  bool m_isDirectoryServerEnabled = false;
  HostPort m_hostPort;
  bool m_isSslEnabled = false;
  QString m_adminDn;
  QString m_adminPassword;
  QString m_baseDnForUserAuth;
  QString m_attrNameForUserAuth;
  bool m_isUserSyncEnabled = false;
  qint64 m_userSyncIntervalInMillis = 0;
  DirectoryFieldMapping m_fieldMapping;
};
