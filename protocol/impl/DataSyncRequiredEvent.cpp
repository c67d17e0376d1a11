#include "protocol/DataSyncRequiredEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

DataSyncRequiredEvent::DataSyncRequiredEvent(bool isNull)
    : NetworkMessage(NetworkMessageType::DataSyncRequiredEvent, isNull) {}

ArgList DataSyncRequiredEvent::toArgs() const {
  return ArgList();
}

DataSyncRequiredEvent DataSyncRequiredEvent::fromArgs(const ArgList&) {
  return DataSyncRequiredEvent(false);
}

QString DataSyncRequiredEvent::toString() const {
  ToStringHelper helper(QStringLiteral("DataSyncRequiredEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  return helper.toString();
}
