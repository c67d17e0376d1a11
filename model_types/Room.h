#pragma once
// A conversation of the messenger as the client keeps it. Who belongs to the room is told by the
// memberships (UserToRoomRelation), not by the room.
#include <QString>
#include <QtGlobal>

#include "model_types/RoomProperties.h"
#include "model_types/RoomType.h"

class Room {
 public:
  // The null room, which stands for the absence of a room.
  Room() = default;
  // Never null, whatever the id.
  Room(qint64 roomId, const RoomType& roomType, const QString& roomName,
       const RoomProperties& properties, qint64 createdUtcMillis, qint64 lastModifiedUtcMillis);

  bool isNull() const { return m_isNull; }
  qint64 roomId() const { return m_roomId; }
  RoomType roomType() const { return m_roomType; }
  // Empty for private rooms.
  const QString& roomName() const { return m_roomName; }
  const RoomProperties& properties() const { return m_properties; }
  qint64 createdUtcMillis() const { return m_createdUtcMillis; }
  qint64 lastModifiedUtcMillis() const { return m_lastModifiedUtcMillis; }

  QString toString() const;

  bool operator==(const Room& other) const;
  bool operator!=(const Room& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_roomId = 0;
  RoomType m_roomType = RoomType::Private;
  QString m_roomName;
  RoomProperties m_properties;
  qint64 m_createdUtcMillis = 0;
  qint64 m_lastModifiedUtcMillis = 0;
};
