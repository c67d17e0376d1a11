/*
 * Converts a request holding user session settings to an argument list and back, with the request
 * id at index 0 and the serialized settings at index 1. The settings class does its own byte
 * encoding, so these methods fix just the order of the two elements. A failed read is logged and
 * yields the default-constructed request.
 */
#include "protocol/SetUserSessionSettingsRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserSessionSettingsRequest::SetUserSessionSettingsRequest()
    : Request(NetworkMessageType::SetUserSessionSettingsRequest) {}

SetUserSessionSettingsRequest::SetUserSessionSettingsRequest(int requestId,
                                                             const UserSessionSettings& userSessionSettings)
    : Request(NetworkMessageType::SetUserSessionSettingsRequest, requestId),
      m_userSessionSettings(userSessionSettings) {}

ArgList SetUserSessionSettingsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_userSessionSettings.toByteArray());
  return args;
}

SetUserSessionSettingsRequest SetUserSessionSettingsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray settingsBytes;
  // The indices match the append order in toArgs. With || the first getter that fails skips the
  // rest, and the partly filled locals are dropped.
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &settingsBytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserSessionSettingsRequest();
  }
  return SetUserSessionSettingsRequest(requestId, UserSessionSettings::fromByteArray(settingsBytes));
}

QString SetUserSessionSettingsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserSessionSettingsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userSessionSettings.toString()"), m_userSessionSettings.toString());
  return helper.toString();
}
