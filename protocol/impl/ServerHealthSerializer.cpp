#include "protocol/impl/ServerHealthSerializer.h"

#include "core/serialization/ArgList.h"
#include "model_types/QueldaServerHealth.h"

#include <QDebug>

namespace protocol_impl {

QByteArray ServerHealthSerializer::toByteArray(const QueldaServerHealth& health) {
  ArgList args;
  args.appendInt64(health.serverUptimeInMillis());
  args.appendInt64(health.samplingTimestampInMillis());
  args.appendInt64(health.totalDiskSpaceInBytes());
  args.appendInt64(health.diskSpaceUsedByDatabaseInBytes());
  args.appendInt64(health.diskSpaceUsedByAttachmentsInBytes());
  args.appendInt64(health.totalRamInBytes());
  args.appendInt64(health.freeRamInBytes());
  args.appendInt64(health.ramUsedByCurrentProcessInBytes());
  args.appendDouble(health.totalCpuUsageInPercents());
  args.appendDouble(health.cpuUsageByCurrentProcessInPercents());
  args.appendDouble(health.cpuUsageByMainThreadInPercents());
  args.appendInt32(health.tcpDataInputInBytesPerSecond());
  args.appendInt32(health.tcpDataOutputInBytesPerSecond());
  args.appendInt32(health.udpDataInputInBytesPerSecond());
  args.appendInt32(health.udpDataOutputInBytesPerSecond());
  return args.data();
}

bool ServerHealthSerializer::fromByteArray(const QByteArray& bytes, QueldaServerHealth* health) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Cannot create args";
    return false;
  }
  long long int64Values[8] = {};
  double doubleValues[3] = {};
  int int32Values[4] = {};
  bool ok = true;
  long long index = 0;
  for (long long& value : int64Values) ok = ok && args.getInt64(index++, &value);
  for (double& value : doubleValues) ok = ok && args.getDouble(index++, &value);
  for (int& value : int32Values) ok = ok && args.getInt32(index++, &value);
  if (!ok) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  *health = QueldaServerHealth(int64Values[0], int64Values[1], int64Values[2], int64Values[3], int64Values[4],
                               int64Values[5], int64Values[6], int64Values[7], doubleValues[0], doubleValues[1],
                               doubleValues[2], int32Values[0], int32Values[1], int32Values[2], int32Values[3]);
  return true;
}

}  // namespace protocol_impl
