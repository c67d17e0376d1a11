#pragma once

#include "protocol/Request.h"

#include "model_types/SvcVideoFrame.h"

// One scalable frame of this user's camera from the older streamer; the server answers each with
// its own clock, by which the streamer paces itself.
class TransmitSvcVideoFrameRequest : public Request {
 public:
  TransmitSvcVideoFrameRequest();
  TransmitSvcVideoFrameRequest(int requestId, const SvcVideoFrame& svcVideoFrame);

  const SvcVideoFrame& svcVideoFrame() const { return m_svcVideoFrame; }

  ArgList toArgs() const override;
  // Frame bytes that are not an SVC frame record make the whole request null.
  static TransmitSvcVideoFrameRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  SvcVideoFrame m_svcVideoFrame;
};
