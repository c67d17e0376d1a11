/*
 * Answers at once that a secret is kept for good, unless a back end overrides this, and gives
 * statuses as text.
 */
#include "platform/secret_store/SecretStoreBackend.h"

void SecretStoreBackend::isKeptForGood(const QString&, const QString&, KeptCallback done) { done(true); }

QString secretStoreStatusName(SecretStoreStatus status) {
  switch (status) {
    case SecretStoreStatus::Ok:
      return QStringLiteral("Ok");
    case SecretStoreStatus::NotFound:
      return QStringLiteral("NotFound");
    case SecretStoreStatus::NoSecretService:
      return QStringLiteral("NoSecretService");
    case SecretStoreStatus::Failed:
      return QStringLiteral("Failed");
  }
  // A value no case names comes out as its number.
  return QString::number(int(status));
}
