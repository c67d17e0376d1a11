#pragma once
// Reading and writing the property blobs of the model's records: an ArgMap of key -> one typed
// value. Writers insert every key of their table, default values included; readers ask every key
// with its default, so a missing or mistyped key reads as the default and unknown keys are
// ignored (ArgMap's get...(key, default) forms do that silently).
//
//   QByteArray RoomProperties::toByteArray() const {
//     return PropertyBlob::write([this](ArgMap* map) {
//       map->insertString(1, m_description);
//       ...
//     });
//   }
//   RoomProperties RoomProperties::fromByteArray(const QByteArray& bytes) {
//     return PropertyBlob::read<RoomProperties>(bytes, [](const ArgMap& map, RoomProperties* out) {
//       out->m_description = map.getString(1, QString());
//       ...
//     });
//   }
#include <QByteArray>

#include "core/serialization/ArgMap.h"

class QDate;

class PropertyBlob {
 public:
  PropertyBlob() = delete;

  template <typename WriteFields>
  static QByteArray write(WriteFields writeFields) {
    ArgMap map;
    writeFields(&map);
    return map.toByteArray();
  }

  // Silent: bytes that are not a well-formed ArgMap give the default-constructed record, without
  // calling readFields. Empty bytes are a map without keys: readFields runs and reads every default.
  // readFields starts from the default-constructed record.
  template <typename Record, typename ReadFields>
  static Record read(const QByteArray& bytes, ReadFields readFields) {
    Record record;
    ArgMap map;
    if (!ArgMap::fromByteArray(bytes, &map))
      return record;
    readFields(map, &record);
    return record;
  }

  // A calendar date as an Int32 Julian day number; -1 (and a date whose day number does not fit
  // in 32 bits) stands for no date.
  static void insertDate(ArgMap* map, short key, const QDate& date);
  // The date under the key; the null date for -1, a missing or a mistyped key.
  static QDate getDate(const ArgMap& map, short key);
};
