#pragma once

#include "protocol/Response.h"

#include "model_types/UsersToRoomsChart.h"

// The server's chart of the users, rooms and memberships that concern the user, or the null chart
// when the client's chart already matches. The error is not on the wire: a response read from it
// never has one.
class UsersToRoomsChartResponse : public Response {
 public:
  UsersToRoomsChartResponse();
  UsersToRoomsChartResponse(int requestId, const UsersToRoomsChart& chart);

  const UsersToRoomsChart& chart() const { return m_chart; }

  // The null chart travels as the empty byte array.
  ArgList toArgs() const override;
  // An empty chart element gives the null chart; other bytes that are no chart make the null
  // response.
  static UsersToRoomsChartResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UsersToRoomsChart m_chart;
};
