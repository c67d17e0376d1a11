#include "protocol/RemoteUserInputEvent.h"

#include "protocol/impl/RemoteControlText.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

namespace {

// The type bytes of mouse, keyboard and wheel events.
constexpr signed char kFirstInputEventType = 1;
constexpr signed char kLastInputEventType = 3;

}  // namespace

RemoteUserInputEvent::RemoteUserInputEvent() : NetworkMessage(NetworkMessageType::RemoteUserInputEvent, true) {}

RemoteUserInputEvent::RemoteUserInputEvent(long long roomId, long long masterUserId, long long slaveUserId,
                                           const QByteArray& eventData)
    : NetworkMessage(NetworkMessageType::RemoteUserInputEvent, false),
      m_roomId(roomId),
      m_masterUserId(masterUserId),
      m_slaveUserId(slaveUserId),
      m_eventData(eventData) {}

std::optional<long long> RemoteUserInputEvent::eventDataViewerUserId() const {
  if (m_eventData.isEmpty()) {
    return std::nullopt;
  }
  const signed char type = static_cast<signed char>(m_eventData.at(0));
  if (type < kFirstInputEventType || type > kLastInputEventType) {
    return std::nullopt;
  }
  ArgList eventArgs;
  long long viewerUserId = 0;
  if (!ArgList::fromByteArray(m_eventData.mid(1), &eventArgs) || !eventArgs.getInt64(0, &viewerUserId)) {
    return std::nullopt;
  }
  return viewerUserId;
}

bool RemoteUserInputEvent::isFromGrantedViewer(long long grantedUserId) const {
  if (isNull() || m_masterUserId != grantedUserId) {
    return false;
  }
  const std::optional<long long> viewerUserId = eventDataViewerUserId();
  return viewerUserId.has_value() && *viewerUserId == grantedUserId;
}

bool RemoteUserInputEvent::isFromGrantedViewer(const FlatSet<long long>& grantedUserIds) const {
  return grantedUserIds.contains(m_masterUserId) && isFromGrantedViewer(m_masterUserId);
}

ArgList RemoteUserInputEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_masterUserId);
  args.appendInt64(m_slaveUserId);
  args.appendByteArray(m_eventData);
  return args;
}

RemoteUserInputEvent RemoteUserInputEvent::fromArgs(const ArgList& args) {
  long long roomId = 0;
  long long masterUserId = 0;
  long long slaveUserId = 0;
  QByteArray eventData;
  if (!args.getInt64(0, &roomId) || !args.getInt64(1, &masterUserId) || !args.getInt64(2, &slaveUserId) ||
      !args.getByteArray(3, &eventData)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RemoteUserInputEvent();
  }
  return RemoteUserInputEvent(roomId, masterUserId, slaveUserId, eventData);
}

QString RemoteUserInputEvent::toString() const {
  ToStringHelper helper(QStringLiteral("RemoteUserInputEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_masterUserId"), m_masterUserId);
  helper.append(QStringLiteral("m_slaveUserId"), m_slaveUserId);
  helper.append(QStringLiteral("m_eventData"), protocol_impl::RemoteControlText::byteArraySize(m_eventData));
  return helper.toString();
}
