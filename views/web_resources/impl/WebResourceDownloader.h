#pragma once
// One download of one web resource for the objects waiting for it. Message text is outside input
// that makes every reader's client fetch its addresses, so the download is held to http and https
// (Qt's own redirect rules keep it there: none to another scheme, none from https down to http,
// at most 50), keeps and sends no cookies, answers no authentication, and ends as a failure
// beyond a size cap or a transfer time limit.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace web_resource_cache {

class WebResourceDownloader : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 MaxBodyBytes = 20 * 1024 * 1024;
  static constexpr int TransferTimeoutMillis = 30'000;

  WebResourceDownloader(const QUrl& url, QNetworkAccessManager* manager, QObject* parent);
  ~WebResourceDownloader() override;

  const QUrl& url() const { return m_url; }
  const QByteArray& data() const { return m_data; }
  const QList<QObject*>& resourceNeedies() const { return m_resourceNeedies; }

  void addResourceNeedy(QObject* resourceNeedy);
  void start();
  // The transfer time limit has passed: the download ends as a failure. Run by a timer of
  // TransferTimeoutMillis; tests call it instead of waiting.
  void onTransferTimeout();

  static bool isWebScheme(const QUrl& url);

 signals:
  void finished();

 private slots:
  void onNetworkReplyFinished();
  void onResourceNeedyDestroyed(QObject* resourceNeedy);

 private:
  void sendRequest();
  void onMetaDataChanged();
  void onReadyRead();
  void fail(const char* reason);
  void finish();

  QUrl m_url;
  QNetworkAccessManager* m_manager;
  QByteArray m_data;
  QList<QObject*> m_resourceNeedies;
  QPointer<QNetworkReply> m_reply;
  QTimer* m_timeout = nullptr;
  bool m_failed = false;
  bool m_finished = false;
};

}  // namespace web_resource_cache
