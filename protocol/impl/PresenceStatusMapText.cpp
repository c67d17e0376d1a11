#include "protocol/impl/PresenceStatusMapText.h"

#include <QStringList>

#include "model_types/PresenceStatus.h"

namespace protocol_impl {

QString presenceStatusMapText(const QMap<long long, PresenceStatus>& presenceStatuses) {
  QStringList entries;
  entries.reserve(presenceStatuses.size());
  for (auto it = presenceStatuses.cbegin(); it != presenceStatuses.cend(); ++it) {
    entries.append(QString::number(it.key()) + QLatin1Char(':') + it.value().name());
  }
  return QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}');
}

}  // namespace protocol_impl
