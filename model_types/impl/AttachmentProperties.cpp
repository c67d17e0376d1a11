#include "model_types/AttachmentProperties.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"

namespace {
// Bound by the database and the protocol alike.
enum AttachmentPropertiesKey : short {
  HasThumbnail = 1,
};
}  // namespace

QByteArray AttachmentProperties::toByteArray() const {
  return PropertyBlob::write([this](ArgMap* map) { map->insertBool(HasThumbnail, m_hasThumbnail); });
}

AttachmentProperties AttachmentProperties::fromByteArray(const QByteArray& bytes) {
  return PropertyBlob::read<AttachmentProperties>(bytes, [](const ArgMap& map, AttachmentProperties* out) {
    out->m_hasThumbnail = map.getBool(HasThumbnail, false);
  });
}

QString AttachmentProperties::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_hasThumbnail", m_hasThumbnail);
  return helper.toString();
}
