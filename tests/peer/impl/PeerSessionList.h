#pragma once
// The own sessions a user sees: ending one of them on request, and the events that tell the
// user's connections that a session began, changed or ended. A connection is not told about its
// own session's start: it learns its session from the login and asks for the list itself.
#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

#include "model_types/UserSessionInfo.h"

class NetworkMessage;
class PeerLink;
struct PeerSession;

namespace peer_impl {

class PeerReplies;
class SessionTable;

class PeerSessionList {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  // To every connection of the user except the one named (0: to all).
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message, quint64 exceptConnectionId)>;
  // The connection of an ended session: no longer logged in, closed once its last answer left.
  using Closer = std::function<void(quint64 connectionId)>;

  PeerSessionList(SessionTable* sessions, PeerReplies* replies, Sender sender, Closer closer);

  QList<std::pair<short, Handler>> handlers();

  // The record a client sees of a session: named by the id's hash, loopback while connected.
  static UserSessionInfo infoOf(const PeerSession& session);

  void announceStarted(const PeerSession& session);
  void announceChanged(const PeerSession& session);
  // Removes the session, tells the user's connections and closes the session's connection;
  // false when there is no such session of the user.
  bool end(qint64 userId, const QByteArray& userSessionIdHash);
  // A session ended by its own connection's logout: the other connections are told.
  void announceLoggedOut(qint64 userId, const QByteArray& userSessionId, quint64 connectionId);

 private:
  void deleteUserSession(PeerLink& link, const NetworkMessage& message);

  SessionTable* m_sessions;
  PeerReplies* m_replies;
  Sender m_sender;
  Closer m_closer;
};

}  // namespace peer_impl
