#include "protocol/impl/RoomSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "protocol/impl/RecordListForm.h"

#include <QDebug>

namespace protocol_impl {

QByteArray RoomSerializer::toByteArray(const Room& room) {
  if (room.isNull()) {
    return QByteArray();
  }
  ArgList args;
  args.appendInt64(room.roomId());
  args.appendInt8(room.roomType().value());
  args.appendString(room.roomName());
  args.appendByteArray(room.properties().toByteArray());
  args.appendInt64(room.createdUtcMillis());
  args.appendInt64(room.lastModifiedUtcMillis());
  return args.data();
}

QByteArray RoomSerializer::toByteArray(const RoomSet& rooms) {
  return recordListToByteArray(rooms, [](const Room& room) { return toByteArray(room); });
}

bool RoomSerializer::fromByteArray(const QByteArray& bytes, Room* room) {
  if (bytes.isEmpty()) {
    *room = Room();
    return true;
  }
  ArgReader reader(bytes);
  const qint64 roomId = reader.nextInt64();
  const signed char typeValue = reader.nextInt8();
  const QString roomName = reader.nextString();
  const QByteArray propertiesBytes = reader.nextByteArray();
  const qint64 createdUtcMillis = reader.nextInt64();
  const qint64 lastModifiedUtcMillis = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *room = Room(roomId, RoomType::fromInt(typeValue), roomName, RoomProperties::fromByteArray(propertiesBytes),
               createdUtcMillis, lastModifiedUtcMillis);
  return true;
}

bool RoomSerializer::fromByteArray(const QByteArray& bytes, RoomSet* rooms) {
  QList<Room> list;
  if (!recordListFromByteArray<Room>(bytes, &list, [](const QByteArray& recordBytes, Room* room) {
        return fromByteArray(recordBytes, room);
      })) {
    return false;
  }
  *rooms = RoomSet(list);
  return true;
}

}  // namespace protocol_impl
