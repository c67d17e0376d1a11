#pragma once

#include "protocol/Request.h"

// A viewer asks the publisher of a shared screen to make its next frame a key frame.
class KeyFrameForScreenSharingRequiredRequest : public Request {
 public:
  // Room and publisher -1.
  KeyFrameForScreenSharingRequiredRequest();
  KeyFrameForScreenSharingRequiredRequest(int requestId, long long roomId, long long screenPublisherUserId);

  long long roomId() const { return m_roomId; }
  long long screenPublisherUserId() const { return m_screenPublisherUserId; }

  ArgList toArgs() const override;
  static KeyFrameForScreenSharingRequiredRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = -1;
  long long m_screenPublisherUserId = -1;
};
