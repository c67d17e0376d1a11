#include "media/web_cam_kit/CameraInfoList.h"

#include <QStringList>

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "media/web_cam_kit/CameraListenerConfig.h"

CameraInfo CameraInfoList::findFirstNonDefault() const {
  for (const CameraInfo& info : *this) {
    if (info.cameraDeviceId() != CameraInfo::DefaultCameraInfo.cameraDeviceId()) return info;
  }
  return CameraInfo();
}

CameraInfo CameraInfoList::findFirstByCameraDeviceId(const QString& cameraDeviceId) const {
  for (const CameraInfo& info : *this) {
    if (info.cameraDeviceId() == cameraDeviceId) return info;
  }
  return CameraInfo();
}

CameraInfo CameraInfoList::findFirstByCameraDeviceName(const QString& cameraDeviceName) const {
  for (const CameraInfo& info : *this) {
    if (info.cameraDeviceName() == cameraDeviceName) return info;
  }
  return CameraInfo();
}

CameraInfo CameraInfoList::findNearestSuitableByDesired(const CameraInfo& desired) const {
  if (desired == CameraInfo::DefaultCameraInfo) return findFirstNonDefault();
  CameraInfo found = findFirstByCameraDeviceId(desired.cameraDeviceId());
  if (found.isNull()) found = findFirstByCameraDeviceName(desired.cameraDeviceName());
  // The stand-in is no device: a desire that finds it by its id alone (a choice stored with the
  // stand-in's name in another display language) or by its name alone stands for the first camera
  // as the stand-in itself does, instead of waiting on a device id no back end has.
  if (found.isNull() || found.cameraDeviceId() == CameraInfo::DefaultCameraInfo.cameraDeviceId())
    found = findFirstNonDefault();
  return found;
}

QString CameraInfoList::toString() const {
  QStringList texts;
  for (const CameraInfo& info : *this) texts.append(info.toString());
  return StringUtil::shortClassNameFromFullMethodName(QStringLiteral("QString CameraInfoList::toString() const")) +
         QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString CameraListenerConfig::toString() const {
  ToStringHelper helper(
      StringUtil::shortClassNameFromFullMethodName(QStringLiteral("QString CameraListenerConfig::toString() const")));
  helper.append(QStringLiteral("m_cameraInfo"), m_cameraInfo.toString());
  helper.append(QStringLiteral("m_frameSize"), m_frameSize);
  helper.append(QStringLiteral("m_preCreateQImageHint"), m_preCreateQImageHint);
  return helper.toString();
}
