/*
 * Answers requests to end a session and tells a user's connections what happened to that user's
 * sessions. A DeleteUserSessionRequest reaches deleteUserSession through the handler list; it
 * checks the owner, replies and leaves the work to end, which can also be called directly. Every
 * event goes out through the one sender, whose last argument names the connection to skip, and a
 * session's connection is shut through the closer. The sessions themselves live in the shared
 * table.
 */
#include "tests/peer/impl/PeerSessionList.h"

#include "protocol/DeleteUserSessionRequest.h"
#include "protocol/DeleteUserSessionResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UserSessionCreatedEvent.h"
#include "protocol/UserSessionDeletedEvent.h"
#include "protocol/UserSessionInfoUpdatedEvent.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerSession.h"
#include "tests/peer/impl/PeerReplies.h"
#include "tests/peer/impl/SessionTable.h"

namespace peer_impl {

namespace {

// Every client of the peer comes from 127.0.0.1.
constexpr quint32 kLoopbackAddress = 0x7F000001u;

}  // namespace

PeerSessionList::PeerSessionList(SessionTable* sessions, PeerReplies* replies, Sender sender, Closer closer)
    : m_sessions(sessions), m_replies(replies), m_sender(std::move(sender)), m_closer(std::move(closer)) {}

// The handler captures this object, so it must not be called after the list is gone.
QList<std::pair<short, PeerSessionList::Handler>> PeerSessionList::handlers() {
  return {
      {NetworkMessageType::DeleteUserSessionRequest,
       Handler([this](PeerLink& link, const NetworkMessage& message) { deleteUserSession(link, message); })},
  };
}

// The session id itself stays out of the record; clients get just its hash, and send that hash
// back to name a session.
UserSessionInfo PeerSessionList::infoOf(const PeerSession& session) {
  return UserSessionInfo(NetworkMessage::userSessionIdHash(session.userSessionId), session.createdUtcMillis,
                         session.connectionId != 0 ? kLoopbackAddress : 0u, session.clientType);
}

void PeerSessionList::announceStarted(const PeerSession& session) {
  m_sender(session.userId, UserSessionCreatedEvent(infoOf(session)), session.connectionId);
}

void PeerSessionList::announceChanged(const PeerSession& session) {
  m_sender(session.userId, UserSessionInfoUpdatedEvent(infoOf(session)), session.connectionId);
}

bool PeerSessionList::end(qint64 userId, const QByteArray& userSessionIdHash) {
  const PeerSession* session = m_sessions->findByHash(userSessionIdHash);
  if (session == nullptr || session->userId != userId) {
    return false;
  }
  // Copied before the removal, because the session pointer leads into the table and is not used
  // afterwards.
  const quint64 connectionId = session->connectionId;
  m_sessions->remove(session->userSessionId);
  // Exception 0 tells all the user's connections, the ended session's own included, so this has to
  // precede the close.
  m_sender(userId, UserSessionDeletedEvent(userSessionIdHash), 0);
  if (connectionId != 0) {
    m_closer(connectionId);
  }
  return true;
}

// Takes plain ids instead of a session, so it does not need the table to still hold one.
void PeerSessionList::announceLoggedOut(qint64 userId, const QByteArray& userSessionId, quint64 connectionId) {
  m_sender(userId, UserSessionDeletedEvent(NetworkMessage::userSessionIdHash(userSessionId)), connectionId);
}

void PeerSessionList::deleteUserSession(PeerLink& link, const NetworkMessage& message) {
  withMessage<DeleteUserSessionRequest>(message, [&](const DeleteUserSessionRequest& request) {
    const PeerSession* session = m_sessions->findByHash(request.userSessionIdHash());
    // Only the user's own sessions can be ended, and a foreign one is not even admitted to exist.
    if (session == nullptr || session->userId != link.userId()) {
      m_replies->reply(link, DeleteUserSessionResponse(request.requestId(), clientError(QStringLiteral("No such session."))));
      return;
    }
    // The reply goes first: a user may end the very session this link belongs to, and end would
    // then close the link.
    m_replies->reply(link, DeleteUserSessionResponse(request.requestId(), ResponseError()));
    end(link.userId(), request.userSessionIdHash());
  });
}

}  // namespace peer_impl
