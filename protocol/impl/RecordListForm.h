#pragma once
// The list form shared by the record serializers: one argument list whose elements are all
// ByteArrays, each holding one record's own byte form (an empty element for a null record).
#include <QByteArray>
#include <QDebug>
#include <QList>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

namespace protocol_impl {

template <typename Records, typename WriteRecord>
QByteArray recordListToByteArray(const Records& records, WriteRecord writeRecord) {
  ArgList args;
  for (const auto& record : records) {
    args.appendByteArray(writeRecord(record));
  }
  return args.data();
}

// Reads the whole list or nothing: on false *out is untouched. The reader's error text is logged
// for bytes that are no list and for an element that is no ByteArray; the record reader logs its
// own failures.
template <typename Record, typename ReadRecord>
bool recordListFromByteArray(const QByteArray& bytes, QList<Record>* out, ReadRecord readRecord) {
  ArgReader reader(bytes);
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  QList<Record> records;
  while (reader.hasNext()) {
    const QByteArray recordBytes = reader.nextByteArray();
    if (reader.hasError()) {
      qCritical().noquote() << reader.errorText();
      return false;
    }
    Record record;
    if (!readRecord(recordBytes, &record)) {
      return false;
    }
    records.append(record);
  }
  *out = records;
  return true;
}

}  // namespace protocol_impl
