#pragma once
#include <QList>
#include <QString>

#include "media/web_cam_kit/CameraInfo.h"

class CameraInfoList : public QList<CameraInfo> {
 public:
  using QList<CameraInfo>::QList;
  CameraInfoList(const QList<CameraInfo>& list) : QList<CameraInfo>(list) {}

  // A null CameraInfo when nothing matches.
  CameraInfo findFirstNonDefault() const;
  CameraInfo findFirstByCameraDeviceId(const QString& cameraDeviceId) const;
  CameraInfo findFirstByCameraDeviceName(const QString& cameraDeviceName) const;
  // The default stands for the first real camera; otherwise by id, then by name, then the first
  // real camera. Never the default itself; null only when no camera is connected.
  CameraInfo findNearestSuitableByDesired(const CameraInfo& desired) const;

  QString toString() const;
};
