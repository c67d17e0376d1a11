#pragma once

#include "protocol/Request.h"

// Asks for the intercom routes of all users.
class UserIntercomSummariesRequest : public Request {
 public:
  UserIntercomSummariesRequest();
  explicit UserIntercomSummariesRequest(int requestId);

  ArgList toArgs() const override;
  static UserIntercomSummariesRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
