#pragma once
// The camera of a profile; an empty id stands for the default camera. Per-profile section
// "camera-config".
#include "config/ConfigSectionBase.h"

class CameraInfo;

class CameraConfig : public ConfigSectionBase<CameraConfig> {
 public:
  static const QString ClassName;

  CameraConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const CameraConfig& other) const;
  bool operator!=(const CameraConfig& other) const { return !(*this == other); }

  // The stored camera, or the default camera's identity ("DefaultCameraDevice", "Default").
  const QString& cameraDeviceId() const;
  const QString& cameraDeviceName() const;
  void setCamera(const QString& id, const QString& name);
  // The camera that the camera's users open.
  CameraInfo cameraInfo() const;

 private:
  QString m_cameraDeviceId;
  QString m_cameraDeviceName;
};
