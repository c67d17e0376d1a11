/*
 * Carries one room id as a one-way message: it derives from NetworkMessage directly, so it has no
 * request id.
 */
#pragma once

#include "protocol/NetworkMessage.h"

// This client stopped sharing its screen in a room.
class NotifyScreenSharingFinishedCommand : public NetworkMessage {
 public:
  NotifyScreenSharingFinishedCommand();
  // Explicit, so a bare room id never converts silently into a command.
  explicit NotifyScreenSharingFinishedCommand(long long roomId);

  long long roomId() const { return m_roomId; }

  ArgList toArgs() const override;
  static NotifyScreenSharingFinishedCommand fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
};
