#pragma once

#include "protocol/Request.h"

#include "model_types/GlobalPermissions.h"

// Replaces the whole personal global permission set of one user, the level above the basic
// global set. The new set reaches the clients inside the user's properties with the next
// synchronisation.
class SetPersonalGlobalPermissionsRequest : public Request {
 public:
  SetPersonalGlobalPermissionsRequest();
  SetPersonalGlobalPermissionsRequest(int requestId, long long userId,
                                      const GlobalPermissions& personalGlobalPermissions);

  long long userId() const { return m_userId; }
  const GlobalPermissions& personalGlobalPermissions() const { return m_personalGlobalPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the request null.
  static SetPersonalGlobalPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  GlobalPermissions m_personalGlobalPermissions;
};
