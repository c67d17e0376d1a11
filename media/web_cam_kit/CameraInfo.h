#pragma once
// The identity of a camera: the back end's device id and its display name. DefaultCameraInfo
// stands for whichever camera is there.
#include <QString>

class CameraInfo {
 public:
  // The null identity, which names no camera.
  CameraInfo() = default;
  // Never null, even with empty texts.
  CameraInfo(const QString& cameraDeviceId, const QString& cameraDeviceName);

  bool isNull() const { return m_isNull; }
  const QString& cameraDeviceId() const { return m_cameraDeviceId; }
  const QString& cameraDeviceName() const { return m_cameraDeviceName; }

  bool operator==(const CameraInfo& other) const;
  bool operator!=(const CameraInfo& other) const { return !(*this == other); }

  QString toString() const;

  // Id "DefaultCameraDevice", name "Default".
  static const CameraInfo DefaultCameraInfo;

 private:
  bool m_isNull = true;
  QString m_cameraDeviceId;
  QString m_cameraDeviceName;
};
