#pragma once
// First stage of a cycle: makes the stored users, rooms and memberships equal to the server's
// chart for this user, one kind of change per pass, asking again after each pass. With a chart
// watch, a chart that the watch finds out of reach ends the routine as failed.
#include <QList>

#include "controller/impl/AbstractSyncRoutine.h"
#include "model_types/UserToRoomRelation.h"

class UsersToRoomsChartResponse;

namespace controller_impl {

class ChartWatch;

class UsersAndRoomsSyncRoutine : public AbstractSyncRoutine {
  Q_OBJECT

 public:
  // A pass that changes thousands of memberships, or fetches a room of thousands of members,
  // stores them over several turns of the event loop, this many a turn, so that the window is not
  // held while a company's changes are written.
  static constexpr qsizetype MembershipsStoredPerTurn = 1000;
  // Deleting a user or a room deletes what hangs on it as well: a pass deletes this many, from the
  // turn after it compared the charts on, this many a turn, and the next pass finds the rest.
  static constexpr qsizetype DeletionsPerPass = 2000;
  static constexpr qsizetype DeletionsPerTurn = 200;

  UsersAndRoomsSyncRoutine(ControllerNeeds* needs, QObject* parent, ChartWatch* chartWatch = nullptr);

 public slots:
  void start() override;

 protected:
  void processResponse(const Response& response) override;

 private:
  void handle(const UsersToRoomsChartResponse& response);
  void deleteOnTheNextTurn(const QList<qint64>& userIds, const QList<qint64>& roomIds);
  void deleteShare(const QList<qint64>& userIds, const QList<qint64>& roomIds);
  void storeMemberships(int pass);
  void onAwaitedChartLost();

  // The memberships the last pass found to store, in the order they are stored, and how many of
  // them are stored so far; a new pass drops what its predecessor left.
  QList<UserToRoomRelation> m_membershipsToCreate;
  QList<UserToRoomRelation> m_membershipsToUpdate;
  QList<UserToRoomRelation> m_membershipsToDelete;
  qsizetype m_membershipsStored = 0;
  int m_pass = 0;
  ChartWatch* m_chartWatch;
};

}  // namespace controller_impl
