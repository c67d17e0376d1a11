#pragma once
// The whole connection of one profile to its server as the rest of the client sees it: its
// state, log-in and log-out, three ways of sending, the stream of incoming messages, the intercom
// voice link and statistics. GUI thread only.
#include <QList>
#include <QObject>
#include <Qt>

#include "protocol/NetworkMessageType.h"

class NetworkIntercomSummary;
class NetworkMessage;
class NetworkNeeds;
class NetworkState;
class NetworkTrafficStats;
class Request;
class RequestWatcher;
class ServerCertificateRefusal;
class ServerInfo;
class TcpConnectionError;
class VoipStats;

class Network : public QObject {
  Q_OBJECT

 public:
  // The needs object is not owned and must outlive the network.
  static Network* createImpl(NetworkNeeds* needs, QObject* parent);

  virtual const NetworkState& networkState() const = 0;
  // What the last handshake reported; the default value while disconnected.
  virtual const ServerInfo& serverInfo() const = 0;
  virtual bool isLoggedIn() const = 0;
  // Starts (or restarts) connecting.
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void onApplicationStateChanged(Qt::ApplicationState state) = 0;
  // When not logged in, asks for the login dialog and returns true.
  virtual bool showLoginDialogIfNeeded() = 0;
  // -1 when not logged in.
  virtual qint64 myUserId() const = 0;
  virtual bool isCloudModeEnabled() const = 0;
  // For what the user started: a repeat within 5 s is cancelled; while not logged in the request
  // waits for the login, which it starts when the network is offline. Never returns null.
  virtual RequestWatcher* sendUserTriggeredRequest(const Request& request, QObject* source) = 0;
  // For what a routine needs answered: sent only while logged in. Never returns null.
  virtual RequestWatcher* sendWatchedRequest(const Request& request) = 0;
  // Fire and forget; dropped with a log line while not logged in.
  virtual void sendToServer(const NetworkMessage& message) = 0;
  virtual void setNetworkIntercomSummary(const NetworkIntercomSummary& summary) = 0;
  // The last 10 failures, oldest first.
  virtual const QList<TcpConnectionError>& lastTcpConnectionErrors() const = 0;
  virtual const VoipStats& voipStats() const = 0;
  virtual const NetworkTrafficStats& networkTrafficStats() const = 0;
  // Why the last connection attempt refused the server's certificate; null when it did not. Kept
  // until the next attempt, so that the user can be shown it.
  virtual const ServerCertificateRefusal& lastServerCertificateRefusal() const = 0;
  // The user asked to trust the changed certificate of the last refusal: connects again and, when
  // the server's certificate is refused as changed once more, asks the user about the one it
  // presents then, with the fingerprint trusted before beside it. Only a "yes" there replaces the
  // pin; the network then logs in. False, and nothing happens, when the last refusal is not of a
  // changed certificate or nobody can be asked.
  virtual bool askToTrustChangedServerCertificate() = 0;

 signals:
  // Once per message, in arrival order.
  void networkMessage(const NetworkMessage& message);
  void networkStateChanged();
  void voipStatsChanged();
  // After networkStateChanged(), when being logged in flipped.
  void loginStatusChanged(bool isLoggedIn);
  // Posted: never inside the sending call.
  void requestWatcherCreated(RequestWatcher* watcher);
  void nextAudioFrameIsReadyToBeRecorded(const QByteArray& pcm);
  void showLoginDialogRequested();
  void networkTrafficStatsChanged();
  // The server's certificate was refused; the network went offline and stays there until the
  // user trusts the certificate (when it may be trusted) or logs in again.
  void serverCertificateRefused(const ServerCertificateRefusal& refusal);
  // The server sent a message too large for the client to take (a frame over the 8 MiB limit, or
  // one that would inflate beyond what the client inflates), of the type named (Unknown when it
  // could not be seen) and the size it declared. Nothing of it arrives as networkMessage(): an
  // answer of that type that was awaited will not come.
  void oversizedMessageRefused(NetworkMessageType type, qint64 size);

 protected:
  explicit Network(QObject* parent) : QObject(parent) {}
};
