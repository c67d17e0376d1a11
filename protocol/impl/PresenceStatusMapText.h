#pragma once
// The debug text of a map of presence statuses: "{5:Available, 9:Away}", ascending by user id.
#include <QMap>
#include <QString>

class PresenceStatus;

namespace protocol_impl {

QString presenceStatusMapText(const QMap<long long, PresenceStatus>& presenceStatuses);

}  // namespace protocol_impl
