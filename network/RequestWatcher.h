#pragma once
// Follows one sent request: delivers the one response that carries its request id, and goes away
// by itself after that response or after 30 s, whichever comes first. Made only by the network,
// whose child it is. GUI thread only.
#include <QObject>
#include <QPointer>

#include <memory>

class Network;
class NetworkMessage;
class Request;
class Response;

class RequestWatcher : public QObject {
  Q_OBJECT

 public:
  static constexpr int LifetimeMillis = 30'000;

  RequestWatcher(const Request& request, QObject* source, Network* network);
  ~RequestWatcher() override;

  const Request& request() const { return *m_request; }
  // The object that started a user-triggered request; null when none was given or it is gone.
  QObject* source() const { return m_source.data(); }

  bool isShowResponseErrorToUser() const { return m_isShowResponseErrorToUser; }
  void setShowResponseErrorToUser(bool show) { m_isShowResponseErrorToUser = show; }

  // A cancelled watcher still lives its 30 s but receives nothing: its request was never sent.
  bool isRequestCanceledDueToDuplication() const { return m_isRequestCanceledDueToDuplication; }
  void setRequestCanceledDueToDuplication(bool canceled) { m_isRequestCanceledDueToDuplication = canceled; }

 signals:
  // At most once; the response is valid only during the emission.
  void response(const Response& response);

 private slots:
  void onNetworkMessage(const NetworkMessage& message);

 private:
  std::unique_ptr<Request> m_request;
  QPointer<QObject> m_source;
  bool m_isShowResponseErrorToUser = true;
  bool m_isRequestCanceledDueToDuplication = false;
  bool m_isAnswered = false;
};
