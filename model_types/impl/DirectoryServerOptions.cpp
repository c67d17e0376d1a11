#include "model_types/DirectoryServerOptions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

namespace {
constexpr unsigned short kLdapsPort = 636;
constexpr qint64 kOneHourInMillis = 3600000;
}  // namespace

DirectoryServerOptions::DirectoryServerOptions(bool isDirectoryServerEnabled, const HostPort& hostPort,
                                               bool isSslEnabled, const QString& adminDn,
                                               const QString& adminPassword, const QString& baseDnForUserAuth,
                                               const QString& attrNameForUserAuth, bool isUserSyncEnabled,
                                               qint64 userSyncIntervalInMillis,
                                               const DirectoryFieldMapping& fieldMapping)
    : m_isNull(false),
      m_isDirectoryServerEnabled(isDirectoryServerEnabled),
      m_hostPort(hostPort),
      m_isSslEnabled(isSslEnabled),
      m_adminDn(adminDn),
      m_adminPassword(adminPassword),
      m_baseDnForUserAuth(baseDnForUserAuth),
      m_attrNameForUserAuth(attrNameForUserAuth),
      m_isUserSyncEnabled(isUserSyncEnabled),
      m_userSyncIntervalInMillis(userSyncIntervalInMillis),
      m_fieldMapping(fieldMapping) {}

const DirectoryServerOptions& DirectoryServerOptions::defaultValue() {
  static const DirectoryServerOptions options(false, HostPort(QString(), kLdapsPort), true, QString(), QString(),
                                              QString(), QString(), true, kOneHourInMillis,
                                              DirectoryFieldMapping::defaultValue());
  return options;
}

QByteArray DirectoryServerOptions::toByteArray() const {
  if (m_isNull)
    return QByteArray();
  ArgList args;
  args.appendBool(m_isDirectoryServerEnabled);
  args.appendString(m_hostPort.host());
  args.appendUInt16(m_hostPort.port());
  args.appendBool(m_isSslEnabled);
  args.appendString(m_adminDn);
  args.appendString(m_adminPassword);
  args.appendString(m_baseDnForUserAuth);
  args.appendString(m_attrNameForUserAuth);
  args.appendBool(m_isUserSyncEnabled);
  args.appendInt64(m_userSyncIntervalInMillis);
  args.appendByteArray(m_fieldMapping.toByteArray());
  return args.data();
}

DirectoryServerOptions DirectoryServerOptions::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return DirectoryServerOptions();
  ArgReader reader(bytes);
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return DirectoryServerOptions();
  }
  const bool isDirectoryServerEnabled = reader.nextBool();
  const QString host = reader.nextString();
  const unsigned short port = reader.nextUInt16();
  const bool isSslEnabled = reader.nextBool();
  const QString adminDn = reader.nextString();
  const QString adminPassword = reader.nextString();
  const QString baseDnForUserAuth = reader.nextString();
  const QString attrNameForUserAuth = reader.nextString();
  const bool isUserSyncEnabled = reader.nextBool();
  const qint64 userSyncIntervalInMillis = reader.nextInt64();
  const QByteArray fieldMappingBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return DirectoryServerOptions();
  }
  // A damaged mapping is logged by its reader and falls back to no attributes; the connection
  // settings around it stay usable.
  return DirectoryServerOptions(isDirectoryServerEnabled, HostPort(host, port), isSslEnabled, adminDn,
                                adminPassword, baseDnForUserAuth, attrNameForUserAuth, isUserSyncEnabled,
                                userSyncIntervalInMillis, DirectoryFieldMapping::fromByteArray(fieldMappingBytes));
}

QString DirectoryServerOptions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_isDirectoryServerEnabled"), m_isDirectoryServerEnabled);
  helper.append(QStringLiteral("m_hostPort.toString()"), m_hostPort.toString());
  helper.append(QStringLiteral("m_isSslEnabled"), m_isSslEnabled);
  helper.append(QStringLiteral("m_adminDn"), m_adminDn);
  helper.append(QStringLiteral("m_baseDnForUserAuth"), m_baseDnForUserAuth);
  helper.append(QStringLiteral("m_attrNameForUserAuth"), m_attrNameForUserAuth);
  helper.append(QStringLiteral("m_isUserSyncEnabled"), m_isUserSyncEnabled);
  helper.append(QStringLiteral("m_userSyncIntervalInMillis"), m_userSyncIntervalInMillis);
  helper.append(QStringLiteral("m_fieldMapping.toString()"), m_fieldMapping.toString());
  return helper.toString();
}

bool DirectoryServerOptions::operator==(const DirectoryServerOptions& other) const {
  return m_isNull == other.m_isNull && m_isDirectoryServerEnabled == other.m_isDirectoryServerEnabled &&
         m_hostPort == other.m_hostPort && m_isSslEnabled == other.m_isSslEnabled && m_adminDn == other.m_adminDn &&
         m_adminPassword == other.m_adminPassword && m_baseDnForUserAuth == other.m_baseDnForUserAuth &&
         m_attrNameForUserAuth == other.m_attrNameForUserAuth && m_isUserSyncEnabled == other.m_isUserSyncEnabled &&
         m_userSyncIntervalInMillis == other.m_userSyncIntervalInMillis && m_fieldMapping == other.m_fieldMapping;
}
