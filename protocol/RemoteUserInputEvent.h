#pragma once

#include "protocol/NetworkMessage.h"

#include "core/prime/FlatSet.h"

#include <QByteArray>

#include <optional>

// One mouse, wheel or key action of a controlling viewer (the master) on the screen that another
// user (the slave) shares in a room. The event data is the screen sharing's own input event form:
// a type byte (1 mouse, 2 keyboard, 3 wheel) and an argument list whose first element is the
// viewer's user id. The server relays it; nothing here decides whether to act on it.
class RemoteUserInputEvent : public NetworkMessage {
 public:
  // All ids -1, no data.
  RemoteUserInputEvent();
  RemoteUserInputEvent(long long roomId, long long masterUserId, long long slaveUserId, const QByteArray& eventData);

  long long roomId() const { return m_roomId; }
  long long masterUserId() const { return m_masterUserId; }
  long long slaveUserId() const { return m_slaveUserId; }
  const QByteArray& eventData() const { return m_eventData; }

  // The viewer id that the input event inside the data carries; none when the data does not begin
  // like an input event (empty, an unknown type byte, no argument list, no Int64 first).
  std::optional<long long> eventDataViewerUserId() const;
  // Input may only move the sharer's screen when it comes from the viewer the sharer granted
  // control to: true only when the message's master and the viewer inside the event data are
  // both that user. The sharer calls this before it decodes and injects the event, since neither
  // id can be trusted on its own.
  bool isFromGrantedViewer(long long grantedUserId) const;
  // The same against the sharer's current set of granted viewers.
  bool isFromGrantedViewer(const FlatSet<long long>& grantedUserIds) const;

  ArgList toArgs() const override;
  // The event data is not examined here.
  static RemoteUserInputEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = -1;
  long long m_masterUserId = -1;
  long long m_slaveUserId = -1;
  QByteArray m_eventData;
};
