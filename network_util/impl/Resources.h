#pragma once

#include <QByteArray>
#include <QString>

namespace network_util_impl {

// The component's resource data, read once per process.
class Resources {
 public:
  static const QString kCaCertificatesBundlePath;

  // Reads the bundle at the given resource or file path; tests pass another path.
  explicit Resources(const QString& caCertificatesBundlePath = kCaCertificatesBundlePath);

  static const Resources& global();

  const QByteArray& caCertificatesBundle() const { return m_caCertificatesBundle; }

 private:
  QByteArray m_caCertificatesBundle;
};

}  // namespace network_util_impl
