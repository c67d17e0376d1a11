#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QSslCertificate;

// Widens the process's default TLS configuration with the application's own bundle of root
// certificate authorities and the system bundle file, so that every TLS socket made afterwards
// trusts them. The system's own roots that Qt knows are kept: setting a list switches off Qt's
// on-demand loading of them, so they are put into the list explicitly.
class CaCertificateLoader {
 public:
  CaCertificateLoader() = delete;

  // Call once per process, before the first TLS connection.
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
