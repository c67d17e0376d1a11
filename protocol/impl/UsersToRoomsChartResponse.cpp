#include "protocol/UsersToRoomsChartResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>

using protocol_impl::NetworkMessageUtil;

UsersToRoomsChartResponse::UsersToRoomsChartResponse() : Response(NetworkMessageType::UsersToRoomsChartResponse) {}

UsersToRoomsChartResponse::UsersToRoomsChartResponse(int requestId, const UsersToRoomsChart& chart)
    : Response(NetworkMessageType::UsersToRoomsChartResponse, requestId, ResponseError()), m_chart(chart) {}

ArgList UsersToRoomsChartResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_chart.isNull() ? QByteArray() : NetworkMessageUtil::toByteArray(m_chart));
  return args;
}

UsersToRoomsChartResponse UsersToRoomsChartResponse::fromArgs(const ArgList& args) {
  // The chart is nearly all of the message, tens of megabytes for a large company: it is read
  // where it lies in the list instead of being copied out first.
  int requestId = 0;
  QByteArrayView chartBytes;
  UsersToRoomsChart chart;
  if (!args.getInt32(0, &requestId) || !args.getByteArrayView(1, &chartBytes) ||
      (!chartBytes.isEmpty() && !NetworkMessageUtil::fromByteArray(chartBytes, &chart))) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UsersToRoomsChartResponse();
  }
  return UsersToRoomsChartResponse(requestId, chart);
}

QString UsersToRoomsChartResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UsersToRoomsChartResponse"), Response::toString());
  helper.append(QStringLiteral("m_chart.toString()"), m_chart.toString());
  return helper.toString();
}
