#include "protocol/UsersToRoomsChartResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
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
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray chartBytes = reader.nextByteArray();
  UsersToRoomsChart chart;
  if (reader.hasError() || (!chartBytes.isEmpty() && !NetworkMessageUtil::fromByteArray(chartBytes, &chart))) {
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
