#pragma once

#include "protocol/Request.h"

// Gives an account the administrator role, or takes it away.
class SetUserAdminRoleRequest : public Request {
 public:
  SetUserAdminRoleRequest();
  SetUserAdminRoleRequest(int requestId, long long userId, bool isAdmin);

  long long userId() const { return m_userId; }
  bool isAdmin() const { return m_isAdmin; }

  ArgList toArgs() const override;
  static SetUserAdminRoleRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  bool m_isAdmin = false;
};
