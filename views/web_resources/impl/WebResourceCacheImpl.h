#pragma once
#include <QCache>
#include <QHash>

#include "views/web_resources/WebResourceCache.h"

namespace web_resource_cache {

class WebResourceDownloader;

class WebResourceCacheImpl : public WebResourceCache {
  Q_OBJECT

 public:
  // What the loaded resources may hold together. Each address in a message is the sender's
  // choice, so without a total every distinct address would add up to a download's size limit.
  static constexpr qsizetype MaxTotalBytes = 64 * 1024 * 1024;

  WebResourceCacheImpl(QNetworkAccessManager* manager, QObject* parent, qsizetype maxTotalBytes = MaxTotalBytes);
  ~WebResourceCacheImpl() override;

  QByteArray fetchWebResource(const QUrl& url, QObject* resourceNeedy) override;

  // Absent (never loaded, or evicted), downloading or loaded (with bytes, or empty for a failure).
  bool isLoaded(const QUrl& url) const { return m_loadedResources.contains(url); }
  WebResourceDownloader* runningDownloader(const QUrl& url) const { return m_runningDownloads.value(url); }
  // The bytes held for loaded resources, with a small charge per address.
  qsizetype totalBytes() const { return m_loadedResources.totalCost(); }

  // What an entry is charged besides its bytes: remembered failures are not free either.
  static qsizetype entryCost(const QUrl& url, const QByteArray& data);

 private slots:
  void onWebResourceDownloaderFinished();

 private:
  WebResourceDownloader* getOrCreateDownloader(const QUrl& url);

  QNetworkAccessManager* m_networkAccessManager;
  // The least recently fetched go first once the total is reached.
  QCache<QUrl, QByteArray> m_loadedResources;
  QHash<QUrl, WebResourceDownloader*> m_runningDownloads;
};

}  // namespace web_resource_cache
