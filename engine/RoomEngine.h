#pragma once
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class Room;
class RoomSet;
class RoomType;
class TimeRange;
class UserToRoomRelationSet;

class RoomEngine : public QObject {
 public:
  explicit RoomEngine(QObject* parent) : QObject(parent) {}

  virtual qint64 nextRoomId() = 0;
  virtual void createRoom(const Room& room, const UserToRoomRelationSet& userToRoomRelations) = 0;
  virtual void createPrivateRoom(qint64 userId1, qint64 userId2) = 0;
  virtual void updateRoom(const Room& room) = 0;
  virtual void deleteRoomByRoomId(qint64 roomId) = 0;
  // As deleteRoomByRoomId of each in turn, with the same events in the same order, except that the
  // rooms' rows leave the table together once the last one's members are gone: each room's own
  // deletion event comes then, all of them in the order of the ids. Should the rows fail, those
  // gone before are announced, and the rooms after keep their rows without what they held.
  virtual void deleteRoomsByRoomIds(const QList<qint64>& roomIds) = 0;
  virtual void clearChatHistory(qint64 roomId, const TimeRange& timeRange) = 0;
  virtual Room findRoomByRoomId(qint64 roomId) const = 0;
  virtual Room findPrivateRoomByUserIds(qint64 userId1, qint64 userId2) const = 0;
  virtual RoomSet roomsByRoomIds(const FlatSet<qint64>& roomIds) const = 0;
  virtual RoomSet roomsByUserId(qint64 userId) const = 0;
  virtual RoomSet roomsByUserIdAndRoomType(qint64 userId, const RoomType& roomType) const = 0;
  virtual FlatSet<qint64> roomIdsByUserIdAndRoomType(qint64 userId, const RoomType& roomType) const = 0;
  virtual RoomSet allRooms() const = 0;
  virtual bool isUserInRoom(qint64 userId, qint64 roomId) const = 0;
};
