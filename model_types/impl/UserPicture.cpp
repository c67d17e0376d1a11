#include "model_types/UserPicture.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

UserPicture::UserPicture(qint64 userId, const QByteArray& imageData, const UserPictureProperties& properties,
                         qint64 createdUtcMillis, qint64 lastModifiedUtcMillis)
    : m_isNull(false),
      m_userId(userId),
      m_imageData(imageData),
      m_properties(properties),
      m_createdUtcMillis(createdUtcMillis),
      m_lastModifiedUtcMillis(lastModifiedUtcMillis) {}

QString UserPicture::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_userId", m_userId);
  helper.append("m_imageData.length()", m_imageData.length());
  helper.append("m_properties.toString()", m_properties.toString());
  helper.append("m_createdUtcMillis", m_createdUtcMillis);
  helper.append("m_lastModifiedUtcMillis", m_lastModifiedUtcMillis);
  return helper.toString();
}
