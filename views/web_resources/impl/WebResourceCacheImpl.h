#pragma once
#include <QHash>

#include "views/web_resources/WebResourceCache.h"

namespace web_resource_cache {

class WebResourceDownloader;

class WebResourceCacheImpl : public WebResourceCache {
  Q_OBJECT

 public:
  WebResourceCacheImpl(QNetworkAccessManager* manager, QObject* parent);
  ~WebResourceCacheImpl() override;

  QByteArray fetchWebResource(const QUrl& url, QObject* resourceNeedy) override;

  // Absent, downloading or loaded (with bytes, or empty for a failure).
  bool isLoaded(const QUrl& url) const { return m_loadedResources.contains(url); }
  WebResourceDownloader* runningDownloader(const QUrl& url) const { return m_runningDownloads.value(url); }

 private slots:
  void onWebResourceDownloaderFinished();

 private:
  WebResourceDownloader* getOrCreateDownloader(const QUrl& url);

  QNetworkAccessManager* m_networkAccessManager;
  QHash<QUrl, QByteArray> m_loadedResources;
  QHash<QUrl, WebResourceDownloader*> m_runningDownloads;
};

}  // namespace web_resource_cache
