/*
 * Carries a set of user self-registration options to and from an argument list: toArgs writes the
 * request id and then the options as one byte array, and fromArgs reads them back in that order. A
 * list that cannot be read is logged and gives the default-constructed request. toString builds a
 * text form from the id and the options.
 */
#include "protocol/SetUserSelfRegistrationOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetUserSelfRegistrationOptionsRequest::SetUserSelfRegistrationOptionsRequest()
    : Request(NetworkMessageType::SetUserSelfRegistrationOptionsRequest) {}

SetUserSelfRegistrationOptionsRequest::SetUserSelfRegistrationOptionsRequest(
    int requestId, const UserSelfRegistrationOptions& userSelfRegistrationOptions)
    : Request(NetworkMessageType::SetUserSelfRegistrationOptionsRequest, requestId),
      m_userSelfRegistrationOptions(userSelfRegistrationOptions) {}

// The order is a contract with fromArgs, which reads by position, so a change to the elements has
// to be made in both methods together.
ArgList SetUserSelfRegistrationOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_userSelfRegistrationOptions.toByteArray());
  return args;
}

SetUserSelfRegistrationOptionsRequest SetUserSelfRegistrationOptionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray userSelfRegistrationOptionsBytes = reader.nextByteArray();
  // One check covers both reads, so neither value is used before it passes.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserSelfRegistrationOptionsRequest();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SetUserSelfRegistrationOptionsRequest(
      requestId, UserSelfRegistrationOptions::fromByteArray(userSelfRegistrationOptionsBytes));
}

QString SetUserSelfRegistrationOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserSelfRegistrationOptionsRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userSelfRegistrationOptions.toString()"), m_userSelfRegistrationOptions.toString());
  return helper.toString();
}
