#pragma once
// A command carried by a link of the product's scheme: bring the client to the front (Activate),
// log in to a server, optionally through a proxy, then open a room with its intercom (Login), or
// start self-registration on a server (SelfRegistration). All links share one query format.
//
// Reading a link only makes a command: it acts on nothing and logs none of the query's values
// (but an unknown action's name). Whoever runs a Login or SelfRegistration command asks the user
// first, since a link can come from anyone.
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "network/ProxySettings.h"
#include "network/UserLoginSettings.h"
#include "url_commands/IntercomSettings.h"
#include "url_commands/UrlCommandType.h"

class UrlCommand {
 public:
  virtual ~UrlCommand();

  virtual QUrlQuery toUrlQuery() const = 0;

  UrlCommandType type() const { return m_type; }
  // A command that a query did not yield, or a default-constructed Login or SelfRegistration one.
  bool isNull() const { return m_isNull; }

  // "quelda://command?<query>", or with webForm the product's web page that leads to the client
  // ("https://<web site>/redirect-to-client?<query>").
  QUrl toUrl(bool webForm) const;

  // The command the query holds, or null.
  static QSharedPointer<UrlCommand> fromUrlQuery(const QUrlQuery& query);
  // The "action" of a query that names none of the three commands ("undefined" and a name in
  // another case included), as written; null when the query has no action or names a command.
  // Logs nothing.
  static QString unknownActionOf(const QUrlQuery& query);

  // The link as it may be shown to the user: every non-empty value of the password keys (the
  // login's and the proxy's) replaced by a mask of fixed length, whatever the link's scheme.
  static QUrl withPasswordsMasked(const QUrl& url);
  static const QString& passwordMask();

 protected:
  UrlCommand(UrlCommandType type, bool isNull) : m_type(type), m_isNull(isNull) {}

 private:
  UrlCommandType m_type;
  bool m_isNull;
};

class ActivateUrlCommand : public UrlCommand {
 public:
  explicit ActivateUrlCommand(bool isNull = false) : UrlCommand(UrlCommandType::Activate, isNull) {}

  QUrlQuery toUrlQuery() const override;
  static ActivateUrlCommand fromUrlQuery(const QUrlQuery& query);
};

class LoginUrlCommand : public UrlCommand {
 public:
  // The null command.
  LoginUrlCommand();
  LoginUrlCommand(const UserLoginSettings& userLoginSettings, const ProxySettings& proxySettings,
                  const QString& profileName, qint64 roomIdToOpen, const IntercomSettings& intercomSettings);

  const UserLoginSettings& userLoginSettings() const { return m_userLoginSettings; }
  const ProxySettings& proxySettings() const { return m_proxySettings; }
  // Null when the link names no profile.
  const QString& profileName() const { return m_profileName; }
  // -1 for none.
  qint64 roomIdToOpen() const { return m_roomIdToOpen; }
  const IntercomSettings& intercomSettings() const { return m_intercomSettings; }

  QUrlQuery toUrlQuery() const override;
  // Needs the server's host and a valid port, and the user name and password keys with a value
  // (which may be empty); a proxy with an invalid port is left out.
  static LoginUrlCommand fromUrlQuery(const QUrlQuery& query);

 private:
  UserLoginSettings m_userLoginSettings;
  ProxySettings m_proxySettings;
  QString m_profileName;
  qint64 m_roomIdToOpen = -1;
  IntercomSettings m_intercomSettings;
};

class SelfRegistrationUrlCommand : public UrlCommand {
 public:
  // The null command.
  SelfRegistrationUrlCommand();
  SelfRegistrationUrlCommand(const UserLoginSettings& userLoginSettings, const ProxySettings& proxySettings,
                             const QString& profileName);

  const UserLoginSettings& userLoginSettings() const { return m_userLoginSettings; }
  const ProxySettings& proxySettings() const { return m_proxySettings; }
  const QString& profileName() const { return m_profileName; }

  QUrlQuery toUrlQuery() const override;
  // Needs the server's host and a valid port; the profile is "self-registration" unless named.
  static SelfRegistrationUrlCommand fromUrlQuery(const QUrlQuery& query);

 private:
  UserLoginSettings m_userLoginSettings;
  ProxySettings m_proxySettings;
  QString m_profileName;
};
