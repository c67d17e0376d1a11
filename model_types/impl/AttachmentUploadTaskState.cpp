#include "model_types/AttachmentUploadTaskState.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<AttachmentUploadTaskState::Value> kAttachmentUploadTaskStateNames[] = {
    {AttachmentUploadTaskState::Active, "Active"},
    {AttachmentUploadTaskState::Paused, "Paused"},
};
}  // namespace

QString AttachmentUploadTaskState::name() const {
  const QString name = EnumValueTable::nameOf(kAttachmentUploadTaskStateNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

AttachmentUploadTaskState AttachmentUploadTaskState::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kAttachmentUploadTaskStateNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  return Active;
}
