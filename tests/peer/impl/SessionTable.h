#pragma once
// The sessions the peer handed out, found by id, by the id's hash (voice datagrams), by user and
// by connection.
#include <QByteArray>
#include <QHash>
#include <QList>

#include "tests/peer/PeerSession.h"

namespace peer_impl {

class SessionTable {
 public:
  static constexpr int SessionIdSize = 32;

  // A new session with a random id and a new voice key.
  PeerSession& create(qint64 userId, quint64 connectionId);
  PeerSession* find(const QByteArray& userSessionId);
  PeerSession* findByHash(const QByteArray& userSessionIdHash);
  // The newest session of the user.
  PeerSession* findByUser(qint64 userId);
  void remove(const QByteArray& userSessionId);
  // The connection is gone; its sessions stay for a later resume. The ids of those sessions.
  QList<QByteArray> detachConnection(quint64 connectionId);
  void clear();
  QList<PeerSession> all() const;
  QList<PeerSession*> allMutable();

 private:
  // In creation order, so the newest session of a user is the last one.
  QList<PeerSession> m_sessions;
  QHash<QByteArray, QByteArray> m_idByHash;
};

}  // namespace peer_impl
