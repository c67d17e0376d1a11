#pragma once

#include "protocol/Request.h"

// Tells the server that the user has become idle, or is active again.
class SetIdleStateRequest : public Request {
 public:
  SetIdleStateRequest();
  SetIdleStateRequest(int requestId, bool isIdleState);

  bool isIdleState() const { return m_isIdleState; }

  ArgList toArgs() const override;
  static SetIdleStateRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  bool m_isIdleState = false;
};
