#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// One encoded frame of the screen this client shares in a room, in the screen sharer's own frame
// form (opaque here). Sent without a watcher; the sharer counts unanswered frames to pace itself.
class SendScreenVideoFrameRequest : public Request {
 public:
  // Room -1, no data.
  SendScreenVideoFrameRequest();
  SendScreenVideoFrameRequest(int requestId, long long roomId, const QByteArray& screenVideoFrameData);

  long long roomId() const { return m_roomId; }
  const QByteArray& screenVideoFrameData() const { return m_screenVideoFrameData; }

  ArgList toArgs() const override;
  static SendScreenVideoFrameRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = -1;
  QByteArray m_screenVideoFrameData;
};
