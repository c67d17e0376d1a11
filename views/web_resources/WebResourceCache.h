#pragma once
// The bytes of web resources (images in messages) by their address, fetched once and kept in
// memory up to a total size; past it the least recently fetched are forgotten and fetched again
// when asked for. A fetch answers at once with the bytes when they are there; otherwise with empty
// bytes, and webResourceLoaded names the asking object when the download has ended (with empty
// bytes for a failure, which is remembered as long as it is kept). GUI thread only.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

class WebResourceCache : public QObject {
  Q_OBJECT

 public:
  explicit WebResourceCache(QObject* parent) : QObject(parent) {}
  ~WebResourceCache() override = default;

  // resourceNeedy must not be null.
  virtual QByteArray fetchWebResource(const QUrl& url, QObject* resourceNeedy) = 0;

  // The manager is not owned by the cache; its creator may make it the cache's child.
  static WebResourceCache* createImpl(QNetworkAccessManager* manager, QObject* parent);

 signals:
  // Once per finished download; the waiting objects destroyed meanwhile are left out.
  void webResourceLoaded(const QUrl& url, const QByteArray& data, const QList<QObject*>& resourceNeedies);
};
