/*
 * Reads the CA certificate bundle into memory when constructed; global() does so at its first call
 * and shares that instance afterwards. A failed read is only logged.
 */
#include "network_util/impl/Resources.h"

#include <QDebug>
#include <QtGlobal>

#include "core/misc/FileUtil.h"
#include "core/prime/Resources.h"

QUELDA_RESOURCES(network_util_impl);

namespace network_util_impl {

const QString Resources::kCaCertificatesBundlePath =
    QStringLiteral(":/network_util_impl/ca_certificates_bundle.crt");

Resources::Resources(const QString& caCertificatesBundlePath) {
  // Must precede the read, since the default path points into these compiled-in resources.
  ensure_network_util_impl_resources();
  if (!FileUtil::readAll(caCertificatesBundlePath, &m_caCertificatesBundle)) {
    qCritical() << "Cannot read file:" << caCertificatesBundlePath
                << ", SSL connections may not work properly.";
  }
}

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

}  // namespace network_util_impl
