#pragma once
// An in-memory company server for tests: real frames over real TLS on 127.0.0.1 and the encrypted
// voice datagrams on the same port number over UDP. It answers the connection exchanges
// (handshake, init connection, login, logout, ping), hands out sessions and voice keys, relays
// audio frames, misbehaves on command (PeerFault), and records what it received. Like a server, it
// compresses the envelopes of the types worth it (setCompression).
//
// It lives in the thread that creates it and needs that thread's event loop; tests wait for its
// signals with a bound (QSignalSpy::wait). It holds users, rooms, memberships, text messages,
// attachments, pictures, presence and the basic permissions in memory (store()), answers the
// synchronisation exchanges over them, and announces changes to every member concerned. It holds
// attachment files in memory too: created, uploaded in chunks and verified, downloaded by byte
// range, with thumbnails. It keeps each user's intercom routes and relays camera frames (and, on
// request, audio frames) along them; it relays shared screens in rooms with their remote control.
// It finds users by a phrase and hands out their thumbnails, and keeps each user's sessions:
// ending one on request and telling the user's connections when one begins, resumes, loses its
// connection or ends. Those who share a room with a user hear of its presence: a status chosen,
// the user's first connection logged in and its last one gone. It serves the administrators' and
// moderators' changes of permissions, new accounts and their rooms.
// Further message types are served through setMessageHandler().
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "core/misc/HostPort.h"
#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/UserIntercomSummary.h"
#include "model_types/UserStatus.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/ResponseError.h"
#include "tests/peer/PeerAccount.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerFault.h"
#include "tests/peer/PeerSession.h"
#include "tests/peer/PeerStore.h"

class DateTimeDuration;
class DirectoryServerOptions;
class ServerSslOptions;
class SmtpServerOptions;
class ServerHealthResponse;
class UserSelfRegistrationOptions;
class PushNotificationOptions;
class NetworkMessage;
class PeerLink;
class QueldaVideoFrame;
class SvcVideoFrame;
class TextMessageProperties;

namespace peer_impl {
class PeerConnection;
}

// Where the peer sends the audio frames that a client transmits over UDP.
enum class PeerVoiceRelay {
  // Nowhere: frames are only counted.
  None,
  // Back to the sender, as if another user had said the same.
  Echo,
  // To every other session that has a voice endpoint.
  ToOthers,
  EchoAndOthers,
  // To the other users who listen in a room to which the sender talks (their intercom routes);
  // each sender's frames carry an audio channel id of their own, 1, 2, ... in order of first frame.
  ByIntercom,
};

class ProtocolPeer : public QObject {
  Q_OBJECT

 public:
  // The frame limit of both directions: a frame may carry at most 8 MiB of message data.
  static constexpr int MaxFrameDataLength = 8 * 1024 * 1024;
  // The client protocol versions a peer accepts unless told otherwise.
  static constexpr short DefaultMinProtocolVersion = 21;
  static constexpr short DefaultMaxProtocolVersion = 21;

  using MessageHandler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using EnvelopeHandler = std::function<void(PeerLink& link, const QByteArray& envelope)>;

  // With the certificates of the test run (PeerCertificates::forTestRun()).
  explicit ProtocolPeer(QObject* parent = nullptr);
  // The certificates must outlive the peer.
  explicit ProtocolPeer(const PeerCertificates& certificates, QObject* parent = nullptr);
  ~ProtocolPeer() override;

  // --- Listening ---
  // Listens for TLS on the port (0: an ephemeral one) and binds UDP to the same port number.
  // False (logged) when either cannot be had.
  bool start(quint16 port = 0, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
  // Drops every connection and stops listening; accounts, sessions and switches stay.
  void stop();
  // stop() and start() on the same port: a server restart.
  bool restart();
  bool isListening() const;
  quint16 port() const;
  // "127.0.0.1" (or the address listened on) and the port.
  HostPort serverAddress() const;
  // "localhost" and the port.
  HostPort localhostAddress() const;

  // --- Certificates ---
  // The authority a client is told to trust.
  QSslCertificate caCertificate() const;
  // The certificate that connections accepted from now on present (AuthoritySigned by default).
  void setServerCertificate(PeerCertificateKind kind);
  PeerCertificateKind serverCertificateKind() const;
  QSslCertificate serverCertificate() const;

  // --- Accounts and rooms (in memory only) ---
  // Replaces an account of the same user name; a user record of that id and name is stored too
  // when there is none.
  void addAccount(const PeerAccount& account);
  void addAccount(const QString& userName, const QString& password, qint64 userId);
  void removeAccount(const QString& userName);
  // Marks the user's record with the server's demand to change the password (or lifts it); a
  // successful SetUserPasswordRequest lifts it too.
  void setUserForcedToChangePassword(qint64 userId, bool forced);
  // Whether people may register themselves (off by default), and whether they must confirm an
  // e-mail address with a mailed code first. Mail to "@nowhere.test" fails with a text in markup.
  void setSelfRegistration(bool enabled, bool emailVerificationRequired);
  // The verification mails sent so far, oldest first.
  QList<PeerMail> outbox() const;
  QList<PeerAccount> accounts() const;
  // Stores the room and its memberships as well.
  void addRoom(const PeerRoom& room);
  QList<PeerRoom> rooms() const;

  // --- Data ---
  // Seeding and reading without announcing anything.
  PeerStore& store();
  const PeerStore& store() const;

  // --- Changes as another client makes them: stored, then announced ---
  // The null message when the room does not exist, the author is no member, or the parent is
  // not a message of the room. Every member gets the created event.
  TextMessage postTextMessage(qint64 authorUserId, qint64 roomId, const QString& text, qint64 parentTextMessageId = 0);
  // The same with the text in that markup (HTML, Markdown, ...).
  TextMessage postTextMessageWithMarkup(qint64 authorUserId, qint64 roomId, const QString& text,
                                        const TextMarkupType& textMarkupType);
  // A message of type Issue with these properties, announced like any new message.
  TextMessage postIssue(qint64 authorUserId, qint64 roomId, const QString& text, const IssueType& issueType,
                        const IssueStatus& issueStatus, const TextMessagePriority& priority,
                        const FlatSet<qint64>& assigneeUserIds);
  // A message of type Meeting with that start and length, announced like any new message.
  TextMessage postMeeting(qint64 authorUserId, qint64 roomId, const QString& text,
                          const DateTimeDuration& dateTimeDuration);
  TextMessage editTextMessage(qint64 textMessageId, const QString& text);
  // The start and length of a meeting message; the null message when there is no such meeting.
  TextMessage setMeetingDateTimeDuration(qint64 textMessageId, const DateTimeDuration& dateTimeDuration);
  // Issue fields and priority as another client changes them; every member gets the updated
  // event. The null message when there is no such message.
  TextMessage changeTextMessageProperties(qint64 textMessageId,
                                          const std::function<void(TextMessageProperties*)>& change);
  // With its comments and attachments; a deleted event per message.
  bool deleteTextMessage(qint64 textMessageId);
  // Read marks of the user; each changed message is announced updated.
  int markTextMessagesRead(qint64 userId, const QList<long long>& textMessageIds, qint64 readUtcMillis);
  bool sendTypingState(qint64 userId, qint64 roomId, bool isTyping, qint64 editingTextMessageId = -1);
  void setPresenceStatus(qint64 userId, const PresenceStatus& status);
  // Empty bytes remove the picture.
  UserPicture setUserPicture(qint64 userId, const QByteArray& imageData);
  void addRoomMember(qint64 roomId, qint64 userId);
  void removeRoomMember(qint64 roomId, qint64 userId);
  void renameRoom(qint64 roomId, const QString& roomName);
  bool deleteRoom(qint64 roomId);
  // DataSyncRequiredEvent to each of the users' connections.
  void announceDataSyncRequired(const QList<qint64>& userIds);
  // The basic permissions with their changed events to every connection with a login.
  void setBasicGlobalPermissions(const GlobalPermissions& permissions);
  void setBasicPublicRoomPermissions(const RoomPermissions& permissions);
  void setBasicPrivateRoomPermissions(const RoomPermissions& permissions);
  // The server's directory server, TLS certificate, push notification, SMTP and self-registration options; a change is stored and announced to administrators
  // as another administrator's would be.
  const DirectoryServerOptions& directoryServerOptions() const;
  void setDirectoryServerOptions(const DirectoryServerOptions& options);
  const ServerSslOptions& serverSslOptions() const;
  void setServerSslOptions(const ServerSslOptions& options);
  const PushNotificationOptions& pushNotificationOptions() const;
  void setPushNotificationOptions(const PushNotificationOptions& options);
  const SmtpServerOptions& smtpServerOptions() const;
  void setSmtpServerOptions(const SmtpServerOptions& options);
  const UserSelfRegistrationOptions& userSelfRegistrationOptions() const;
  void setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& options);
  // The figures of the next server health answers (the request id is the asker's).
  void setServerHealth(const ServerHealthResponse& figures);
  // The server's stored crash reports, newest first; a request gets at most its limit of them.
  void setServerCrashReports(const QStringList& reports);
  QStringList serverCrashReports() const;
  // The error text that answers the next test e-mails; empty (the default): sent.
  void setTestEmailErrorText(const QString& errorText);
  // A user's administrator flag or status, a member's moderator flag, as another administrator
  // changes them: stored and announced to every connection. False when there is no such user or
  // membership.
  bool setUserAdmin(qint64 userId, bool isAdmin);
  bool setUserStatus(qint64 userId, const UserStatus& status);
  bool setModerator(qint64 userId, qint64 roomId, bool isModerator);
  // The next request of the type from a logged-in connection is answered with a ClientError of
  // this text instead of being served; then the rule is spent. A request whose answer carries its
  // own error (renaming a user, setting or resetting a password) gets that answer with the error.
  void refuseNextRequest(short requestType, const QString& errorText);

  // --- Attachment files (in memory) ---
  // A record ready for download with this content (its size and SHA-1 digest) and, when not
  // empty, the thumbnail; stored without any announcement. The uploader, when given, may change
  // its thumbnail. The null attachment when the text message is not stored.
  Attachment seedAttachment(qint64 textMessageId, const QString& fileName, const QByteArray& content,
                            const QByteArray& thumbnail = QByteArray(), qint64 uploaderUserId = 0);
  // The whole file of a ready attachment, the part received of one being uploaded.
  QByteArray attachmentContent(qint64 attachmentId) const;
  QByteArray attachmentThumbnail(qint64 attachmentId) const;
  // New content, ready for download (size and digest follow), announced updated to the members;
  // the null attachment when there is none.
  Attachment changeAttachmentContent(qint64 attachmentId, const QByteArray& content);
  // Empty bytes remove it; announced updated.
  Attachment setAttachmentThumbnail(qint64 attachmentId, const QByteArray& thumbnail);
  // The record and its file go, announced deleted to the room's members; false when there is none.
  bool deleteAttachment(qint64 attachmentId);
  // After this many accepted chunks (over all connections) the connection that sent the last one
  // is closed with that chunk kept and unanswered: an interrupted upload. The rule then ends.
  void dropConnectionAfterChunks(int count);
  // The next accepted chunk is kept with a changed byte, once: the upload ends in a mismatch.
  void corruptNextChunk();
  // While held, a whole upload stays announced as being verified by the server; released, each
  // held one ends in ready or mismatch.
  void holdVerifications();
  void releaseVerifications();

  // --- Intercom ---
  // The routes the user announced (the null summary when none); a user's routes empty when its
  // last connection goes.
  UserIntercomSummary userIntercomSummary(qint64 userId) const;
  // Routes as another client announces them: stored (rooms of which the user is no member
  // dropped) and, when changed, announced to the user's room mates.
  UserIntercomSummary setUserIntercomSummary(const UserIntercomSummary& summary);
  // Whether the receiver takes in the sender's audio or camera now: the sender talks or streams to
  // a room where the receiver listens or watches, both being its members.
  bool receivesAudio(qint64 senderUserId, qint64 receiverUserId) const;
  bool receivesCamera(qint64 senderUserId, qint64 receiverUserId) const;
  // On: a client's own camera frames come back to it too (off by default).
  void setVideoEcho(bool enabled);
  // Camera frames as another user streams them, to whoever watches; the number of receivers.
  int sendVideoFrame(qint64 senderUserId, const QueldaVideoFrame& videoFrame);
  int sendSvcVideoFrame(qint64 senderUserId, const SvcVideoFrame& svcVideoFrame);

  // --- Screen sharing ---
  // Frames go to the room's other members, key-frame requests to the sharer, a granted viewer's
  // input to the sharer; ending the sharing withdraws its grants and tells the viewers.
  // The viewers whom the sharer lets control its screen in the room; empty when none.
  FlatSet<qint64> remoteControlGrants(qint64 roomId, qint64 sharerUserId) const;
  // The next frames are answered but reach no viewer, as if lost on the way.
  void loseScreenVideoFrames(int count);
  // Frames relayed to at least one viewer, and frames lost on purpose.
  int relayedScreenVideoFrameCount() const;
  int lostScreenVideoFrameCount() const;

  // --- How it sends ---
  // Whether what it sends is compressed where the type is worth it, as a server may (on by default;
  // off, every envelope is plain, as a server that does not compress sends them).
  void setCompression(bool enabled);
  // Whether an answer too large for one frame is sent all the same, as a server would send it
  // (off by default: it is withheld, with a log line, and the client waits for it in vain).
  void setSendingOverTheFrameLimit(bool enabled);

  // --- Faults of the data exchanges ---
  // Once this many answers of the type have been sent (over all connections), the connection that
  // got the last one is closed: an interrupted synchronisation. The rule then ends.
  void closeConnectionAfterAnswers(short responseType, int count);
  // The next answer of the type is spoiled once: the first checksum of a summary map, page list or
  // picture digest has a changed byte, the first time of an id-to-last-modified map or chart
  // differs by one millisecond.
  void corruptNextAnswer(short responseType);

  // --- Connection exchanges ---
  // An error refuses every handshake with it; NoError (the default) accepts.
  void setHandshakeError(const ResponseError& error);
  // A valid address sends every client there; the null address (the default) redirects none.
  void setRedirect(const HostPort& target);
  // A client version outside the range is refused with a ClientError.
  void setProtocolVersionRange(short minVersion, short maxVersion);
  void setServerId(const QByteArray& serverId);
  QByteArray serverId() const;
  // Replaces the status the peer would choose (login required, or logged in for a known session).
  void setInitConnectionStatusOverride(std::optional<InitConnectionResponse::Status> status);
  void setCloudModeEnabled(bool enabled);
  // Whether a successful login is followed by the voice key event (on by default).
  void setPushUdpCryptKeyOnLogin(bool enabled);
  // Whether the peer closes the connection after answering a logout (on by default).
  void setCloseOnLogout(bool enabled);
  // The server clock of the ping responses: the shared UtcClock plus this offset.
  void setServerClockOffset(qint64 millis);
  // Off: ping responses carry 0 as the server time.
  void setPingServerTimestampEnabled(bool enabled);
  // Whether a request without a handler is answered with a ServerError response (on by default).
  void setAnswerUnhandledRequests(bool enabled);

  // --- Further message types ---
  // Serves a message type; replaces the built-in handler of that type. Unless allowed before
  // login, a request from a connection without login is answered with a ClientError.
  void setMessageHandler(short type, MessageHandler handler, bool allowedBeforeLogin = false);
  // Serves a type from its raw envelope, before any parsing: for types without a class.
  void setEnvelopeHandler(short type, EnvelopeHandler handler, bool allowedBeforeLogin = false);

  // --- Faults ---
  void setFault(PeerFault fault, short triggerType = 0);
  // Back to normal: stopped connections read again and held bytes are sent.
  void clearFault();
  PeerFaultRule fault() const;
  // Bytes held back by SlowAnswers, over all connections.
  qint64 heldByteCount() const;
  // Sends at most this many held bytes on each connection.
  void releaseHeldBytes(qint64 maxBytesPerConnection);
  void releaseAllHeldBytes();
  // Compression bombs sent so far, over all open connections (CompressionBombs).
  qint64 compressionBombsSent() const;

  // --- Connections ---
  QList<quint64> connectionIds() const;
  int connectionCount() const;
  // Null when there is no such connection.
  PeerLink* link(quint64 connectionId) const;
  // The connections of a logged-in user.
  QList<quint64> connectionsOfUser(qint64 userId) const;
  // Closes the connection after what is already written has left (a server that hangs up).
  void closeConnection(quint64 connectionId);
  // Aborts the connection at once (no TLS close notify).
  void dropConnection(quint64 connectionId);
  void dropAllConnections();
  // Bytes as they are, past every fault: garbage, broken frames.
  void sendRawBytes(quint64 connectionId, const QByteArray& bytes);
  void sendToUser(qint64 userId, const NetworkMessage& message);
  void sendEnvelopeToUser(qint64 userId, const QByteArray& envelope);
  // To every connection with a login.
  void broadcast(const NetworkMessage& message);

  // --- Calls ---
  // Ends a ringing or running call as nobody answered it, telling both sides; false when there
  // is no such call.
  bool endCallUnanswered(const QByteArray& callId);
  int callCount() const;

  // --- Sessions and voice ---
  QList<PeerSession> sessions() const;
  // The newest session of the user.
  std::optional<PeerSession> sessionOfUser(qint64 userId) const;
  // Forgets every session: clients must log in again.
  void forgetSessions();
  // A session of another device of the user (a ClientType number), with no connection here; the
  // user's connections are told it began.
  PeerSession startDeviceSession(qint64 userId, qint8 clientType);
  // Ends a session by the hash of its id as the server does when asked: the user's connections are
  // told, and the session's own connection, if any, is logged out and closed. False when there is
  // no such session.
  bool endSession(const QByteArray& userSessionIdHash);
  // A new key for the user's newest session, pushed over its connection; empty when the user has
  // no session.
  QByteArray changeUdpCryptKey(qint64 userId);
  // Pushes this key (of any length, for tests of wrong keys) and makes it the session's key.
  bool pushUdpCryptKey(qint64 userId, const QByteArray& udpCryptKey);
  void setVoiceRelay(PeerVoiceRelay relay);
  void setVoiceAudioChannelId(int audioChannelId);
  // Encrypts the envelope for the user's newest session and sends it to its voice endpoint;
  // false when the user has no session or has not sent a datagram yet.
  bool sendVoiceEnvelope(qint64 userId, const QByteArray& envelope);
  // A datagram as it is to the user's voice endpoint.
  bool sendRawVoiceDatagram(qint64 userId, const QByteArray& datagram);

  // --- What it received ---
  // Frames whose envelope names the type, whether or not they read as a message (a type without
  // a class yet is counted too). receivedMessages() keeps those that read, receivedEnvelopes()
  // every one.
  int receivedCount(short type) const;
  // The newest messages of the type (at most a few hundred are kept), oldest first.
  QList<QSharedPointer<const NetworkMessage>> receivedMessages(short type) const;
  QSharedPointer<const NetworkMessage> lastReceived(short type) const;
  template <typename T>
  QSharedPointer<const T> lastReceivedAs(short type) const {
    return qSharedPointerDynamicCast<const T>(lastReceived(type));
  }
  QList<QByteArray> receivedEnvelopes(short type) const;
  // Frames whose envelope is no readable message.
  int unreadableFrameCount() const;
  qint64 receivedByteCount() const;
  int acceptedConnectionCount() const;
  int encryptedConnectionCount() const;
  int tlsFailureCount() const;
  // Voice datagrams that passed every check, by the type of the message they carried.
  int voiceMessageCount(short type) const;
  QList<QByteArray> voiceEnvelopes(short type) const;
  int rejectedVoiceDatagramCount() const;
  void resetCounters();

 signals:
  void connectionAccepted(quint64 connectionId);
  void connectionEncrypted(quint64 connectionId);
  // The TLS handshake did not complete: the client refused the certificate, or went away.
  void tlsHandshakeFailed(quint64 connectionId, const QString& reason);
  void connectionClosed(quint64 connectionId);
  // After the message was handled (its answer, if any, already written or held).
  void messageReceived(quint64 connectionId, short type);
  void unreadableFrameReceived(quint64 connectionId);
  void userLoggedIn(quint64 connectionId, qint64 userId);
  void userLoggedOut(quint64 connectionId, qint64 userId);
  void voiceMessageReceived(qint64 userId, short type);
  void voiceDatagramRejected(const QString& reason);

 private:
  struct Private;

  void onSocketDescriptor(qintptr descriptor);
  void onEnvelope(peer_impl::PeerConnection* connection, const QByteArray& envelope);
  void onConnectionClosed(peer_impl::PeerConnection* connection);
  // Tells those who share a room with the user when its first connection logged in or its last
  // one went.
  void followOnline(qint64 userId);
  void installDataHandlers();
  peer_impl::PeerConnection* connection(quint64 connectionId) const;

  std::unique_ptr<Private> d;
};
