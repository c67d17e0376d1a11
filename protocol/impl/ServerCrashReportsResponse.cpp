#include "protocol/ServerCrashReportsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ServerCrashReportsResponse::ServerCrashReportsResponse() : Response(NetworkMessageType::ServerCrashReportsResponse) {}

ServerCrashReportsResponse::ServerCrashReportsResponse(int requestId, const QList<QString>& crashReports)
    : Response(NetworkMessageType::ServerCrashReportsResponse, requestId, ResponseError()),
      m_crashReports(crashReports) {}

ArgList ServerCrashReportsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendStringList(m_crashReports);
  return args;
}

ServerCrashReportsResponse ServerCrashReportsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QList<QString> crashReports = reader.nextStringList();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerCrashReportsResponse();
  }
  return ServerCrashReportsResponse(requestId, crashReports);
}

QString ServerCrashReportsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ServerCrashReportsResponse"), Response::toString());
  helper.append(QStringLiteral("error()"), error().toString());
  helper.append(QStringLiteral("m_crashReports.size()"), m_crashReports.size());
  return helper.toString();
}
