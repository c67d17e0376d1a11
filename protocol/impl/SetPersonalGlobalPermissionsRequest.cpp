/*
 * Carries the personal global permissions to be set for one user. The permission set is packed
 * into a byte array between toArgs and fromArgs. Bytes that do not decode make the whole request
 * fail, so a permission change is not passed on with a set that was only partly understood.
 */
#include "protocol/SetPersonalGlobalPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPersonalGlobalPermissionsRequest::SetPersonalGlobalPermissionsRequest()
    : Request(NetworkMessageType::SetPersonalGlobalPermissionsRequest) {}

SetPersonalGlobalPermissionsRequest::SetPersonalGlobalPermissionsRequest(
    int requestId, long long userId, const GlobalPermissions& personalGlobalPermissions)
    : Request(NetworkMessageType::SetPersonalGlobalPermissionsRequest, requestId),
      m_userId(userId),
      m_personalGlobalPermissions(personalGlobalPermissions) {}

ArgList SetPersonalGlobalPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendByteArray(m_personalGlobalPermissions.toByteArray());
  return args;
}

SetPersonalGlobalPermissionsRequest SetPersonalGlobalPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long userId = reader.nextInt64();
  const QByteArray personalGlobalPermissionsBytes = reader.nextByteArray();
  GlobalPermissions personalGlobalPermissions;
  // The order of the two tests matters: the bytes are decoded only after the reader reports no
  // error. fromByteArray signals success by its return value and delivers the set through the
  // pointer, so the local object may be used only past this branch.
  if (reader.hasError() ||
      !GlobalPermissions::fromByteArray(personalGlobalPermissionsBytes, &personalGlobalPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPersonalGlobalPermissionsRequest();
  }
  return SetPersonalGlobalPermissionsRequest(requestId, userId, personalGlobalPermissions);
}

QString SetPersonalGlobalPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetPersonalGlobalPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_personalGlobalPermissions.toString()"), m_personalGlobalPermissions.toString());
  return helper.toString();
}
