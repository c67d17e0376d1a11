#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// One frame of a screen shared in a room, relayed exactly as its publisher sent it. A viewer
// names a shared screen by the pair (room, publisher).
class ScreenVideoFrameEvent : public NetworkMessage {
 public:
  ScreenVideoFrameEvent();
  ScreenVideoFrameEvent(long long roomId, long long screenPublisherUserId, const QByteArray& screenVideoFrameData);

  long long roomId() const { return m_roomId; }
  long long screenPublisherUserId() const { return m_screenPublisherUserId; }
  const QByteArray& screenVideoFrameData() const { return m_screenVideoFrameData; }

  ArgList toArgs() const override;
  static ScreenVideoFrameEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_screenPublisherUserId = 0;
  QByteArray m_screenVideoFrameData;
};
