#include "protocol/CameraSnapshotBroadcast.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

CameraSnapshotBroadcast::CameraSnapshotBroadcast()
    : NetworkMessage(NetworkMessageType::CameraSnapshotBroadcast, true) {}

CameraSnapshotBroadcast::CameraSnapshotBroadcast(long long userId, const QByteArray& cameraSnapshotImageData)
    : NetworkMessage(NetworkMessageType::CameraSnapshotBroadcast, false),
      m_userId(userId),
      m_cameraSnapshotImageData(cameraSnapshotImageData) {}

ArgList CameraSnapshotBroadcast::toArgs() const {
  ArgList args;
  args.appendInt64(m_userId);
  args.appendByteArray(m_cameraSnapshotImageData);
  return args;
}

CameraSnapshotBroadcast CameraSnapshotBroadcast::fromArgs(const ArgList& args) {
  long long userId = 0;
  QByteArray cameraSnapshotImageData;
  if (!args.getInt64(0, &userId) || !args.getByteArray(1, &cameraSnapshotImageData)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CameraSnapshotBroadcast();
  }
  return CameraSnapshotBroadcast(userId, cameraSnapshotImageData);
}

QString CameraSnapshotBroadcast::toString() const {
  ToStringHelper helper(QStringLiteral("CameraSnapshotBroadcast"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_cameraSnapshotImageData.size()"), m_cameraSnapshotImageData.size());
  return helper.toString();
}
