#include "protocol/ImportUsersRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

ImportUsersRequest::ImportUsersRequest() : Request(NetworkMessageType::ImportUsersRequest) {}

ImportUsersRequest::ImportUsersRequest(int requestId, const QList<UserToImport>& usersToImport)
    : Request(NetworkMessageType::ImportUsersRequest, requestId), m_usersToImport(usersToImport) {}

ArgList ImportUsersRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(UserToImport::toByteArray(m_usersToImport));
  return args;
}

ImportUsersRequest ImportUsersRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray recordsBytes;
  QList<UserToImport> usersToImport;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &recordsBytes) ||
      !UserToImport::fromByteArray(recordsBytes, &usersToImport)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ImportUsersRequest();
  }
  return ImportUsersRequest(requestId, usersToImport);
}

QString ImportUsersRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ImportUsersRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_usersToImport.size()"), m_usersToImport.size());
  return helper.toString();
}
