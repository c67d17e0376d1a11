#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/QueldaVideoFrame.h"

// One encoded camera packet of another user, relayed by the server. Empty frame bytes read as a
// null frame, which the receiver drops.
class VideoFrameEvent : public NetworkMessage {
 public:
  VideoFrameEvent();
  VideoFrameEvent(long long senderUserId, const QueldaVideoFrame& videoFrame);

  long long senderUserId() const { return m_senderUserId; }
  const QueldaVideoFrame& videoFrame() const { return m_videoFrame; }

  ArgList toArgs() const override;
  // Frame bytes that are not a video frame record make the whole event null.
  static VideoFrameEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_senderUserId = 0;
  QueldaVideoFrame m_videoFrame;
};
