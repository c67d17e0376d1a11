/*
 * Defines the default camera identity, the comparison of identities and their text for logs.
 */
#include "media/web_cam_kit/CameraInfo.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

const CameraInfo CameraInfo::DefaultCameraInfo(QStringLiteral("DefaultCameraDevice"), QStringLiteral("Default"));

CameraInfo::CameraInfo(const QString& cameraDeviceId, const QString& cameraDeviceName)
    : m_isNull(false), m_cameraDeviceId(cameraDeviceId), m_cameraDeviceName(cameraDeviceName) {}

// All three fields count, so the same device id under another name is a different identity.
// Matching by id or name alone is left to the searches of CameraInfoList.
bool CameraInfo::operator==(const CameraInfo& other) const {
  return m_isNull == other.m_isNull && m_cameraDeviceId == other.m_cameraDeviceId &&
         m_cameraDeviceName == other.m_cameraDeviceName;
}

QString CameraInfo::toString() const {
  // The helper prints a null identity as its name and "[Null]".
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_cameraDeviceId"), m_cameraDeviceId);
  helper.append(QStringLiteral("m_cameraDeviceName"), m_cameraDeviceName);
  return helper.toString();
}
