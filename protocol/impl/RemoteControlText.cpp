#include "protocol/impl/RemoteControlText.h"

#include "core/prime/CsvUtil.h"

namespace protocol_impl {

QString RemoteControlText::userIds(const FlatSet<long long>& userIds) {
  return QLatin1Char('[') + CsvUtil::toCsv(userIds.list(), 10) + QLatin1Char(']');
}

QString RemoteControlText::byteArraySize(const QByteArray& bytes) {
  return QStringLiteral("QByteArray[size=%1]").arg(bytes.size());
}

}  // namespace protocol_impl
