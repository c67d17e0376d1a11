#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: each path answers with a canned response (or
// never, to test time limits), and every request's path and headers are recorded.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace web_resources_test {

class LocalHttpServer : public QObject {
 public:
  struct Request {
    QByteArray path;
    QByteArray headers;
  };

  LocalHttpServer() {
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
      }
    });
    m_server.listen(QHostAddress::LocalHost);
  }

  QUrl url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
  }
  // The whole response for the path; a path without one is never answered. A response with the
  // header "X-Hold: 1" keeps the connection open after it.
  void answer(const QByteArray& path, const QByteArray& response) { m_responses.insert(path, response); }
  static QByteArray ok(const QByteArray& body, const QByteArray& extraHeaders = QByteArray()) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders +
           "Connection: close\r\n\r\n" + body;
  }
  static QByteArray redirect(const QByteArray& location) {
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  }

  const QList<Request>& requests() const { return m_requests; }
  int requestCount(const QByteArray& path) const {
    int count = 0;
    for (const Request& request : m_requests) count += request.path == path;
    return count;
  }

 private:
  void onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QByteArray head = buffer.left(end);
    buffer.clear();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.value(1);
    m_requests.append({path, head});
    const auto response = m_responses.constFind(path);
    if (response == m_responses.constEnd()) return;
    socket->write(*response);
    // A response that holds the connection leaves it open, as a slow large body would.
    if (!response->contains("\r\nX-Hold: 1\r\n")) socket->disconnectFromHost();
  }

  QTcpServer m_server;
  QHash<QByteArray, QByteArray> m_responses;
  QHash<QTcpSocket*, QByteArray> m_buffers;
  QList<Request> m_requests;
};

}  // namespace web_resources_test
