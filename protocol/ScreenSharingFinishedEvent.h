#pragma once

#include "protocol/NetworkMessage.h"

// A user stopped sharing its screen in a room; nobody controls that screen any more.
class ScreenSharingFinishedEvent : public NetworkMessage {
 public:
  ScreenSharingFinishedEvent();
  ScreenSharingFinishedEvent(long long roomId, long long screenPublisherUserId);

  long long roomId() const { return m_roomId; }
  long long screenPublisherUserId() const { return m_screenPublisherUserId; }

  ArgList toArgs() const override;
  static ScreenSharingFinishedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_screenPublisherUserId = 0;
};
