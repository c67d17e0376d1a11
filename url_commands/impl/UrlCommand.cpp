#include "url_commands/UrlCommand.h"

#include "url_commands/impl/UrlCommandArgs.h"

using url_commands_impl::UrlCommandArgs;

namespace {
const QString kSchemeFormBase = QStringLiteral("quelda://command");
const QString kWebFormBase = QStringLiteral("https://" QUELDA_URL_COMMAND_WEB_HOST "/redirect-to-client");
const QString kSelfRegistrationProfileName = QStringLiteral("self-registration");
}  // namespace

UrlCommand::~UrlCommand() = default;

QUrl UrlCommand::toUrl(bool webForm) const {
  QUrl url(webForm ? kWebFormBase : kSchemeFormBase);
  url.setQuery(toUrlQuery());
  return url;
}

QUrl UrlCommand::withPasswordsMasked(const QUrl& url) {
  if (!url.hasQuery()) return url;
  QUrlQuery query(url);
  url_commands_impl::UrlCommandArgsSerializer::maskPasswords(&query, passwordMask());
  QUrl masked = url;
  masked.setQuery(query);
  return masked;
}

const QString& UrlCommand::passwordMask() {
  static const QString mask(8, QLatin1Char('*'));
  return mask;
}

QSharedPointer<UrlCommand> UrlCommand::fromUrlQuery(const QUrlQuery& query) {
  switch (UrlCommandArgs::fromUrlQuery(query).m_type.value()) {
    case UrlCommandType::Activate:
      return QSharedPointer<UrlCommand>(new ActivateUrlCommand(ActivateUrlCommand::fromUrlQuery(query)));
    case UrlCommandType::Login:
      if (LoginUrlCommand command = LoginUrlCommand::fromUrlQuery(query); !command.isNull()) {
        return QSharedPointer<UrlCommand>(new LoginUrlCommand(command));
      }
      return {};
    case UrlCommandType::SelfRegistration:
      if (SelfRegistrationUrlCommand command = SelfRegistrationUrlCommand::fromUrlQuery(query); !command.isNull()) {
        return QSharedPointer<UrlCommand>(new SelfRegistrationUrlCommand(command));
      }
      return {};
    case UrlCommandType::Undefined:
      break;
  }
  return {};
}

QString UrlCommand::unknownActionOf(const QUrlQuery& query) {
  const QString action = url_commands_impl::UrlCommandArgsSerializer::actionName(query);
  if (action.isNull()) return action;
  for (const UrlCommandType& type : UrlCommandType::all()) {
    if (type != UrlCommandType::Undefined && type.name() == action) return QString();
  }
  return action;
}

QUrlQuery ActivateUrlCommand::toUrlQuery() const {
  UrlCommandArgs args;
  args.m_type = type();
  return args.toUrlQuery();
}

ActivateUrlCommand ActivateUrlCommand::fromUrlQuery(const QUrlQuery& query) {
  return ActivateUrlCommand(UrlCommandArgs::fromUrlQuery(query).m_type != UrlCommandType::Activate);
}

LoginUrlCommand::LoginUrlCommand() : UrlCommand(UrlCommandType::Login, true) {}

LoginUrlCommand::LoginUrlCommand(const UserLoginSettings& userLoginSettings, const ProxySettings& proxySettings,
                                 const QString& profileName, qint64 roomIdToOpen,
                                 const IntercomSettings& intercomSettings)
    : UrlCommand(UrlCommandType::Login, false),
      m_userLoginSettings(userLoginSettings),
      m_proxySettings(proxySettings),
      m_profileName(profileName),
      m_roomIdToOpen(roomIdToOpen),
      m_intercomSettings(intercomSettings) {}

QUrlQuery LoginUrlCommand::toUrlQuery() const {
  UrlCommandArgs args;
  args.m_type = type();
  args.m_userLoginSettings = m_userLoginSettings;
  args.m_proxySettings = m_proxySettings;
  args.m_profileName = m_profileName;
  args.m_roomIdToOpen = m_roomIdToOpen;
  args.m_intercomSettings = m_intercomSettings;
  return args.toUrlQuery();
}

LoginUrlCommand LoginUrlCommand::fromUrlQuery(const QUrlQuery& query) {
  const UrlCommandArgs args = UrlCommandArgs::fromUrlQuery(query);
  const UserLoginSettings& login = args.m_userLoginSettings;
  // An empty password is allowed; a missing one (or a bare key) is not.
  if (args.m_type != UrlCommandType::Login || login.isNull() || login.userName().isNull() ||
      login.password().isNull()) {
    return LoginUrlCommand();
  }
  return LoginUrlCommand(login, args.m_proxySettings, args.m_profileName, args.m_roomIdToOpen,
                         args.m_intercomSettings);
}

SelfRegistrationUrlCommand::SelfRegistrationUrlCommand() : UrlCommand(UrlCommandType::SelfRegistration, true) {}

SelfRegistrationUrlCommand::SelfRegistrationUrlCommand(const UserLoginSettings& userLoginSettings,
                                                       const ProxySettings& proxySettings,
                                                       const QString& profileName)
    : UrlCommand(UrlCommandType::SelfRegistration, false),
      m_userLoginSettings(userLoginSettings),
      m_proxySettings(proxySettings),
      m_profileName(profileName) {}

QUrlQuery SelfRegistrationUrlCommand::toUrlQuery() const {
  UrlCommandArgs args;
  args.m_type = type();
  args.m_userLoginSettings = m_userLoginSettings;
  args.m_proxySettings = m_proxySettings;
  args.m_profileName = m_profileName;
  return args.toUrlQuery();
}

SelfRegistrationUrlCommand SelfRegistrationUrlCommand::fromUrlQuery(const QUrlQuery& query) {
  const UrlCommandArgs args = UrlCommandArgs::fromUrlQuery(query);
  if (args.m_type != UrlCommandType::SelfRegistration || args.m_userLoginSettings.isNull()) {
    return SelfRegistrationUrlCommand();
  }
  const QString profileName = args.m_profileName.isEmpty() ? kSelfRegistrationProfileName : args.m_profileName;
  return SelfRegistrationUrlCommand(args.m_userLoginSettings, args.m_proxySettings, profileName);
}
