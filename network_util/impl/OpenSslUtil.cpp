#include "network_util/OpenSslUtil.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <mutex>

void OpenSslUtil::loadDefaultProvider() {
  // A once-flag instead of a plain bool: the first call may come from the GUI thread while a
  // voice thread creates its cipher.
  static std::once_flag loaded;
  // The handle is the reference that holds the provider loaded until the process ends: dropped,
  // the provider and all it holds would be lost to the leak checker once OpenSSL's exit handler
  // has let go of its own references.
  [[maybe_unused]] static OSSL_PROVIDER* provider = nullptr;
  std::call_once(loaded, [] { provider = OSSL_PROVIDER_load(nullptr, "default"); });
}

QString OpenSslUtil::versionString() {
  return QString::fromUtf8(OpenSSL_version(OPENSSL_VERSION));
}
