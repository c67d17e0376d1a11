/*
 * Carries a request id and a chart checksum through an argument list, Int32 first and then the raw
 * checksum bytes. The checksum is passed on as it is, with no check of its length or content. A
 * list that does not fit is logged and gives the default-built request.
 */
#include "protocol/UsersToRoomsChartRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UsersToRoomsChartRequest::UsersToRoomsChartRequest() : Request(NetworkMessageType::UsersToRoomsChartRequest) {}

UsersToRoomsChartRequest::UsersToRoomsChartRequest(int requestId, const QByteArray& slaveChartChecksum)
    : Request(NetworkMessageType::UsersToRoomsChartRequest, requestId), m_slaveChartChecksum(slaveChartChecksum) {}

ArgList UsersToRoomsChartRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_slaveChartChecksum);
  return args;
}

UsersToRoomsChartRequest UsersToRoomsChartRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray slaveChartChecksum = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UsersToRoomsChartRequest();
  }
  return UsersToRoomsChartRequest(requestId, slaveChartChecksum);
}

QString UsersToRoomsChartRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UsersToRoomsChartRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  // The checksum is binary, so it is printed as hex, two digits for each byte: 0x0a 0xff reads
  // 0aff.
  helper.append(QStringLiteral("m_slaveChartChecksum"), QString::fromLatin1(m_slaveChartChecksum.toHex()));
  return helper.toString();
}
