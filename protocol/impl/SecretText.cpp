#include "protocol/impl/SecretText.h"

namespace protocol_impl {

QString SecretText::maskedBytes(const QByteArray& secret) {
  return QStringLiteral("<masked, %1 bytes>").arg(secret.size());
}

QString SecretText::maskedCharacters(const QString& secret) {
  return QStringLiteral("<masked, %1 characters>").arg(secret.length());
}

}  // namespace protocol_impl
