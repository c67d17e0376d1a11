#pragma once
// Calls between two members of a room and nudges. A call rings at every connection of the callee;
// accepting or declining it at one connection tells the callee's other connections it was
// answered or declined elsewhere. A user takes part in one call at a time; a call id is 16 bytes
// and never used twice.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>
#include <utility>

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerReplies;

class PeerCalls {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  // To every connection of the user but the one given (0: to all).
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message, quint64 exceptConnectionId)>;

  PeerCalls(PeerStore* store, PeerReplies* replies, Sender sender);

  QList<std::pair<short, Handler>> handlers();

  // Ends the call as nobody answered it, telling both sides; false when there is no such call.
  bool endCallUnanswered(const QByteArray& callId);
  // The calls still running or ringing.
  int callCount() const { return int(m_calls.size()); }

 private:
  struct Call {
    QByteArray callId;
    qint64 roomId = 0;
    qint64 callerUserId = 0;
    qint64 calleeUserId = 0;
    bool isActive = false;
  };

  void startCall(PeerLink& link, const NetworkMessage& message);
  void acceptCall(PeerLink& link, const NetworkMessage& message);
  void endCall(PeerLink& link, const NetworkMessage& message);
  void sendNudge(PeerLink& link, const NetworkMessage& message);
  bool isInCall(qint64 userId) const;

  PeerStore* m_store;
  PeerReplies* m_replies;
  Sender m_sender;
  QHash<QByteArray, Call> m_calls;
  QSet<QByteArray> m_usedCallIds;
};

}  // namespace peer_impl
