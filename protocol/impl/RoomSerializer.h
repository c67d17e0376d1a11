#pragma once
// The byte form of a room inside protocol messages, and of a set of rooms.
#include <QByteArray>

class Room;
class RoomSet;

namespace protocol_impl {

class RoomSerializer {
 public:
  RoomSerializer() = delete;

  // An argument list of the six fields; the null room is the empty byte array.
  static QByteArray toByteArray(const Room& room);
  // One ByteArray element per room, ascending by id; no size limit.
  static QByteArray toByteArray(const RoomSet& rooms);

  // Empty bytes give the null room. On false, after a critical log of the reader's error text,
  // *room keeps its value. An unknown room type is Private and unreadable properties are the
  // defaults, both without failing; elements after the sixth are ignored.
  static bool fromByteArray(const QByteArray& bytes, Room* room);
  // Read whole or not at all; the result is ordered by id with one room per id.
  static bool fromByteArray(const QByteArray& bytes, RoomSet* rooms);
};

}  // namespace protocol_impl
