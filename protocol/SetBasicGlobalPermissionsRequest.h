#pragma once

#include "protocol/Request.h"

#include "model_types/GlobalPermissions.h"

// Replaces the whole basic set of global permissions (rights outside any room) (an administrator's edit);
// every client learns the new set from BasicGlobalPermissionsChangedEvent.
class SetBasicGlobalPermissionsRequest : public Request {
 public:
  SetBasicGlobalPermissionsRequest();
  SetBasicGlobalPermissionsRequest(int requestId, const GlobalPermissions& basicGlobalPermissions);

  const GlobalPermissions& basicGlobalPermissions() const { return m_basicGlobalPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the request null.
  static SetBasicGlobalPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  GlobalPermissions m_basicGlobalPermissions;
};
