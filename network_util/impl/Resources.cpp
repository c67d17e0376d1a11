#include "network_util/impl/Resources.h"

#include <QDebug>
#include <QFile>
#include <QtGlobal>

#include "core/prime/Resources.h"

QUELDA_RESOURCES(network_util_impl);

namespace network_util_impl {

const QString Resources::kCaCertificatesBundlePath =
    QStringLiteral(":/network_util_impl/ca_certificates_bundle.crt");

Resources::Resources(const QString& caCertificatesBundlePath) {
  ensure_network_util_impl_resources();
  if (!readWholeFile(caCertificatesBundlePath, &m_caCertificatesBundle)) {
    qCritical() << "Cannot read file:" << caCertificatesBundlePath
                << ", SSL connections may not work properly.";
  }
}

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

bool readWholeFile(const QString& path, QByteArray* content) {
  QFile file(path);
  if (!file.exists()) {
    qCritical() << "File does not exist:" << path << ".";
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    qCritical() << "Cannot open file:" << path << "." << file.errorString();
    return false;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    qCritical() << "file.read(..) failed;" << path << file.errorString();
    return false;
  }
  *content = std::move(bytes);
  return true;
}

}  // namespace network_util_impl
