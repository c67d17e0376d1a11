#include "network_util/OpenSslUtil.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <mutex>

void OpenSslUtil::loadDefaultProvider() {
  // A once-flag instead of a plain bool: the first call may come from the GUI thread while a
  // voice thread creates its cipher.
  static std::once_flag loaded;
  std::call_once(loaded, [] { OSSL_PROVIDER_load(nullptr, "default"); });
}

QString OpenSslUtil::versionString() {
  return QString::fromUtf8(OpenSSL_version(OPENSSL_VERSION));
}
