#pragma once
// Announces that the extra certificate authorities are in the default TLS configuration, from the
// thread that loaded them; each connection delivers on its receiver's thread.
#include <QObject>

namespace network_util_impl {

class CaCertificatesLoadedSignal : public QObject {
  Q_OBJECT

 public:
  // Made at the first call, never deleted.
  static CaCertificatesLoadedSignal& global();

 signals:
  void loaded();
};

}  // namespace network_util_impl
