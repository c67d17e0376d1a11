/*
 * Keeps the chosen camera as an id and a name and converts them to and from Opts. Empty values
 * mean that nothing was chosen; the getters then answer with the default camera, while saving and
 * comparing use the stored values.
 */
#include "view_util/CameraConfig.h"

#include "media/web_cam_kit/CameraInfo.h"

namespace {
const QString kCameraDeviceIdKey = QStringLiteral("m_cameraDeviceId");
const QString kCameraDeviceNameKey = QStringLiteral("m_cameraDeviceName");

const CameraInfo& defaultCamera() {
  static const CameraInfo camera = CameraInfo::DefaultCameraInfo;
  return camera;
}
}  // namespace

const QString CameraConfig::ClassName = QStringLiteral("CameraConfig");

// Empty Opts leave both fields empty, so a new config starts on the default camera.
CameraConfig::CameraConfig() : ConfigSectionBase(QStringLiteral("camera-config")) { fromOpts(Opts()); }

Opts CameraConfig::toOpts() const {
  Opts opts;
  opts.putString(kCameraDeviceIdKey, m_cameraDeviceId);
  opts.putString(kCameraDeviceNameKey, m_cameraDeviceName);
  return opts;
}

void CameraConfig::fromOpts(const Opts& opts) {
  m_cameraDeviceId = opts.getString(kCameraDeviceIdKey, QString());
  m_cameraDeviceName = opts.getString(kCameraDeviceNameKey, QString());
}

bool CameraConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast does no check: other must be a CameraConfig.
  return *this == static_cast<const CameraConfig&>(other);
}

bool CameraConfig::operator==(const CameraConfig& other) const {
  return m_cameraDeviceId == other.m_cameraDeviceId && m_cameraDeviceName == other.m_cameraDeviceName;
}

const QString& CameraConfig::cameraDeviceId() const {
  return m_cameraDeviceId.isEmpty() ? defaultCamera().cameraDeviceId() : m_cameraDeviceId;
}

const QString& CameraConfig::cameraDeviceName() const {
  return m_cameraDeviceName.isEmpty() ? defaultCamera().cameraDeviceName() : m_cameraDeviceName;
}

// Two empty strings bring the default camera back.
void CameraConfig::setCamera(const QString& id, const QString& name) {
  m_cameraDeviceId = id;
  m_cameraDeviceName = name;
}

// Built from the getters, so it describes the default camera when none was chosen.
CameraInfo CameraConfig::cameraInfo() const { return CameraInfo(cameraDeviceId(), cameraDeviceName()); }
