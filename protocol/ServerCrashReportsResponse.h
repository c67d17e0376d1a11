#pragma once

#include "protocol/Response.h"

#include <QList>
#include <QString>

// The texts of the server's crash reports. Carries no error element; the debug text counts the
// reports without printing them.
class ServerCrashReportsResponse : public Response {
 public:
  ServerCrashReportsResponse();
  ServerCrashReportsResponse(int requestId, const QList<QString>& crashReports);

  const QList<QString>& crashReports() const { return m_crashReports; }

  ArgList toArgs() const override;
  static ServerCrashReportsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QList<QString> m_crashReports;
};
