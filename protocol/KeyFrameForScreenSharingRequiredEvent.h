#pragma once

#include "protocol/NetworkMessage.h"

// A viewer of the screen this client shares in a room needs a key frame.
class KeyFrameForScreenSharingRequiredEvent : public NetworkMessage {
 public:
  // Room -1.
  KeyFrameForScreenSharingRequiredEvent();
  explicit KeyFrameForScreenSharingRequiredEvent(long long roomId);

  long long roomId() const { return m_roomId; }

  ArgList toArgs() const override;
  static KeyFrameForScreenSharingRequiredEvent fromArgs(const ArgList& args);
  // Always lists isNull(), so even the null event shows its room.
  QString toString() const override;

 private:
  long long m_roomId = -1;
};
