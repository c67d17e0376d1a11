#include "model_types/UserPictureProperties.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

UserPictureProperties UserPictureProperties::fromByteArray(const QByteArray&) {
  return UserPictureProperties();
}

QString UserPictureProperties::toString() const {
  return ToStringHelper(RecordText::label(Q_FUNC_INFO)).toString();
}
