#pragma once
// Loads rooms with their memberships from the server in chunks of at most 100, one request at a
// time, and stores them.
#include <QObject>

#include "core/prime/FlatSet.h"

class ControllerNeeds;
class Response;
class Room;
class UserToRoomRelationSet;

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
  void createOrUpdateRoom(const Room& room, const UserToRoomRelationSet& userToRoomRelations);

  FlatSet<qint64> m_roomIds;
  ControllerNeeds* m_needs;
};

}  // namespace controller_impl
