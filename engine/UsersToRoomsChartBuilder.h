#pragma once
// Computes the chart of users, rooms and memberships that one user's synchronisation compares with
// the server. The slave chart is what this client holds (every stored room and user); the master
// chart is what the holder of all data would send that user.
#include <QtGlobal>

class Engine;
class UserSet;
class UsersToRoomsChart;

class UsersToRoomsChartBuilder {
 public:
  UsersToRoomsChartBuilder(qint64 userId, Engine* engine);

  UsersToRoomsChart buildMasterChart() const;
  UsersToRoomsChart buildSlaveChart() const;
  UsersToRoomsChart build(bool master) const;
  // The target user is always among them when stored, even in no room.
  UserSet users(bool master) const;

 private:
  qint64 m_userId;
  Engine* m_engine;
};
