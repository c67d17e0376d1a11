#pragma once

#include "protocol/NetworkMessage.h"

#include "core/prime/FlatSet.h"

// The complete set of users who may now control the allower's shared screen in a room. Note the
// wire order: the allower comes before the room.
class RemoteControlEnabledEvent : public NetworkMessage {
 public:
  // Allower and room -1, nobody.
  RemoteControlEnabledEvent();
  RemoteControlEnabledEvent(long long allowerUserId, long long roomId, const FlatSet<long long>& enabledUserIds);

  long long allowerUserId() const { return m_allowerUserId; }
  long long roomId() const { return m_roomId; }
  const FlatSet<long long>& enabledUserIds() const { return m_enabledUserIds; }

  ArgList toArgs() const override;
  // Logs the reader's own error text, not "Wrong args:", when the list does not read.
  static RemoteControlEnabledEvent fromArgs(const ArgList& args);
  // Always lists isNull(), so even the null event shows its fields.
  QString toString() const override;

 private:
  long long m_allowerUserId = -1;
  long long m_roomId = -1;
  FlatSet<long long> m_enabledUserIds;
};
