#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/GlobalPermissions.h"

// The server's new basic global permissions (rights outside any room), after an administrator changed them.
// Its text is the set alone, for a null event too.
class BasicGlobalPermissionsChangedEvent : public NetworkMessage {
 public:
  BasicGlobalPermissionsChangedEvent();
  explicit BasicGlobalPermissionsChangedEvent(const GlobalPermissions& basicGlobalPermissions);

  const GlobalPermissions& basicGlobalPermissions() const { return m_basicGlobalPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the event null.
  static BasicGlobalPermissionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  GlobalPermissions m_basicGlobalPermissions;
};
