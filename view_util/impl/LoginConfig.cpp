#include "view_util/LoginConfig.h"

#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PasswordInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "core/misc/PasswordEncryptor.h"
#include "network/UserLoginSettings.h"
#include "view_util/SettingsFilePasswords.h"

namespace {
const QString kChatServerHostKey = QStringLiteral("m_chatServerHost");
const QString kChatServerPortKey = QStringLiteral("m_chatServerPort");
const QString kUserNameKey = QStringLiteral("m_userName");
const QString kAutoLoginKey = QStringLiteral("m_isAutoLoginEnabled");
}  // namespace

const QString LoginConfig::ClassName = QStringLiteral("LoginConfig");
const QString LoginConfig::PasswordKey = QStringLiteral("m_password");

LoginConfig::LoginConfig() : ConfigSectionBase(QStringLiteral("login")) { fromOpts(Opts()); }

Opts LoginConfig::toOpts() const {
  Opts opts;
  opts.putString(kChatServerHostKey, m_chatServerHost);
  opts.putUInt16(kChatServerPortKey, m_chatServerPort);
  opts.putString(kUserNameKey, m_userName);
  opts.putBool(kAutoLoginKey, m_isAutoLoginEnabled);
  if (SettingsFilePasswords::isWritten(m_password, m_passwordKeptBySecretStore))
    opts.putString(PasswordKey, PasswordEncryptor::encryptPassword(m_password));
  return opts;
}

void LoginConfig::fromOpts(const Opts& opts) {
  m_chatServerHost = opts.getString(kChatServerHostKey, QString());
  m_chatServerPort = opts.getUInt16(kChatServerPortKey, 0);
  m_userName = opts.getString(kUserNameKey, QString()).trimmed();
  QString scrambled;
  if (opts.getString(PasswordKey, &scrambled)) {
    m_password = PasswordEncryptor::decryptPassword(scrambled.trimmed()).trimmed();
  }
  m_isAutoLoginEnabled = opts.getBool(kAutoLoginKey, true);
}

bool LoginConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const LoginConfig&>(other);
}

QStringList LoginConfig::secretKeys() const { return {PasswordKey}; }

bool LoginConfig::operator==(const LoginConfig& other) const {
  return isSameHostPortUserName(other) && m_password == other.m_password &&
         m_isAutoLoginEnabled == other.m_isAutoLoginEnabled;
}

bool LoginConfig::isValidForLogin() const {
  return hasValidServerAndUserName() &&
         PasswordInputValidator(PasswordInputValidator::ExistingPassword).validate(m_password).isValid();
}

bool LoginConfig::hasValidServerAndUserName() const {
  return HostNameInputValidator().validate(m_chatServerHost).isValid() &&
         PortNumberInputValidator().validate(QString::number(m_chatServerPort)).isValid() &&
         UserNameInputValidator().validate(m_userName).isValid();
}

bool LoginConfig::isSameHostPortUserName(const LoginConfig& other) const {
  return m_chatServerHost == other.m_chatServerHost && m_chatServerPort == other.m_chatServerPort &&
         m_userName == other.m_userName;
}

UserLoginSettings LoginConfig::userLoginSettings() const {
  return UserLoginSettings(m_chatServerHost, m_chatServerPort, m_userName, m_password);
}
