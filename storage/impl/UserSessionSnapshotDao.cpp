#include "storage/UserSessionSnapshotDao.h"

#include "model_types/UserSessionInfo.h"

QByteArray UserSessionSnapshotDao::userSessionIdHash(const QByteArray& userSessionId) {
  // The form in which the server names sessions, so stored snapshots can be matched with the
  // sessions it reports.
  return UserSessionInfo::hashOfUserSessionId(userSessionId);
}
