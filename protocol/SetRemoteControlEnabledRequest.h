#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// The sharer's complete choice of the viewers who may control its shared screen in a room; an
// empty set withdraws control from everyone.
class SetRemoteControlEnabledRequest : public Request {
 public:
  // Room -1, nobody.
  SetRemoteControlEnabledRequest();
  SetRemoteControlEnabledRequest(int requestId, long long roomId, const FlatSet<long long>& enabledUserIds);

  long long roomId() const { return m_roomId; }
  const FlatSet<long long>& enabledUserIds() const { return m_enabledUserIds; }

  ArgList toArgs() const override;
  static SetRemoteControlEnabledRequest fromArgs(const ArgList& args);
  // Always lists isNull(), so even the null request shows its fields.
  QString toString() const override;

 private:
  long long m_roomId = -1;
  FlatSet<long long> m_enabledUserIds;
};
