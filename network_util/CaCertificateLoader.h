#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QSslCertificate;

// Widens the process's default TLS configuration with the application's own bundle of root
// certificate authorities and the system bundle file, so that every TLS socket made afterwards
// trusts them. The system's own roots that Qt knows are kept: setting a list switches off Qt's
// on-demand loading of them, so they are put into the list explicitly.
class CaCertificateLoader {
 public:
  CaCertificateLoader() = delete;

  // Loads them once per process; a call while another thread loads them waits until they are in
  // the default configuration. The server connection calls it on its own thread before its socket
  // is made, so that reading the bundles (tens of milliseconds) is paid by the first connection,
  // neither by the start nor by the window's thread.
  static void ensureExtraCaCertificatesLoaded();
  // The same on a pool thread, so that the first connection usually finds them loaded; started
  // once the first window has been drawn.
  static void startLoadingExtraCaCertificatesInBackground();
  // Runs `then` on the thread of `context` once they are in the default configuration: at once
  // when they are, otherwise after a pool thread has loaded them, so that the caller's thread never
  // waits for the reading (the window's thread for the update checker and the web downloads).
  // Nothing runs when the context is gone by then.
  static void whenExtraCaCertificatesLoaded(QObject* context, std::function<void()> then);
  // Whether ensureExtraCaCertificatesLoaded() has finished.
  static bool areExtraCaCertificatesLoaded();

  static void loadExtraCaCertificates();
  // The same with other system bundle files (tests, other distributions).
  static void loadExtraCaCertificates(const QStringList& systemBundlePaths);

  static QList<QSslCertificate> createCaCertificatesFromApplicationBundle();
  static QList<QSslCertificate> createCaCertificatesFromSystemBundle();
  static QList<QSslCertificate> createCaCertificatesFromSystemBundle(const QStringList& paths);
  static QList<QSslCertificate> createCaCertificatesFromBundleFile(const QString& path);
  // PEM blocks first, then DER certificates, so a file of either form gives its certificates.
  static QList<QSslCertificate> createCaCertificatesFromBundleData(const QByteArray& data);

  // The system bundle files looked at; a path that names no file is passed over.
  static QStringList systemBundlePaths();
};
