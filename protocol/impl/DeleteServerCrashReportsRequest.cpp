#include "protocol/DeleteServerCrashReportsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteServerCrashReportsRequest::DeleteServerCrashReportsRequest()
    : Request(NetworkMessageType::DeleteServerCrashReportsRequest) {}

DeleteServerCrashReportsRequest::DeleteServerCrashReportsRequest(int requestId)
    : Request(NetworkMessageType::DeleteServerCrashReportsRequest, requestId) {}

ArgList DeleteServerCrashReportsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

DeleteServerCrashReportsRequest DeleteServerCrashReportsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteServerCrashReportsRequest();
  }
  return DeleteServerCrashReportsRequest(requestId);
}

QString DeleteServerCrashReportsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteServerCrashReportsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
