#include "model_types/AttachmentDownloadTaskState.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<AttachmentDownloadTaskState::Value> kAttachmentDownloadTaskStateNames[] = {
    {AttachmentDownloadTaskState::Active, "Active"},
    {AttachmentDownloadTaskState::Paused, "Paused"},
    {AttachmentDownloadTaskState::Completed, "Completed"},
};
}  // namespace

QString AttachmentDownloadTaskState::name() const {
  const QString name = EnumValueTable::nameOf(kAttachmentDownloadTaskStateNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

AttachmentDownloadTaskState AttachmentDownloadTaskState::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kAttachmentDownloadTaskStateNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  return Active;
}
