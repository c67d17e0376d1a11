#pragma once

#include "protocol/Request.h"

#include "model_types/QueldaVideoFrame.h"

// One encoded packet of this user's camera, sent without a watcher; the server relays it to the
// users who watch this user's camera.
class TransmitVideoFrameRequest : public Request {
 public:
  TransmitVideoFrameRequest();
  TransmitVideoFrameRequest(int requestId, const QueldaVideoFrame& videoFrame);

  const QueldaVideoFrame& videoFrame() const { return m_videoFrame; }

  ArgList toArgs() const override;
  // Frame bytes that are not a video frame record make the whole request null.
  static TransmitVideoFrameRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QueldaVideoFrame m_videoFrame;
};
