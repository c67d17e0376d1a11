#pragma once
// Everything one link's query can carry; each command copies its own part in and out.
#include <QString>
#include <QUrlQuery>

#include "network/ProxySettings.h"
#include "network/UserLoginSettings.h"
#include "url_commands/IntercomSettings.h"
#include "url_commands/UrlCommandType.h"

namespace url_commands_impl {

class UrlCommandArgs {
 public:
  UrlCommandType m_type = UrlCommandType::Undefined;
  UserLoginSettings m_userLoginSettings;
  ProxySettings m_proxySettings;
  QString m_profileName;
  qint64 m_roomIdToOpen = -1;
  IntercomSettings m_intercomSettings;

  QUrlQuery toUrlQuery() const;
  static UrlCommandArgs fromUrlQuery(const QUrlQuery& query);
};

// The one definition of the query format.
class UrlCommandArgsSerializer {
 public:
  UrlCommandArgsSerializer() = delete;

  static QUrlQuery toUrlQuery(const UrlCommandArgs& args);
  static UrlCommandArgs fromUrlQuery(const QUrlQuery& query);
  // The value of "action" as written, decoded; null when the query has no "action" key and empty
  // for a bare one.
  static QString actionName(const QUrlQuery& query);
  // Replaces every non-empty value of the password keys by the mask; the other items stay as written.
  static void maskPasswords(QUrlQuery* query, const QString& mask);
};

}  // namespace url_commands_impl
