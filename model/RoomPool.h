#pragma once
// The runtime rooms of a model in creation order, at most one per room id, and the phrase the
// room list is filtered by. Room ids that come from the server get a runtime room only for rooms
// stored locally that my user belongs to (getOrCreateKnownCRoom), so that they cannot grow the
// pool without bound.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class CRoom;
class Model;
class ModelEvent;

class RoomPool : public QObject {
  Q_OBJECT

 public:
  explicit RoomPool(Model* model);

  Model* model() const { return m_model; }
  const QList<CRoom*>& rooms() const { return m_rooms; }
  const QString& roomsSearchPhrase() const { return m_roomsSearchPhrase; }

  // The room's runtime object, created on first request (no event); never null. Views ask for the
  // rooms they show, also before my user is known.
  CRoom* getOrCreateCRoom(qint64 roomId);
  // As getOrCreateCRoom for a room id the server named, but null, with a log line, for a room
  // without a runtime object that is not stored or that my user is not a member of (canBeCRoom).
  CRoom* getOrCreateKnownCRoom(qint64 roomId);
  // Null when the room has no runtime object; creates none.
  CRoom* findCRoomByRoomId(qint64 roomId) const;
  bool canBeCRoom(qint64 roomId) const;
  void deleteRoom(qint64 roomId);
  // Deletes every runtime room, then empties the search phrase.
  void clear();
  // Announced on every call, also when the phrase stays the same.
  void setRoomsSearchPhrase(const QString& phrase);

 signals:
  void modelEvent(const ModelEvent& event);

 private:
  Model* m_model;
  QList<CRoom*> m_rooms;
  // The same rooms by id: the room list and the search ask for every room of mine in turn.
  QHash<qint64, CRoom*> m_roomsById;
  QString m_roomsSearchPhrase;
};
