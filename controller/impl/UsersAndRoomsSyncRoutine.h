#pragma once
// First stage of a cycle: makes the stored users, rooms and memberships equal to the server's
// chart for this user, one kind of change per pass, asking again after each pass.
#include "controller/impl/AbstractSyncRoutine.h"

class UsersToRoomsChartResponse;

namespace controller_impl {

class UsersAndRoomsSyncRoutine : public AbstractSyncRoutine {
  Q_OBJECT

 public:
  UsersAndRoomsSyncRoutine(ControllerNeeds* needs, QObject* parent);

 public slots:
  void start() override;

 protected:
  void processResponse(const Response& response) override;

 private:
  void handle(const UsersToRoomsChartResponse& response);
};

}  // namespace controller_impl
