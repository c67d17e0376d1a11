#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/SvcVideoFrame.h"

// One scalable camera frame of another user, relayed by the server under an event id that the
// receiver echoes in SvcVideoFrameEventConfirmationCommand.
class SvcVideoFrameEvent : public NetworkMessage {
 public:
  SvcVideoFrameEvent();
  SvcVideoFrameEvent(long long svcVideoFrameEventId, long long senderUserId, const SvcVideoFrame& svcVideoFrame);

  long long svcVideoFrameEventId() const { return m_svcVideoFrameEventId; }
  long long senderUserId() const { return m_senderUserId; }
  const SvcVideoFrame& svcVideoFrame() const { return m_svcVideoFrame; }

  ArgList toArgs() const override;
  // Frame bytes that are not an SVC frame record make the whole event null.
  static SvcVideoFrameEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_svcVideoFrameEventId = 0;
  long long m_senderUserId = 0;
  SvcVideoFrame m_svcVideoFrame;
};
