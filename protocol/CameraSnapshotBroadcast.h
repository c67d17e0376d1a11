#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// A user's periodic camera snapshot, a small JPEG picture; empty data means the user has no
// current snapshot. A client sends its own, the server passes it on to the others.
class CameraSnapshotBroadcast : public NetworkMessage {
 public:
  CameraSnapshotBroadcast();
  CameraSnapshotBroadcast(long long userId, const QByteArray& cameraSnapshotImageData);

  long long userId() const { return m_userId; }
  const QByteArray& cameraSnapshotImageData() const { return m_cameraSnapshotImageData; }

  ArgList toArgs() const override;
  static CameraSnapshotBroadcast fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  QByteArray m_cameraSnapshotImageData;
};
