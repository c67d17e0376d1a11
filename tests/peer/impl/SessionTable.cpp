#include "tests/peer/impl/SessionTable.h"

#include "core/misc/RandomUtil.h"
#include "core/time/UtcClock.h"
#include "network_util/AesCrypt.h"
#include "protocol/NetworkMessage.h"

namespace peer_impl {

PeerSession& SessionTable::create(qint64 userId, quint64 connectionId) {
  PeerSession session;
  session.userSessionId = RandomUtil::randomByteArray(SessionIdSize);
  session.userId = userId;
  session.connectionId = connectionId;
  session.udpCryptKey = AesCrypt::generateCryptKey();
  session.createdUtcMillis = UtcClock::nowMillis();
  m_idByHash.insert(NetworkMessage::userSessionIdHash(session.userSessionId), session.userSessionId);
  m_sessions.append(session);
  return m_sessions.last();
}

PeerSession* SessionTable::find(const QByteArray& userSessionId) {
  if (userSessionId.isEmpty()) {
    return nullptr;
  }
  for (PeerSession& session : m_sessions) {
    if (session.userSessionId == userSessionId) {
      return &session;
    }
  }
  return nullptr;
}

PeerSession* SessionTable::findByHash(const QByteArray& userSessionIdHash) {
  const auto it = m_idByHash.constFind(userSessionIdHash);
  return it == m_idByHash.constEnd() ? nullptr : find(it.value());
}

PeerSession* SessionTable::findByUser(qint64 userId) {
  for (auto it = m_sessions.rbegin(); it != m_sessions.rend(); ++it) {
    if (it->userId == userId) {
      return &*it;
    }
  }
  return nullptr;
}

void SessionTable::remove(const QByteArray& userSessionId) {
  m_idByHash.remove(NetworkMessage::userSessionIdHash(userSessionId));
  m_sessions.removeIf([&](const PeerSession& session) { return session.userSessionId == userSessionId; });
}

QList<QByteArray> SessionTable::detachConnection(quint64 connectionId) {
  QList<QByteArray> detached;
  for (PeerSession& session : m_sessions) {
    if (session.connectionId == connectionId) {
      session.connectionId = 0;
      detached.append(session.userSessionId);
    }
  }
  return detached;
}

void SessionTable::clear() {
  m_sessions.clear();
  m_idByHash.clear();
}

QList<PeerSession> SessionTable::all() const { return m_sessions; }

QList<PeerSession*> SessionTable::allMutable() {
  QList<PeerSession*> sessions;
  for (PeerSession& session : m_sessions) {
    sessions.append(&session);
  }
  return sessions;
}

}  // namespace peer_impl
