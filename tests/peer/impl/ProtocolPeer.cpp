/*
 * Puts the test server together: it accepts sockets, turns each into a connection, and passes
 * every envelope that arrives to the handler registered for its type. The handlers work on one
 * shared store, directory and session table, and send through callbacks that look up the open
 * connections at that moment. Tests steer it from the other side: they seed data, act as another
 * client would, set faults, and read the log of what was received. Construction registers the
 * built-in handlers, so a handler set later for the same type takes their place; connections are
 * accepted only after a successful start.
 */
#include "tests/peer/ProtocolPeer.h"

#include <QDebug>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSslSocket>

#include "core/misc/RandomUtil.h"
#include "network_util/AesCrypt.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/LoginRequest.h"
#include "protocol/LogoutRequest.h"
#include "protocol/BasicGlobalPermissionsChangedEvent.h"
#include "protocol/BasicPrivateRoomPermissionsChangedEvent.h"
#include "protocol/BasicPublicRoomPermissionsChangedEvent.h"
#include "protocol/NetworkMessage.h"
#include "protocol/PingRequest.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerMediaWire.h"
#include "tests/peer/impl/ConnectionExchanges.h"
#include "tests/peer/impl/PeerConnection.h"
#include "tests/peer/impl/PeerDirectory.h"
#include "tests/peer/impl/PeerIntercom.h"
#include "tests/peer/impl/PeerCalls.h"
#include "tests/peer/impl/PeerInteractions.h"
#include "tests/peer/impl/PeerSessionList.h"
#include "tests/peer/impl/PeerAccountRequests.h"
#include "tests/peer/impl/PeerAdministration.h"
#include "tests/peer/impl/PeerServerOptions.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "tests/peer/impl/PeerUserAdministration.h"
#include "tests/peer/impl/PeerUserSearch.h"
#include "tests/peer/impl/PeerListener.h"
#include "tests/peer/impl/PeerReplies.h"
#include "tests/peer/impl/PeerScreenSharing.h"
#include "tests/peer/impl/PeerSettings.h"
#include "tests/peer/impl/PeerSync.h"
#include "tests/peer/impl/PeerTransfers.h"
#include "tests/peer/impl/ReceiveLog.h"
#include "tests/peer/impl/SessionTable.h"
#include "tests/peer/impl/VoiceRelay.h"

using peer_impl::PeerConnection;

namespace {

constexpr int kServerIdSize = 16;
// An ephemeral TCP port may be taken for UDP by someone else; a few tries find one free for both.
constexpr int kPortAttempts = 20;

const QString kNotSupportedText = QStringLiteral("Not supported by this server.");
const QString kLoginRequiredText = QStringLiteral("Login required.");

// Built-in handlers receive the class that the registry made for the message's type.
template <typename Message>
void callWith(const NetworkMessage& message, const std::function<void(const Message&)>& function) {
  // A message of another class than the handler expects is dropped here: the function is not
  // called and no answer goes out.
  if (const auto* typed = dynamic_cast<const Message*>(&message)) {
    function(*typed);
  }
}

void answerWithError(PeerLink& link, const NetworkMessage& message, const ResponseError& error) {
  // Events and other one-way messages have no request id to answer to, so they get nothing. The
  // check also makes the cast to Request below valid.
  if (!message.isRequest()) {
    return;
  }
  const QSharedPointer<Response> response =
      NetworkMessage::createErrorResponse(static_cast<const Request&>(message), error);
  // Some request types have no general error response; for them nothing is sent.
  if (response) {
    link.send(*response);
  }
}

}  // namespace

// The peer's whole state. Many members hold pointers to others in here, for example the replies to
// the reply faults and the sending settings, so the struct lives on the heap and must never be
// copied or moved.
struct ProtocolPeer::Private {
  // One entry of the dispatch table. The two setters fill one of the functions and leave the other
  // empty; if the envelope function is set, the message is not decoded at all. An entry with
  // neither stands for a type without a handler.
  struct Handler {
    MessageHandler message;
    EnvelopeHandler envelope;
    bool allowedBeforeLogin = false;
  };

  explicit Private(const PeerCertificates& peerCertificates) : certificates(peerCertificates) {}

  // Held by reference: the certificates given to the constructor must outlive the peer.
  const PeerCertificates& certificates;
  // Connections and exchanges point into these settings, so a setter changes the behaviour of
  // connections that are already open, without any further call.
  peer_impl::PeerSettings settings;
  peer_impl::PeerDirectory directory;
  peer_impl::SessionTable sessions;
  PeerStore store;
  peer_impl::ReplyFaults replyFaults;
  peer_impl::PeerReplies replies{&replyFaults, &settings.sending};
  peer_impl::PeerSync sync{&store, &replies};
  // The parts held by unique_ptr need callbacks into the peer or one another, so
  // installDataHandlers makes them, not the member initialisers. Until it has run they are null.
  std::unique_ptr<peer_impl::PeerInteractions> interactions;
  std::unique_ptr<peer_impl::PeerCalls> calls;
  std::unique_ptr<peer_impl::PeerTransfers> transfers;
  std::unique_ptr<peer_impl::PeerIntercom> intercom;
  std::unique_ptr<peer_impl::PeerScreenSharing> screenSharing;
  peer_impl::PeerUserSearch userSearch{&store, &replies};
  peer_impl::PeerAccountRequests accountRequests{&directory, &store, &replies};
  std::unique_ptr<peer_impl::PeerSessionList> sessionList;
  std::unique_ptr<peer_impl::PeerAdministration> administration;
  std::unique_ptr<peer_impl::PeerServerOptions> serverOptions;
  // The next request of a type is refused with a ClientError of this text, once.
  QHash<short, QString> refusals;
  std::unique_ptr<peer_impl::PeerUserAdministration> userAdministration;
  peer_impl::ReceiveLog log;
  // These three are QObject children of the peer and are deleted by it after this struct is gone,
  // so their destructors must not use the sessions, settings or log they were given.
  peer_impl::PeerListener* listener = nullptr;
  peer_impl::VoiceRelay* voice = nullptr;
  peer_impl::ConnectionExchanges* exchanges = nullptr;
  // Keyed by rising ids, so a walk over the map visits connections in the order they were
  // accepted. A connection is in here from its acceptance until its closed signal is handled.
  QMap<quint64, PeerConnection*> connections;
  // Users with a logged-in connection, as the others were last told.
  QSet<qint64> onlineUserIds;
  QHash<short, Handler> handlers;
  // Counting starts at 1, which leaves 0 free to mean no connection: a session started for a
  // device without a socket is stored with 0, and a lookup of 0 finds nothing.
  quint64 nextConnectionId = 1;
  // Stays 0 until the first successful start, and is kept over a stop so that restart can take the
  // same port again.
  quint16 port = 0;
  QHostAddress address = QHostAddress(QHostAddress::LocalHost);
};

ProtocolPeer::ProtocolPeer(QObject* parent) : ProtocolPeer(PeerCertificates::forTestRun(), parent) {}

ProtocolPeer::ProtocolPeer(const PeerCertificates& certificates, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(certificates)) {
  d->settings.serverId = RandomUtil::randomByteArray(kServerIdSize);
  d->listener = new peer_impl::PeerListener(this);
  d->voice = new peer_impl::VoiceRelay(&d->sessions, &d->log, this);
  d->exchanges = new peer_impl::ConnectionExchanges(&d->settings, &d->directory, &d->sessions, this);
  connect(d->listener, &peer_impl::PeerListener::socketDescriptorAccepted, this, &ProtocolPeer::onSocketDescriptor);
  connect(d->voice, &peer_impl::VoiceRelay::voiceMessageReceived, this, &ProtocolPeer::voiceMessageReceived);
  connect(d->voice, &peer_impl::VoiceRelay::datagramRejected, this, &ProtocolPeer::voiceDatagramRejected);
  connect(d->exchanges, &peer_impl::ConnectionExchanges::userLoggedIn, this, &ProtocolPeer::userLoggedIn);
  connect(d->exchanges, &peer_impl::ConnectionExchanges::userLoggedOut, this, &ProtocolPeer::userLoggedOut);
  // Connected after the public signal above. Qt calls slots in the order of connection, so a test
  // hears of the login before the user's online state is announced to others.
  connect(d->exchanges, &peer_impl::ConnectionExchanges::userLoggedIn, this,
          [this](quint64, qint64 userId) { followOnline(userId); });
  connect(d->exchanges, &peer_impl::ConnectionExchanges::userLoggedOut, this,
          [this](quint64, qint64 userId) { followOnline(userId); });
  // The session list does not exist yet at this point. The lambda looks it up only when the signal
  // comes, which cannot be before the peer has started.
  connect(d->exchanges, &peer_impl::ConnectionExchanges::sessionStarted, this, [this](const QByteArray& sessionId) {
    if (const PeerSession* session = d->sessions.find(sessionId)) d->sessionList->announceStarted(*session);
  });
  connect(d->exchanges, &peer_impl::ConnectionExchanges::sessionResumed, this, [this](const QByteArray& sessionId) {
    if (const PeerSession* session = d->sessions.find(sessionId)) d->sessionList->announceChanged(*session);
  });
  // The session is passed by its values, not looked up as in the two handlers above, so that the
  // announcement does not depend on the table still holding it after the logout.
  connect(d->exchanges, &peer_impl::ConnectionExchanges::sessionLoggedOut, this,
          [this](qint64 userId, const QByteArray& sessionId, quint64 connectionId) {
            d->sessionList->announceLoggedOut(userId, sessionId, connectionId);
          });

  peer_impl::ConnectionExchanges* exchanges = d->exchanges;
  // Registers an exchange that a connection needs before anyone has logged in on it, hence the
  // true at the end. Without it a handshake or login would be answered with the demand to log in
  // first.
  const auto builtIn = [this](short type, auto handle) {
    d->handlers.insert(type, {MessageHandler(handle), EnvelopeHandler(), true});
  };
  builtIn(NetworkMessageType::HandshakeRequest, [exchanges](PeerLink& link, const NetworkMessage& message) {
    callWith<HandshakeRequest>(message, [&](const HandshakeRequest& request) {
      // The cast holds because onEnvelope, which calls the handlers, passes a PeerConnection as
      // the link. The exchanges need the full class to change the connection's state.
      exchanges->handshake(static_cast<PeerConnection&>(link), request);
    });
  });
  builtIn(NetworkMessageType::InitConnectionRequest, [exchanges](PeerLink& link, const NetworkMessage& message) {
    callWith<InitConnectionRequest>(message, [&](const InitConnectionRequest& request) {
      exchanges->initConnection(static_cast<PeerConnection&>(link), request);
    });
  });
  builtIn(NetworkMessageType::LoginRequest, [exchanges](PeerLink& link, const NetworkMessage& message) {
    callWith<LoginRequest>(message, [&](const LoginRequest& request) {
      exchanges->login(static_cast<PeerConnection&>(link), request);
    });
  });
  builtIn(NetworkMessageType::PingRequest, [exchanges](PeerLink& link, const NetworkMessage& message) {
    callWith<PingRequest>(message, [&](const PingRequest& request) {
      exchanges->ping(static_cast<PeerConnection&>(link), request);
    });
  });
  // Goes through the ordinary setter and does not ask for the before-login flag, unlike the four
  // types above: there is nothing to log out of without a login.
  setMessageHandler(NetworkMessageType::LogoutRequest, [exchanges](PeerLink& link, const NetworkMessage& message) {
    callWith<LogoutRequest>(message, [&](const LogoutRequest& request) {
      exchanges->logout(static_cast<PeerConnection&>(link), request);
    });
  });
  // Comes last, since the parts made in there take pointers to the members and to the voice relay
  // set up above.
  installDataHandlers();
}

// Creates the parts that serve data requests and enters their handlers in the dispatch table. A
// part must exist before its handlers are asked for, and must then stay the same object, because
// the handlers call back into it. Were two parts to offer the same type, the one registered later
// would win.
void ProtocolPeer::installDataHandlers() {
  d->interactions = std::make_unique<peer_impl::PeerInteractions>(
      &d->store, &d->replies, &d->sessions,
      [this](qint64 userId, const NetworkMessage& message) { sendToUser(userId, message); },
      [this](qint64 userId) { return !connectionsOfUser(userId).isEmpty(); });
  for (const auto& [type, handler] : d->sync.handlers()) {
    setMessageHandler(type, handler);
  }
  for (const auto& [type, handler] : d->interactions->handlers()) {
    setMessageHandler(type, handler);
  }
  // Shared by the parts that address a user as a whole; each of his connections gets the message.
  // The session list and the calls below need their own senders, because they leave one connection
  // out.
  const auto sender = [this](qint64 userId, const NetworkMessage& message) { sendToUser(userId, message); };
  d->transfers = std::make_unique<peer_impl::PeerTransfers>(&d->store, &d->replies, sender);
  d->intercom = std::make_unique<peer_impl::PeerIntercom>(&d->store, &d->replies, sender);
  for (const auto& [type, handler] : d->transfers->handlers()) {
    setMessageHandler(type, handler);
  }
  for (const auto& [type, handler] : d->intercom->handlers()) {
    setMessageHandler(type, handler);
  }
  d->screenSharing = std::make_unique<peer_impl::PeerScreenSharing>(&d->store, &d->replies, sender);
  for (const auto& [type, handler] : d->screenSharing->handlers()) {
    setMessageHandler(type, handler);
  }
  for (const auto& [type, handler] : d->userSearch.handlers()) {
    setMessageHandler(type, handler);
  }
  for (const auto& [type, handler] : d->accountRequests.handlers()) {
    setMessageHandler(type, handler);
  }
  // Requests that make sense only for someone who cannot log in yet, so they are registered with
  // the before-login flag.
  for (const auto& [type, handler] : d->accountRequests.loginlessHandlers()) {
    setMessageHandler(type, handler, true);
  }
  d->userAdministration =
      std::make_unique<peer_impl::PeerUserAdministration>(&d->directory, &d->store, &d->replies, sender);
  for (const auto& [type, handler] : d->userAdministration->handlers()) {
    setMessageHandler(type, handler);
  }
  d->sessionList = std::make_unique<peer_impl::PeerSessionList>(
      &d->sessions, &d->replies,
      [this](qint64 userId, const NetworkMessage& message, quint64 exceptConnectionId) {
        for (PeerConnection* connection : std::as_const(d->connections)) {
          if (connection->userId() == userId && connection->connectionId() != exceptConnectionId) {
            connection->send(message);
          }
        }
      },
      [this](quint64 connectionId) {
        // Ends the connection of a terminated session. The order matters: the user id is read
        // before the session is cleared from the connection, followOnline then counts only the
        // connections he has left, and the socket is closed last. A session without an open
        // connection needs none of this.
        if (PeerConnection* ended = connection(connectionId)) {
          const qint64 userId = ended->userId();
          ended->clearSession();
          followOnline(userId);
          ended->close();
        }
      });
  for (const auto& [type, handler] : d->sessionList->handlers()) {
    setMessageHandler(type, handler);
  }
  d->calls = std::make_unique<peer_impl::PeerCalls>(
      &d->store, &d->replies, [this](qint64 userId, const NetworkMessage& message, quint64 exceptConnectionId) {
        for (PeerConnection* connection : std::as_const(d->connections)) {
          if (connection->userId() == userId && connection->connectionId() != exceptConnectionId) {
            connection->send(message);
          }
        }
      });
  for (const auto& [type, handler] : d->calls->handlers()) {
    setMessageHandler(type, handler);
  }
  d->administration = std::make_unique<peer_impl::PeerAdministration>(
      &d->directory, &d->store, &d->replies, [this](const NetworkMessage& message) { broadcast(message); },
      // Administrators see every user: whoever is connected synchronises again.
      [this](const FlatSet<qint64>&) { broadcast(DataSyncRequiredEvent(false)); });
  for (const auto& [type, handler] : d->administration->handlers()) {
    setMessageHandler(type, handler);
  }
  d->serverOptions = std::make_unique<peer_impl::PeerServerOptions>(
      &d->store, &d->replies, [this](const NetworkMessage& message) {
        for (PeerConnection* connection : std::as_const(d->connections)) {
          // The role is looked up at each send, so an administrator appointed a moment ago gets
          // the message and one who has lost the role does not. The null check covers connections
          // whose user is not in the store.
          const User user = d->store.user(connection->userId());
          if (connection->isLoggedIn() && !user.isNull() && user.isAdmin()) connection->send(message);
        }
      });
  for (const auto& [type, handler] : d->serverOptions->handlers()) {
    setMessageHandler(type, handler);
  }
  // The route asks the intercom anew for each sender and receiver, so a change there takes effect
  // without telling the relay. It holds the plain pointer, so the intercom must not be replaced
  // later.
  peer_impl::PeerIntercom* intercom = d->intercom.get();
  d->voice->setAudioRoute(
      [intercom](qint64 senderUserId, qint64 receiverUserId) { return intercom->receivesAudio(senderUserId, receiverUserId); });
}

ProtocolPeer::~ProtocolPeer() {
  // The connections go first: their closing reaches this object while it is still whole.
  const QList<PeerConnection*> connections = d->connections.values();
  // The map is emptied before the first delete, so that nothing running meanwhile can look up a
  // connection that is half destroyed. Disconnecting keeps onConnectionClosed from being called
  // for it.
  d->connections.clear();
  for (PeerConnection* connection : connections) {
    disconnect(connection, nullptr, this, nullptr);
    delete connection;
  }
}

// --- Listening ---

bool ProtocolPeer::start(quint16 port, const QHostAddress& address) {
  // Checked before anything is stopped: with certificates missing, a peer that is already running
  // goes on running.
  if (!d->certificates.isValid()) {
    qCCritical(peerLog) << "Peer cannot start: the test certificates are missing";
    return false;
  }
  if (d->listener->isListening()) {
    // A second start is a move to the new address and port; all open connections are dropped.
    stop();
  }
  // TLS and voice must share one port number, because clients are given only one. With port 0 the
  // system picks a TCP port, say 50123, and the same number is then tried for UDP; if that is
  // taken, the listener closes and the next round gets another number. After 20 rounds it gives
  // up.
  for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
    if (!d->listener->listen(address, port)) {
      // A failure to listen is not tried again, not even for port 0; only a clash on the UDP side
      // is.
      qCCritical(peerLog) << "Peer cannot listen on" << address.toString() << port << ":" << d->listener->errorString();
      return false;
    }
    const quint16 boundPort = d->listener->serverPort();
    if (d->voice->bind(address, boundPort)) {
      // Stored only once both sockets are bound, so a failed start leaves the values of the last
      // good one for restart.
      d->port = boundPort;
      d->address = address;
      qCInfo(peerLog) << "Peer listens on" << address.toString() << boundPort << "(TLS and voice datagrams)";
      return true;
    }
    d->listener->close();
    // A fixed port would clash the same way in every round, so the first failure is final.
    if (port != 0) {
      qCCritical(peerLog) << "Peer cannot bind the voice datagram port" << port;
      return false;
    }
  }
  qCCritical(peerLog) << "Peer found no port free for both TLS and voice datagrams";
  return false;
}

// Closes the listener first, so that no new connection comes in while the old ones are dropped.
// Sessions, accounts, stored data, log and port remain, which lets clients come back to the same
// server after restart.
void ProtocolPeer::stop() {
  d->listener->close();
  d->voice->close();
  dropAllConnections();
}

bool ProtocolPeer::restart() {
  // Before any successful start the port is 0 and the address is the loopback one, so a restart
  // then behaves like a first start on a free port.
  const quint16 port = d->port;
  const QHostAddress address = d->address;
  stop();
  return start(port, address);
}

bool ProtocolPeer::isListening() const { return d->listener->isListening(); }

quint16 ProtocolPeer::port() const { return d->port; }

HostPort ProtocolPeer::serverAddress() const {
  const bool isWildcard = d->address == QHostAddress::Any || d->address == QHostAddress::AnyIPv4 ||
                          d->address == QHostAddress::AnyIPv6;
  return HostPort(isWildcard ? QStringLiteral("127.0.0.1") : d->address.toString(), d->port);
}

HostPort ProtocolPeer::localhostAddress() const { return HostPort(QStringLiteral("localhost"), d->port); }

// --- Certificates ---

QSslCertificate ProtocolPeer::caCertificate() const { return d->certificates.authorityCertificate(); }

// Read when a connection begins TLS, so the choice applies to connections accepted from now on;
// those already encrypted keep the certificate they were shown.
void ProtocolPeer::setServerCertificate(PeerCertificateKind kind) { d->settings.certificateKind = kind; }

PeerCertificateKind ProtocolPeer::serverCertificateKind() const { return d->settings.certificateKind; }

QSslCertificate ProtocolPeer::serverCertificate() const {
  return d->certificates.credential(d->settings.certificateKind).certificate;
}

// --- Accounts and rooms ---

void ProtocolPeer::addAccount(const PeerAccount& account) {
  // The login data goes to the directory and the user record to the store. A user whom the store
  // already has keeps his record, so a test may seed a full profile first and add the account
  // afterwards.
  d->directory.addAccount(account);
  if (!d->store.hasUser(account.userId)) {
    d->store.addUser(account.userId, account.userName);
  }
}

void ProtocolPeer::addAccount(const QString& userName, const QString& password, qint64 userId) {
  PeerAccount account;
  account.userName = userName;
  account.password = password;
  account.userId = userId;
  addAccount(account);
}

// Takes away the login only. The user record in the store is not touched here, so other users can
// still see him.
void ProtocolPeer::removeAccount(const QString& userName) { d->directory.removeAccount(userName); }

void ProtocolPeer::setUserForcedToChangePassword(qint64 userId, bool forced) {
  d->accountRequests.setUserForcedToChangePassword(userId, forced);
}

void ProtocolPeer::setSelfRegistration(bool enabled, bool emailVerificationRequired) {
  d->accountRequests.setSelfRegistration(enabled, emailVerificationRequired);
}

QList<PeerMail> ProtocolPeer::outbox() const { return d->accountRequests.outbox(); }

QList<PeerAccount> ProtocolPeer::accounts() const { return d->directory.accounts(); }

void ProtocolPeer::addRoom(const PeerRoom& room) {
  d->directory.addRoom(room);
  // The room is entered twice, in the directory and in the store, and both must agree on id and
  // members. Nothing is sent to clients from here, so this suits the setting up before they
  // connect.
  d->store.addRoom(room.roomId, room.name, room.isPublic, room.memberUserIds);
}

QList<PeerRoom> ProtocolPeer::rooms() const { return d->directory.rooms(); }

// --- Data ---

PeerStore& ProtocolPeer::store() { return d->store; }

const PeerStore& ProtocolPeer::store() const { return d->store; }

// --- Changes as another client makes them ---

TextMessage ProtocolPeer::postTextMessage(qint64 authorUserId, qint64 roomId, const QString& text,
                                          qint64 parentTextMessageId) {
  return d->interactions->postTextMessage(authorUserId, roomId, parentTextMessageId, text);
}

TextMessage ProtocolPeer::postTextMessageWithMarkup(qint64 authorUserId, qint64 roomId, const QString& text,
                                                    const TextMarkupType& textMarkupType) {
  // The 0 stands in the place of the parent message, as it does for issues and meetings below:
  // these posts start no reply.
  return d->interactions->postTextMessage(authorUserId, roomId, 0, text, QByteArray(), TextMessageType::Regular,
                                          textMarkupType);
}

TextMessage ProtocolPeer::postIssue(qint64 authorUserId, qint64 roomId, const QString& text, const IssueType& issueType,
                                    const IssueStatus& issueStatus, const TextMessagePriority& priority,
                                    const FlatSet<qint64>& assigneeUserIds) {
  // What makes a message an issue travels in two places: the message type, and a byte array packed
  // from these properties. Both have to be passed, as the text alone carries none of it.
  TextMessageProperties properties;
  properties.setIssueType(issueType);
  properties.setIssueStatus(issueStatus);
  properties.setPriority(priority);
  properties.setIssueAssignees(assigneeUserIds);
  return d->interactions->postTextMessage(authorUserId, roomId, 0, text, properties.toByteArray(),
                                          TextMessageType::Issue);
}

TextMessage ProtocolPeer::postMeeting(qint64 authorUserId, qint64 roomId, const QString& text,
                                      const DateTimeDuration& dateTimeDuration) {
  TextMessageProperties properties;
  properties.setDateTimeDuration(dateTimeDuration);
  return d->interactions->postTextMessage(authorUserId, roomId, 0, text, properties.toByteArray(),
                                          TextMessageType::Meeting);
}

TextMessage ProtocolPeer::editTextMessage(qint64 textMessageId, const QString& text) {
  return d->interactions->editTextMessage(textMessageId, text);
}

TextMessage ProtocolPeer::changeTextMessageProperties(qint64 textMessageId,
                                                      const std::function<void(TextMessageProperties*)>& change) {
  return d->interactions->changeTextMessageProperties(textMessageId, change);
}

TextMessage ProtocolPeer::setMeetingDateTimeDuration(qint64 textMessageId, const DateTimeDuration& dateTimeDuration) {
  return d->interactions->changeMeetingDateTimeDuration(textMessageId, dateTimeDuration);
}

bool ProtocolPeer::deleteTextMessage(qint64 textMessageId) { return d->interactions->deleteTextMessage(textMessageId); }

int ProtocolPeer::markTextMessagesRead(qint64 userId, const QList<long long>& textMessageIds, qint64 readUtcMillis) {
  // Each message needs a read time of its own, so the one time is repeated: three ids give a list
  // of three equal times.
  return d->interactions->markRead(userId, textMessageIds, QList<long long>(textMessageIds.size(), readUtcMillis));
}

bool ProtocolPeer::sendTypingState(qint64 userId, qint64 roomId, bool isTyping, qint64 editingTextMessageId) {
  return d->interactions->relayTyping(userId, roomId, isTyping, editingTextMessageId);
}

void ProtocolPeer::setPresenceStatus(qint64 userId, const PresenceStatus& status) {
  d->interactions->changePresenceStatus(userId, status);
}

UserPicture ProtocolPeer::setUserPicture(qint64 userId, const QByteArray& imageData) {
  return d->interactions->changeUserPicture(userId, imageData);
}

void ProtocolPeer::addRoomMember(qint64 roomId, qint64 userId) { d->interactions->addMember(roomId, userId); }

void ProtocolPeer::removeRoomMember(qint64 roomId, qint64 userId) { d->interactions->removeMember(roomId, userId); }

void ProtocolPeer::renameRoom(qint64 roomId, const QString& roomName) { d->interactions->renameRoom(roomId, roomName); }

bool ProtocolPeer::deleteRoom(qint64 roomId) { return d->interactions->deleteRoom(roomId); }

void ProtocolPeer::announceDataSyncRequired(const QList<qint64>& userIds) {
  // The conversion to a set drops repeated ids, so a user named twice is announced to once.
  d->interactions->announceDataSyncRequired(FlatSet<qint64>(userIds));
}

void ProtocolPeer::setBasicGlobalPermissions(const GlobalPermissions& permissions) {
  // The store is changed before the event goes out, so a client that asks in response finds the
  // new value, and one that logs in later gets it from the store. The two room permission setters
  // below keep the same order.
  d->store.setBasicGlobalPermissions(permissions);
  broadcast(BasicGlobalPermissionsChangedEvent(permissions));
}

void ProtocolPeer::setBasicPublicRoomPermissions(const RoomPermissions& permissions) {
  d->store.setBasicPublicRoomPermissions(permissions);
  broadcast(BasicPublicRoomPermissionsChangedEvent(permissions));
}

void ProtocolPeer::setBasicPrivateRoomPermissions(const RoomPermissions& permissions) {
  d->store.setBasicPrivateRoomPermissions(permissions);
  broadcast(BasicPrivateRoomPermissionsChangedEvent(permissions));
}

const DirectoryServerOptions& ProtocolPeer::directoryServerOptions() const {
  return d->serverOptions->directoryServerOptions();
}

void ProtocolPeer::setDirectoryServerOptions(const DirectoryServerOptions& options) {
  d->serverOptions->setDirectoryServerOptions(options);
}

const ServerSslOptions& ProtocolPeer::serverSslOptions() const { return d->serverOptions->serverSslOptions(); }

void ProtocolPeer::setServerSslOptions(const ServerSslOptions& options) { d->serverOptions->setServerSslOptions(options); }

const PushNotificationOptions& ProtocolPeer::pushNotificationOptions() const {
  return d->serverOptions->pushNotificationOptions();
}

void ProtocolPeer::setPushNotificationOptions(const PushNotificationOptions& options) {
  d->serverOptions->setPushNotificationOptions(options);
}

void ProtocolPeer::setTestEmailErrorText(const QString& errorText) {
  d->serverOptions->setTestEmailErrorText(errorText);
}

const SmtpServerOptions& ProtocolPeer::smtpServerOptions() const { return d->serverOptions->smtpServerOptions(); }

void ProtocolPeer::setSmtpServerOptions(const SmtpServerOptions& options) {
  d->serverOptions->setSmtpServerOptions(options);
}

const UserSelfRegistrationOptions& ProtocolPeer::userSelfRegistrationOptions() const {
  return d->serverOptions->userSelfRegistrationOptions();
}

void ProtocolPeer::setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& options) {
  d->serverOptions->setUserSelfRegistrationOptions(options);
}

void ProtocolPeer::setServerHealth(const ServerHealthResponse& figures) { d->serverOptions->setServerHealth(figures); }

void ProtocolPeer::setServerCrashReports(const QStringList& reports) { d->serverOptions->setServerCrashReports(reports); }

QStringList ProtocolPeer::serverCrashReports() const { return d->serverOptions->serverCrashReports(); }

bool ProtocolPeer::setUserAdmin(qint64 userId, bool isAdmin) { return d->administration->setUserAdmin(userId, isAdmin); }

bool ProtocolPeer::setUserStatus(qint64 userId, const UserStatus& status) {
  return d->administration->setUserStatus(userId, status);
}

bool ProtocolPeer::setModerator(qint64 userId, qint64 roomId, bool isModerator) {
  return d->administration->setModerator(userId, roomId, isModerator);
}

void ProtocolPeer::refuseNextRequest(short requestType, const QString& errorText) {
  // Holds one refusal for each request type: a second call before the first is used replaces its
  // text. It is used up in onEnvelope by the next request of that type from a logged-in
  // connection, provided the type has a handler.
  d->refusals.insert(requestType, errorText);
}

// --- Attachment files ---

Attachment ProtocolPeer::seedAttachment(qint64 textMessageId, const QString& fileName, const QByteArray& content,
                                        const QByteArray& thumbnail, qint64 uploaderUserId) {
  return d->transfers->seedAttachment(textMessageId, fileName, content, thumbnail, uploaderUserId);
}

QByteArray ProtocolPeer::attachmentContent(qint64 attachmentId) const { return d->transfers->content(attachmentId); }

QByteArray ProtocolPeer::attachmentThumbnail(qint64 attachmentId) const {
  return d->transfers->thumbnail(attachmentId);
}

Attachment ProtocolPeer::changeAttachmentContent(qint64 attachmentId, const QByteArray& content) {
  return d->transfers->changeContent(attachmentId, content);
}

Attachment ProtocolPeer::setAttachmentThumbnail(qint64 attachmentId, const QByteArray& thumbnail) {
  return d->transfers->changeThumbnail(attachmentId, thumbnail);
}

bool ProtocolPeer::deleteAttachment(qint64 attachmentId) { return d->transfers->deleteAttachment(attachmentId); }

void ProtocolPeer::dropConnectionAfterChunks(int count) { d->transfers->dropConnectionAfterChunks(count); }

void ProtocolPeer::corruptNextChunk() { d->transfers->corruptNextChunk(); }
void ProtocolPeer::holdVerifications() { d->transfers->holdVerifications(); }
void ProtocolPeer::releaseVerifications() { d->transfers->releaseVerifications(); }

// --- Intercom ---

UserIntercomSummary ProtocolPeer::userIntercomSummary(qint64 userId) const { return d->intercom->summary(userId); }

UserIntercomSummary ProtocolPeer::setUserIntercomSummary(const UserIntercomSummary& summary) {
  return d->intercom->changeSummary(summary);
}

bool ProtocolPeer::receivesAudio(qint64 senderUserId, qint64 receiverUserId) const {
  // The voice relay's route asks the same method, so what a test reads here is what decides about
  // real datagrams.
  return d->intercom->receivesAudio(senderUserId, receiverUserId);
}

bool ProtocolPeer::receivesCamera(qint64 senderUserId, qint64 receiverUserId) const {
  return d->intercom->receivesCamera(senderUserId, receiverUserId);
}

void ProtocolPeer::setVideoEcho(bool enabled) { d->intercom->setVideoEcho(enabled); }

int ProtocolPeer::sendVideoFrame(qint64 senderUserId, const QueldaVideoFrame& videoFrame) {
  return d->intercom->relayVideoFrame(senderUserId, videoFrame);
}

int ProtocolPeer::sendSvcVideoFrame(qint64 senderUserId, const SvcVideoFrame& svcVideoFrame) {
  return d->intercom->relaySvcVideoFrame(senderUserId, svcVideoFrame);
}

// --- Faults of the data exchanges ---

void ProtocolPeer::setCompression(bool enabled) { d->settings.sending.compresses = enabled; }

// Connections hold a pointer to the sending settings, so this also applies to what open
// connections send next.
void ProtocolPeer::setSendingOverTheFrameLimit(bool enabled) { d->settings.sending.sendsOverTheFrameLimit = enabled; }

void ProtocolPeer::closeConnectionAfterAnswers(short responseType, int count) {
  d->replyFaults.closeAfterType = responseType;
  d->replyFaults.closeAfterCount = count;
  // Counting begins anew with each rule. If two answers of the type had gone out under an earlier
  // rule, a new count of 3 would otherwise be reached after one more.
  d->replyFaults.sentOfType = 0;
}

void ProtocolPeer::corruptNextAnswer(short responseType) { d->replyFaults.corruptType = responseType; }

// --- Connection exchanges ---

void ProtocolPeer::setHandshakeError(const ResponseError& error) { d->settings.handshakeError = error; }

void ProtocolPeer::setRedirect(const HostPort& target) { d->settings.redirect = target; }

void ProtocolPeer::setProtocolVersionRange(short minVersion, short maxVersion) {
  d->settings.minProtocolVersion = minVersion;
  d->settings.maxProtocolVersion = maxVersion;
}

void ProtocolPeer::setServerId(const QByteArray& serverId) { d->settings.serverId = serverId; }

QByteArray ProtocolPeer::serverId() const { return d->settings.serverId; }

void ProtocolPeer::setInitConnectionStatusOverride(std::optional<InitConnectionResponse::Status> status) {
  // An empty optional removes the override, and the status is worked out from the exchange again.
  d->settings.initConnectionStatusOverride = status;
}

void ProtocolPeer::setCloudModeEnabled(bool enabled) { d->settings.isCloudModeEnabled = enabled; }

void ProtocolPeer::setPushUdpCryptKeyOnLogin(bool enabled) { d->settings.pushUdpCryptKeyOnLogin = enabled; }

void ProtocolPeer::setCloseOnLogout(bool enabled) { d->settings.closeOnLogout = enabled; }

void ProtocolPeer::setServerClockOffset(qint64 millis) { d->settings.serverClockOffsetMillis = millis; }

void ProtocolPeer::setPingServerTimestampEnabled(bool enabled) { d->settings.pingServerTimestampEnabled = enabled; }

void ProtocolPeer::setAnswerUnhandledRequests(bool enabled) { d->settings.answerUnhandledRequests = enabled; }

// --- Further message types ---

void ProtocolPeer::setMessageHandler(short type, MessageHandler handler, bool allowedBeforeLogin) {
  // Replaces whatever was registered for the type, built-in handlers and envelope handlers
  // included, since the entry is written as a whole.
  d->handlers.insert(type, {std::move(handler), EnvelopeHandler(), allowedBeforeLogin});
}

void ProtocolPeer::setEnvelopeHandler(short type, EnvelopeHandler handler, bool allowedBeforeLogin) {
  // For handlers that want the raw bytes. The message is then never decoded, so this also serves
  // types that the message registry cannot create.
  d->handlers.insert(type, {MessageHandler(), std::move(handler), allowedBeforeLogin});
}

// --- Faults ---

void ProtocolPeer::setFault(PeerFault fault, short triggerType) {
  // Changed in place, because every connection holds a pointer to this rule.
  d->settings.fault = PeerFaultRule{fault, triggerType};
  for (PeerConnection* connection : std::as_const(d->connections)) {
    // Undoes what an earlier fault left behind. A connection that had stopped reading would
    // otherwise stay deaf, and bytes held back for slow answers would never leave. Changing only
    // the trigger type of the same fault keeps them as they are.
    if (fault != PeerFault::StopReading) {
      connection->resumeReading();
    }
    if (fault != PeerFault::SlowAnswers) {
      connection->releaseHeldBytes(connection->heldByteCount());
    }
  }
}

void ProtocolPeer::clearFault() { setFault(PeerFault::None); }

PeerFaultRule ProtocolPeer::fault() const { return d->settings.fault; }

qint64 ProtocolPeer::heldByteCount() const {
  qint64 count = 0;
  for (const PeerConnection* connection : std::as_const(d->connections)) {
    // Counts open connections only; what a closed connection still held is no longer included.
    count += connection->heldByteCount();
  }
  return count;
}

qint64 ProtocolPeer::compressionBombsSent() const {
  qint64 count = 0;
  for (const PeerConnection* connection : std::as_const(d->connections)) {
    // As with the held bytes, a connection takes its count with it when it closes, so this is to
    // be read while the connection is open.
    count += connection->bombsSent();
  }
  return count;
}

void ProtocolPeer::releaseHeldBytes(qint64 maxBytesPerConnection) {
  for (PeerConnection* connection : std::as_const(d->connections)) {
    connection->releaseHeldBytes(maxBytesPerConnection);
  }
}

// The argument is a limit for each connection, and the sum of all is at least as large as any
// single one: with 300 and 500 bytes held, both may release up to 800 and so release everything.
void ProtocolPeer::releaseAllHeldBytes() { releaseHeldBytes(heldByteCount()); }

// --- Connections ---

QList<quint64> ProtocolPeer::connectionIds() const { return d->connections.keys(); }

int ProtocolPeer::connectionCount() const { return int(d->connections.size()); }

// Null once the connection has closed. The pointer is owned by the peer and must not be kept
// beyond that.
PeerLink* ProtocolPeer::link(quint64 connectionId) const { return connection(connectionId); }

QList<quint64> ProtocolPeer::connectionsOfUser(qint64 userId) const {
  QList<quint64> ids;
  for (const PeerConnection* connection : std::as_const(d->connections)) {
    // A user may be logged in on several devices, so there can be more than one; an empty list
    // means that he is offline.
    if (connection->userId() == userId) {
      ids.append(connection->connectionId());
    }
  }
  return ids;
}

void ProtocolPeer::closeConnection(quint64 connectionId) {
  if (PeerConnection* found = connection(connectionId)) {
    found->close();
  }
}

void ProtocolPeer::dropConnection(quint64 connectionId) {
  if (PeerConnection* found = connection(connectionId)) {
    found->abort();
  }
}

void ProtocolPeer::dropAllConnections() {
  // Works on a copy, because aborting can report the connection closed at once, and
  // onConnectionClosed then removes it from the map. The pointers stay valid meanwhile, as it
  // deletes connections only later.
  const QList<PeerConnection*> connections = d->connections.values();
  for (PeerConnection* connection : connections) {
    connection->abort();
  }
}

void ProtocolPeer::sendRawBytes(quint64 connectionId, const QByteArray& bytes) {
  if (PeerConnection* found = connection(connectionId)) {
    found->sendRawBytes(bytes);
  }
}

void ProtocolPeer::sendToUser(qint64 userId, const NetworkMessage& message) {
  // Nothing is queued: for a user without a connection the message is simply not sent, and he has
  // to learn of the change when he synchronises.
  for (PeerConnection* connection : std::as_const(d->connections)) {
    if (connection->userId() == userId) {
      connection->send(message);
    }
  }
}

void ProtocolPeer::sendEnvelopeToUser(qint64 userId, const QByteArray& envelope) {
  for (PeerConnection* connection : std::as_const(d->connections)) {
    if (connection->userId() == userId) {
      connection->sendEnvelope(envelope);
    }
  }
}

void ProtocolPeer::broadcast(const NetworkMessage& message) {
  for (PeerConnection* connection : std::as_const(d->connections)) {
    // Connections still in the handshake or login are left out, as they belong to no user yet.
    if (connection->isLoggedIn()) {
      connection->send(message);
    }
  }
}

// --- Sessions and voice ---

QList<PeerSession> ProtocolPeer::sessions() const { return d->sessions.all(); }

std::optional<PeerSession> ProtocolPeer::sessionOfUser(qint64 userId) const {
  const PeerSession* session = d->sessions.findByUser(userId);
  // Returns a copy, so the caller's value stays usable when the table changes, but it does not
  // follow later changes such as a new UDP key.
  return session != nullptr ? std::optional<PeerSession>(*session) : std::nullopt;
}

// Only the table is emptied; open connections are not closed by this. A client that later tries to
// resume its session finds it unknown.
void ProtocolPeer::forgetSessions() { d->sessions.clear(); }

PeerSession ProtocolPeer::startDeviceSession(qint64 userId, qint8 clientType) {
  // Makes a session with no socket behind it, such as a second device that a test wants in the
  // user's session list. The client type has to be set before the announcement, which carries it
  // to the other devices.
  PeerSession& session = d->sessions.create(userId, 0);
  session.clientType = clientType;
  // The reference points into the session table and may not survive changes to it, so the
  // announcement and the caller get a copy.
  const PeerSession copy = session;
  d->sessionList->announceStarted(copy);
  return copy;
}

bool ProtocolPeer::endSession(const QByteArray& userSessionIdHash) {
  // Takes the hash of the session id, not the id itself. The owner is read from the session found,
  // so the caller need not know him; an unknown hash gives false.
  const PeerSession* session = d->sessions.findByHash(userSessionIdHash);
  return session != nullptr && d->sessionList->end(session->userId, userSessionIdHash);
}

QByteArray ProtocolPeer::changeUdpCryptKey(qint64 userId) {
  const QByteArray udpCryptKey = AesCrypt::generateCryptKey();
  // An empty result tells the caller that the user has no session and that no key was changed.
  return pushUdpCryptKey(userId, udpCryptKey) ? udpCryptKey : QByteArray();
}

bool ProtocolPeer::pushUdpCryptKey(qint64 userId, const QByteArray& udpCryptKey) {
  PeerSession* session = d->sessions.findByUser(userId);
  if (session == nullptr) {
    return false;
  }
  // The session gets the key first and the client is told afterwards, so the table and the event
  // never disagree. If the session has no open connection, only the table changes and the result
  // is still true.
  session->udpCryptKey = udpCryptKey;
  if (PeerConnection* found = connection(session->connectionId)) {
    found->sendEnvelope(PeerMediaWire::udpCryptKeyChangedEvent(udpCryptKey));
  }
  return true;
}

void ProtocolPeer::setVoiceRelay(PeerVoiceRelay relay) { d->voice->setRelay(relay); }

void ProtocolPeer::setVoiceAudioChannelId(int audioChannelId) { d->voice->setAudioChannelId(audioChannelId); }

bool ProtocolPeer::sendVoiceEnvelope(qint64 userId, const QByteArray& envelope) {
  const PeerSession* session = d->sessions.findByUser(userId);
  // Voice needs a session, because its id and key go into the encryption of each datagram; without
  // one nothing is sent and the result is false.
  return session != nullptr && d->voice->sendEnvelope(*session, envelope);
}

bool ProtocolPeer::sendRawVoiceDatagram(qint64 userId, const QByteArray& datagram) {
  const PeerSession* session = d->sessions.findByUser(userId);
  return session != nullptr && d->voice->sendRawDatagram(*session, datagram);
}

// --- What it received ---

int ProtocolPeer::receivedCount(short type) const { return d->log.count(type); }

QList<QSharedPointer<const NetworkMessage>> ProtocolPeer::receivedMessages(short type) const {
  return d->log.messages(type);
}

QSharedPointer<const NetworkMessage> ProtocolPeer::lastReceived(short type) const {
  const QList<QSharedPointer<const NetworkMessage>> messages = d->log.messages(type);
  // The check is needed because last() must not be called on an empty list. Null can also mean
  // that the type is one the log does not keep.
  return messages.isEmpty() ? QSharedPointer<const NetworkMessage>() : messages.last();
}

QList<QByteArray> ProtocolPeer::receivedEnvelopes(short type) const { return d->log.envelopes(type); }

int ProtocolPeer::unreadableFrameCount() const { return d->log.unreadableFrames(); }

qint64 ProtocolPeer::receivedByteCount() const { return d->log.bytes(); }

int ProtocolPeer::acceptedConnectionCount() const { return d->log.acceptedConnections(); }

int ProtocolPeer::encryptedConnectionCount() const { return d->log.encryptedConnections(); }

int ProtocolPeer::tlsFailureCount() const { return d->log.tlsFailures(); }

int ProtocolPeer::voiceMessageCount(short type) const { return d->log.voiceCount(type); }

QList<QByteArray> ProtocolPeer::voiceEnvelopes(short type) const { return d->log.voiceEnvelopes(type); }

int ProtocolPeer::rejectedVoiceDatagramCount() const { return d->log.rejectedVoiceDatagrams(); }

// Forgets what was received, and with it all the counts above. Connections, sessions and pending
// faults are not affected.
void ProtocolPeer::resetCounters() { d->log.clear(); }

// --- Inside ---

void ProtocolPeer::followOnline(qint64 userId) {
  // A negative id belongs to a connection on which nobody is logged in.
  if (userId < 0) {
    return;
  }
  const bool isOnline = !connectionsOfUser(userId).isEmpty();
  if (isOnline == d->onlineUserIds.contains(userId)) {
    return;
  }
  // The set is updated before the announcement, so that a call coming back here during it finds
  // nothing left to tell.
  if (isOnline) {
    d->onlineUserIds.insert(userId);
  } else {
    d->onlineUserIds.remove(userId);
  }
  d->interactions->changeOnline(userId, isOnline);
}

PeerConnection* ProtocolPeer::connection(quint64 connectionId) const {
  return d->connections.value(connectionId, nullptr);
}

void ProtocolPeer::onSocketDescriptor(qintptr descriptor) {
  // The socket has no parent, so it must be deleted here if it cannot take the descriptor; after
  // that the connection made below receives it.
  auto* socket = new QSslSocket();
  if (!socket->setSocketDescriptor(descriptor)) {
    qCCritical(peerLog) << "Peer cannot take an accepted socket:" << socket->errorString();
    delete socket;
    return;
  }
  // Answers go out as they are written, as a server of requests and answers sends them: with
  // Nagle's algorithm an answer written while an earlier one is not yet acknowledged waits for the
  // client's delayed acknowledgement (40 ms on Linux), and a client that asks ahead waits for that
  // at nearly every answer.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  const quint64 connectionId = d->nextConnectionId++;
  auto* connection = new PeerConnection(connectionId, socket, &d->settings.fault, &d->settings.sending, this);
  // Entered in the map before any signal is emitted, so that a slot of connectionAccepted can
  // already find the link by its id.
  d->connections.insert(connectionId, connection);
  connect(connection, &PeerConnection::closed, this, &ProtocolPeer::onConnectionClosed);
  connect(connection, &PeerConnection::envelopeReceived, this, &ProtocolPeer::onEnvelope);
  connect(connection, &PeerConnection::bytesReceived, this, [this](qint64 count) { d->log.recordBytes(count); });
  connect(connection, &PeerConnection::encrypted, this, [this](PeerConnection* encrypted) {
    d->log.recordEncryptedConnection();
    emit connectionEncrypted(encrypted->connectionId());
  });
  connect(connection, &PeerConnection::tlsFailed, this, [this](PeerConnection* failed, const QString& reason) {
    d->log.recordTlsFailure();
    qCDebug(peerLog) << "Peer connection" << failed->connectionId() << "TLS handshake failed:" << reason;
    emit tlsHandshakeFailed(failed->connectionId(), reason);
  });
  d->log.recordAcceptedConnection();
  qCDebug(peerLog) << "Peer accepted connection" << connectionId;
  emit connectionAccepted(connectionId);

  // Read only after connectionAccepted was emitted, so a test may still choose the fault or the
  // certificate for this very connection in its slot. With NoTlsHandshake the socket stays open
  // and the client waits for a handshake that never begins.
  switch (d->settings.fault.fault) {
    case PeerFault::AcceptAndClose:
      connection->closeAtOnce();
      break;
    case PeerFault::NoTlsHandshake:
      break;
    default:
      connection->startTls(d->certificates.credential(d->settings.certificateKind));
      break;
  }
}

void ProtocolPeer::onConnectionClosed(PeerConnection* connection) {
  const quint64 connectionId = connection->connectionId();
  const qint64 userId = connection->userId();
  // Must come before the checks below: connectionsOfUser and followOnline would otherwise still
  // count this connection and take the user for online.
  d->connections.remove(connectionId);
  // The user's other connections see the session stay, now without a connection.
  for (const QByteArray& userSessionId : d->sessions.detachConnection(connectionId)) {
    if (const PeerSession* session = d->sessions.find(userSessionId)) d->sessionList->announceChanged(*session);
  }
  // The intercom is told only when the user's last connection is gone; closing one of two devices
  // leaves his intercom state alone.
  if (userId >= 0 && connectionsOfUser(userId).isEmpty()) {
    d->intercom->userWentOffline(userId);
  }
  followOnline(userId);
  // Deleted later, not now: this slot runs inside a signal of the connection itself, and a handler
  // that caused the closing returns to onEnvelope, which still calls endAnswer on it.
  connection->deleteLater();
  qCDebug(peerLog) << "Peer connection" << connectionId << "closed";
  emit connectionClosed(connectionId);
}

// Takes one envelope from arrival to answer: log it, find the handler, then either pass on the raw
// bytes or decode the message and choose between refusal, login demand and handler. A silent fault
// suppresses only the answer; the envelope is logged and reported all the same.
void ProtocolPeer::onEnvelope(PeerConnection* connection, const QByteArray& envelope) {
  const quint64 connectionId = connection->connectionId();
  const short type = NetworkMessage::type(envelope).value();
  d->log.recordEnvelope(type, envelope);
  // The rule and the handler are copied, so a handler may change the fault or even replace itself
  // while it runs.
  const PeerFaultRule rule = d->settings.fault;
  const bool isSilent = rule.fault == PeerFault::Silent && rule.appliesTo(type);
  const Private::Handler handler = d->handlers.value(type);

  if (handler.envelope) {
    // Before the login such an envelope gets no answer at all, since there is no decoded request
    // from which an error response could be made.
    if (!isSilent && (handler.allowedBeforeLogin || connection->isLoggedIn())) {
      // Marks which request type the following sends belong to, and must be paired with endAnswer
      // on each path.
      connection->beginAnswer(type);
      handler.envelope(*connection, envelope);
      connection->endAnswer();
    }
    emit messageReceived(connectionId, type);
    return;
  }

  // The shared pointer takes ownership, because the log may keep the message long after this call.
  const QSharedPointer<NetworkMessage> message(NetworkMessage::createFromByteArray(envelope));
  if (!message) {
    d->log.recordUnreadableFrame();
    qCWarning(peerLog) << "Peer connection" << connectionId << "received a frame that is no message";
    emit unreadableFrameReceived(connectionId);
    return;
  }
  qCDebug(peerLog) << "Peer connection" << connectionId << "received" << message->toString();
  if (peer_impl::ReceiveLog::isKept(envelope)) {
    d->log.recordMessage(type, message);
  }
  if (!isSilent) {
    connection->beginAnswer(type);
    // The order of the cases decides the answer. A type without a handler is called unsupported
    // even before the login, and with answerUnhandledRequests off it gets no answer.
    if (!handler.message) {
      if (d->settings.answerUnhandledRequests) {
        answerWithError(*connection, *message, ResponseError(ResponseErrorCode::ServerError, kNotSupportedText));
      }
    } else if (d->refusals.contains(type) && connection->isLoggedIn() && message->isRequest()) {
      // Taking the text out of the table is what makes the refusal happen only once.
      const QString errorText = d->refusals.take(type);
      const QSharedPointer<Response> refusal = NetworkMessage::createErrorResponse(
          static_cast<const Request&>(*message), ResponseError(ResponseErrorCode::ClientError, errorText));
      if (refusal) {
        connection->send(*refusal);
      } else {
        // The request's own answer carries the error: its handler gives it.
        d->replies.refuseNext(type, errorText);
        // No general error response exists for this type, so the handler runs as usual and the
        // replies put the error into its answer.
        handler.message(*connection, *message);
      }
    } else if (!handler.allowedBeforeLogin && !connection->isLoggedIn()) {
      answerWithError(*connection, *message, ResponseError(ResponseErrorCode::ClientError, kLoginRequiredText));
    } else {
      handler.message(*connection, *message);
    }
    connection->endAnswer();
  }
  // Emitted after the handler has run, so a test that waits for this signal finds the handler's
  // changes already made.
  emit messageReceived(connectionId, type);
}

// --- Screen sharing ---

FlatSet<qint64> ProtocolPeer::remoteControlGrants(qint64 roomId, qint64 sharerUserId) const {
  // Grants belong to one sharer in one room, so both ids are needed to find them.
  return d->screenSharing->remoteControlGrants(roomId, sharerUserId);
}

void ProtocolPeer::loseScreenVideoFrames(int count) { d->screenSharing->loseScreenVideoFrames(count); }

int ProtocolPeer::relayedScreenVideoFrameCount() const { return d->screenSharing->relayedScreenVideoFrameCount(); }

int ProtocolPeer::lostScreenVideoFrameCount() const { return d->screenSharing->lostScreenVideoFrameCount(); }

// --- Calls ---

bool ProtocolPeer::endCallUnanswered(const QByteArray& callId) { return d->calls->endCallUnanswered(callId); }

int ProtocolPeer::callCount() const { return d->calls->callCount(); }

#include "tests/peer/moc_ProtocolPeer.cpp"
#include "tests/peer/impl/moc_PeerListener.cpp"
