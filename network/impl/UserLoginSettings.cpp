/*
 * Holds the data of one login and gives a text form of it; this constructor marks the object as
 * not null even when the strings are empty.
 */
#include "network/UserLoginSettings.h"

#include "core/prime/ToStringHelper.h"

UserLoginSettings::UserLoginSettings(const QString& queldaServerHost, quint16 queldaServerPort,
                                     const QString& userName, const QString& password)
    : m_isNull(false),
      m_queldaServerHost(queldaServerHost),
      m_queldaServerPort(queldaServerPort),
      m_userName(userName),
      m_password(password) {}

// Leaves the password out, so that it does not reach a log with the text.
QString UserLoginSettings::toString() const {
  ToStringHelper helper(QStringLiteral("UserLoginSettings"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_queldaServerHost"), m_queldaServerHost);
  helper.append(QStringLiteral("m_queldaServerPort"), m_queldaServerPort);
  helper.append(QStringLiteral("m_userName"), m_userName);
  return helper.toString();
}
