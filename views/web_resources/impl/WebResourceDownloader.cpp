/*
 * Runs a single transfer from start() to one finished() signal. The time limit starts first, then
 * the request waits for the certificates, and the body is gathered piece by piece under the size
 * cap. Success, network error, excess size and timeout all end in finish(), where m_finished lets
 * just the first outcome count. m_failed marks a result whose bytes must be dropped.
 */
#include "views/web_resources/impl/WebResourceDownloader.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "network_util/CaCertificateLoader.h"

namespace web_resource_cache {

WebResourceDownloader::WebResourceDownloader(const QUrl& url, QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent), m_url(url), m_manager(manager) {}

WebResourceDownloader::~WebResourceDownloader() {
  if (m_reply) {
    // abort() makes the reply emit finished, so the connections are cut first; otherwise this
    // object would announce a result while being destroyed.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
  }
}

bool WebResourceDownloader::isWebScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void WebResourceDownloader::addResourceNeedy(QObject* resourceNeedy) {
  // A second entry would name the object twice in the result and connect its destroyed signal
  // twice.
  if (m_resourceNeedies.contains(resourceNeedy)) {
    qCritical() << "Duplicated resourceNeedy";
    return;
  }
  m_resourceNeedies.append(resourceNeedy);
  connect(resourceNeedy, &QObject::destroyed, this, &WebResourceDownloader::onResourceNeedyDestroyed);
}

// The pointer serves only as an address to compare: by the time destroyed is emitted, the object's
// derived parts are gone.
void WebResourceDownloader::onResourceNeedyDestroyed(QObject* resourceNeedy) { m_resourceNeedies.removeAll(resourceNeedy); }

void WebResourceDownloader::start() {
  if (!isWebScheme(m_url)) {
    // Reported after the caller has named its waiting object, as a download would be.
    m_failed = true;
    qDebug().noquote() << "Cannot download resource:" << ('"' + m_url.toString() + '"') << "(not a web address)";
    QMetaObject::invokeMethod(this, &WebResourceDownloader::finish, Qt::QueuedConnection);
    return;
  }
  // The limit runs from here, so the wait for the certificates counts towards the 30 seconds.
  m_timeout = new QTimer(this);
  m_timeout->setSingleShot(true);
  m_timeout->setInterval(TransferTimeoutMillis);
  connect(m_timeout, &QTimer::timeout, this, &WebResourceDownloader::onTransferTimeout);
  m_timeout->start();
  // The request takes the default TLS configuration, which trusts the application's authorities
  // only once they are loaded: on a pool thread, never on the window's.
  CaCertificateLoader::whenExtraCaCertificatesLoaded(this, [this] { sendRequest(); });
}

void WebResourceDownloader::sendRequest() {
  // The time limit may have ended the download while the certificates were loading; no request may
  // go out after that.
  if (m_finished) return;
  QNetworkRequest request(m_url);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  m_reply = m_manager->get(request);
  connect(m_reply, &QNetworkReply::finished, this, &WebResourceDownloader::onNetworkReplyFinished);
  connect(m_reply, &QNetworkReply::metaDataChanged, this, &WebResourceDownloader::onMetaDataChanged);
  connect(m_reply, &QNetworkReply::readyRead, this, &WebResourceDownloader::onReadyRead);
}

// Ends an oversized download before its body arrives, if the server declares a length. A declared
// length of exactly 20971520 bytes still passes.
void WebResourceDownloader::onMetaDataChanged() {
  if (m_failed || !m_reply) return;
  const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > MaxBodyBytes) fail("too large");
}

// Also called by onNetworkReplyFinished for the last bytes. The sum is checked before reading, so
// m_data never grows past the cap, even when no length or a false one was declared: with 20000000
// bytes held and 1000000 waiting, 21000000 exceeds 20971520 and the download fails.
void WebResourceDownloader::onReadyRead() {
  if (m_failed || !m_reply) return;
  if (m_data.size() + m_reply->bytesAvailable() > MaxBodyBytes) {
    fail("too large");
    return;
  }
  m_data.append(m_reply->readAll());
}

void WebResourceDownloader::onTransferTimeout() { fail("time limit"); }

// Ends the download early. The reply may be null, when the time limit passes before the request is
// sent.
void WebResourceDownloader::fail(const char* reason) {
  if (m_finished) return;
  m_failed = true;
  m_data.clear();
  qDebug().noquote() << "Cannot download resource:" << ('"' + m_url.toString() + '"') << '(' + QString::fromLatin1(reason) + ')';
  if (m_reply) {
    // Without this, abort() would call back into onNetworkReplyFinished in the middle of the
    // failure.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
  }
  finish();
}

void WebResourceDownloader::onNetworkReplyFinished() {
  if (m_failed || !m_reply) return;
  if (m_reply->error() != QNetworkReply::NoError) {
    qDebug().noquote() << "Cannot download resource:" << ('"' + m_url.toString() + '"');
    m_failed = true;
    m_data.clear();
  } else {
    // Takes what arrived since the last readyRead.
    onReadyRead();
    // The size check may have failed just now; fail() has then already released the reply and
    // finished.
    if (m_failed) return;
  }
  m_reply->deleteLater();
  finish();
}

// The flag is set before the signal, so a call arriving during the emission does nothing.
void WebResourceDownloader::finish() {
  if (m_finished) return;
  m_finished = true;
  if (m_timeout) m_timeout->stop();
  if (m_failed) m_data.clear();
  emit finished();
}

}  // namespace web_resource_cache

#include "views/web_resources/impl/moc_WebResourceDownloader.cpp"
