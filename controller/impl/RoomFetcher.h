#pragma once
// Loads rooms with their memberships from the server in chunks of at most 100, one request at a
// time, and stores them: at most a share of memberships a turn, so that a new room of thousands
// is stored over several turns and the next chunk is asked for once all of it is stored.
#include <QList>
#include <QObject>

#include "core/prime/FlatSet.h"
#include "model_types/Room.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"

class ControllerNeeds;
class Response;

namespace controller_impl {

class RoomFetcher : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaxIdsPerRequest = 100;

  RoomFetcher(const FlatSet<qint64>& roomIds, ControllerNeeds* needs, QObject* parent);

  void startAndDeleteWhenFinished();

 signals:
  void finished();

 public slots:
  void doNextRequest();
  void onResponse(const Response& response);

 private:
  struct FetchedRoom {
    Room room;
    UserToRoomRelationSet memberships;
  };

  // Stores this turn's share of what the last answer brought; the next share, or the next chunk,
  // on a later turn.
  void storeShare();
  // The room is created with the memberships it can take in this turn, and false is returned
  // when it is to wait for a turn of its own; an existing room is updated.
  bool createOrUpdateRoom(const FetchedRoom& fetched, qsizetype* membershipsLeftThisTurn);

  FlatSet<qint64> m_roomIds;
  ControllerNeeds* m_needs;
  // Of the last answer: the rooms not stored yet, and the memberships of a created room that
  // did not fit in the turns so far.
  QList<FetchedRoom> m_roomsToStore;
  QList<UserToRoomRelation> m_membershipsToStore;
};

}  // namespace controller_impl
