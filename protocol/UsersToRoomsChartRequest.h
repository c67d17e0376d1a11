#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// Starts the synchronisation of users and rooms: the server answers with its chart for the user, or
// with the null chart when the client's chart matches.
class UsersToRoomsChartRequest : public Request {
 public:
  UsersToRoomsChartRequest();
  UsersToRoomsChartRequest(int requestId, const QByteArray& slaveChartChecksum);

  // UsersToRoomsChart::checksum() of the chart that the client builds from its own data for its own
  // user; empty while the client does not know its own user yet.
  const QByteArray& slaveChartChecksum() const { return m_slaveChartChecksum; }

  ArgList toArgs() const override;
  static UsersToRoomsChartRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_slaveChartChecksum;
};
