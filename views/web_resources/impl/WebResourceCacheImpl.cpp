/*
 * Answers fetches from a size-bounded QCache, or joins or starts one downloader per address. A
 * finished downloader returns through its signal to onWebResourceDownloaderFinished, which moves
 * its result from the running table to the cache and then tells the waiting objects. An address is
 * thus looked up first among the loaded results, then among the running downloads.
 */
#include "views/web_resources/impl/WebResourceCacheImpl.h"

#include "views/web_resources/impl/WebResourceDownloader.h"

WebResourceCache* WebResourceCache::createImpl(QNetworkAccessManager* manager, QObject* parent) {
  return new web_resource_cache::WebResourceCacheImpl(manager, parent);
}

namespace web_resource_cache {

WebResourceCacheImpl::WebResourceCacheImpl(QNetworkAccessManager* manager, QObject* parent, qsizetype maxTotalBytes)
    : WebResourceCache(parent), m_networkAccessManager(manager), m_loadedResources(maxTotalBytes) {
  // Lets the signal's list argument travel through queued connections, which need the type
  // registered at run time.
  qRegisterMetaType<QList<QObject*>>();
}

WebResourceCacheImpl::~WebResourceCacheImpl() = default;

QByteArray WebResourceCacheImpl::fetchWebResource(const QUrl& url, QObject* resourceNeedy) {
  // A remembered failure is found here too and returns its empty bytes without a new download. The
  // lookup also marks the entry as recently used.
  if (const QByteArray* loaded = m_loadedResources.object(url)) return *loaded;
  WebResourceDownloader* downloader = getOrCreateDownloader(url);
  // Nobody to tell: the download still fills the cache for later fetches.
  if (resourceNeedy && !downloader->resourceNeedies().contains(resourceNeedy))
    downloader->addResourceNeedy(resourceNeedy);
  return QByteArray();
}

// The address is counted as two bytes per UTF-16 unit plus a flat 64. An image of 1000 bytes under
// a 40-character address costs 1000 + 80 + 64 = 1144; a failure under the same address costs 144.
qsizetype WebResourceCacheImpl::entryCost(const QUrl& url, const QByteArray& data) {
  return data.size() + 2 * url.toString().size() + 64;
}

WebResourceDownloader* WebResourceCacheImpl::getOrCreateDownloader(const QUrl& url) {
  if (WebResourceDownloader* running = m_runningDownloads.value(url)) return running;
  auto* downloader = new WebResourceDownloader(url, m_networkAccessManager, this);
  m_runningDownloads.insert(url, downloader);
  connect(downloader, &WebResourceDownloader::finished, this, &WebResourceCacheImpl::onWebResourceDownloaderFinished);
  downloader->start();
  return downloader;
}

// Reads the downloader from sender(), so it works only as a slot called by the signal.
void WebResourceCacheImpl::onWebResourceDownloaderFinished() {
  auto* downloader = qobject_cast<WebResourceDownloader*>(sender());
  if (!downloader) return;
  m_runningDownloads.remove(downloader->url());
  // The downloader is still emitting its signal and is read below, so it must outlive this call.
  downloader->deleteLater();
  // QCache takes ownership of the new array, and deletes it at once if its cost alone exceeds the
  // limit. The signal below therefore reads from the downloader, not from the cache. Inserting
  // before emitting lets a listener that fetches again get the bytes.
  m_loadedResources.insert(downloader->url(), new QByteArray(downloader->data()),
                           entryCost(downloader->url(), downloader->data()));
  emit webResourceLoaded(downloader->url(), downloader->data(), downloader->resourceNeedies());
}

}  // namespace web_resource_cache

#include "views/web_resources/moc_WebResourceCache.cpp"
#include "views/web_resources/impl/moc_WebResourceCacheImpl.cpp"
