#pragma once

#include "protocol/Response.h"

#include "model_types/UserIntercomSummary.h"

#include <QList>

// The intercom routes of all users, in the server's order. It carries no error on the wire: the
// summaries follow the request id directly, five arguments each, up to the end of the list.
class UserIntercomSummariesResponse : public Response {
 public:
  UserIntercomSummariesResponse();
  UserIntercomSummariesResponse(int requestId, const QList<UserIntercomSummary>& userIntercomSummaries);

  const QList<UserIntercomSummary>& userIntercomSummaries() const { return m_userIntercomSummaries; }

  ArgList toArgs() const override;
  // A trailing summary that is incomplete or mistyped makes the whole response null.
  static UserIntercomSummariesResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QList<UserIntercomSummary> m_userIntercomSummaries;
};
