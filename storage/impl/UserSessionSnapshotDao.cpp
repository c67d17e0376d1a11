#include "storage/UserSessionSnapshotDao.h"

#include <QCryptographicHash>

QByteArray UserSessionSnapshotDao::userSessionIdHash(const QByteArray& userSessionId) {
  // The form in which the server names sessions (UserSessionInfo), so stored snapshots can be
  // matched with the sessions it reports.
  return QCryptographicHash::hash(userSessionId, QCryptographicHash::Sha1).left(16);
}
