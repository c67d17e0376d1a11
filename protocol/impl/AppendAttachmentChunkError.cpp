/*
 * Maps the outcomes of appending an attachment chunk to names and back from wire numbers, with one
 * table serving both directions.
 */
#include "protocol/AppendAttachmentChunkError.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
// A new outcome must be added here too: without an entry name() finds no text for it and fromInt()
// does not recognise its number.
constexpr EnumValueName<AppendAttachmentChunkError::Value> kAppendAttachmentChunkErrorNames[] = {
    {AppendAttachmentChunkError::Ok, "Ok"},
    {AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError, "AttachmentNotFoundByAttachmentIdError"},
    {AppendAttachmentChunkError::WrongAttachmentStateError, "WrongAttachmentStateError"},
    {AppendAttachmentChunkError::WrongChunkOffsetError, "WrongChunkOffsetError"},
    {AppendAttachmentChunkError::ChunkDataTooLongError, "ChunkDataTooLongError"},
    {AppendAttachmentChunkError::FileWriteError, "FileWriteError"},
    {AppendAttachmentChunkError::UnknownError, "UnknownError"},
};
}  // namespace

QString AppendAttachmentChunkError::name() const {
  const QString name = EnumValueTable::nameOf(kAppendAttachmentChunkErrorNames, m_value);
  // A null string marks a value without an entry. Its number is returned instead, so a value 42
  // missing from the table would print as "42".
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

AppendAttachmentChunkError AppendAttachmentChunkError::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kAppendAttachmentChunkErrorNames, intValue)) {
    return *value;
  }
  qCritical() << "Unexpected value:" << intValue;
  return Ok;
}
