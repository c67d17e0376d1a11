#include "protocol/impl/UserSessionInfoSerializer.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/ClientType.h"
#include "model_types/UserSessionInfo.h"
#include "model_types/UserSessionInfoList.h"
#include "protocol/impl/RecordListForm.h"

namespace protocol_impl {

QByteArray UserSessionInfoSerializer::toByteArray(const UserSessionInfo& info) {
  if (info.isNull()) {
    return QByteArray();
  }
  ArgList args;
  args.appendByteArray(info.userSessionIdHash());
  args.appendInt64(info.userSessionCreatedUtcInMillis());
  args.appendUInt32(info.clientIpV4Address());
  args.appendInt8(info.clientType());
  return args.data();
}

QByteArray UserSessionInfoSerializer::toByteArray(const UserSessionInfoList& infos) {
  return recordListToByteArray(infos.userSessionInfos(), [](const UserSessionInfo& info) { return toByteArray(info); });
}

bool UserSessionInfoSerializer::fromByteArray(const QByteArray& bytes, UserSessionInfo* info) {
  if (bytes.isEmpty()) {
    *info = UserSessionInfo();
    return true;
  }
  ArgReader reader(bytes);
  const QByteArray userSessionIdHash = reader.nextByteArray();
  const qint64 createdUtcInMillis = reader.nextInt64();
  const quint32 clientIpV4Address = reader.nextUInt32();
  const signed char clientTypeValue = reader.nextInt8();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *info = UserSessionInfo(userSessionIdHash, createdUtcInMillis, clientIpV4Address,
                          ClientType::fromInt(clientTypeValue).value());
  return true;
}

bool UserSessionInfoSerializer::fromByteArray(const QByteArray& bytes, UserSessionInfoList* infos) {
  QList<UserSessionInfo> records;
  const bool ok = recordListFromByteArray<UserSessionInfo>(
      bytes, &records,
      [](const QByteArray& recordBytes, UserSessionInfo* info) { return fromByteArray(recordBytes, info); });
  if (ok) {
    *infos = UserSessionInfoList(records);
  }
  return ok;
}

}  // namespace protocol_impl
