#include "app/main_widget/impl/DatabaseKey.h"

#include "config/Profile.h"
#include "core/prime/ToStringHelper.h"
#include "view_util/LoginConfig.h"

namespace main_widget_impl {

DatabaseKey::DatabaseKey(const QString& profileName, const QString& userName, const QString& queldaServerHost,
                         quint64 queldaServerPort)
    : m_profileName(profileName),
      m_userName(userName),
      m_queldaServerHost(queldaServerHost),
      m_queldaServerPort(queldaServerPort) {}

DatabaseKey DatabaseKey::fromProfile(Profile* profile) {
  const LoginConfig& login = LoginConfig::getFrom(profile);
  return DatabaseKey(profile ? profile->profileName() : QString(), login.userName(), login.queldaServerHost(),
                     login.queldaServerPort());
}

QString DatabaseKey::toDatabaseDirName() const {
  return m_profileName + QLatin1Char('_') + m_userName + QLatin1Char('@') + m_queldaServerHost + QLatin1Char('_') +
         QString::number(m_queldaServerPort);
}

QString DatabaseKey::toString() const {
  ToStringHelper helper(QStringLiteral("DatabaseKey"));
  helper.append(QStringLiteral("m_profileName"), m_profileName);
  helper.append(QStringLiteral("m_userName"), m_userName);
  helper.append(QStringLiteral("m_queldaServerHost"), m_queldaServerHost);
  helper.append(QStringLiteral("m_queldaServerPort"), QString::number(m_queldaServerPort));
  return helper.toString();
}

}  // namespace main_widget_impl
