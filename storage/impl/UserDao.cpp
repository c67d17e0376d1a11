/*
 * Deletes users one at a time; an empty list does nothing.
 */
#include "storage/UserDao.h"

void UserDao::deleteUsersByUserIds(const QList<qint64>& userIds) {
  for (const qint64 userId : userIds)
    deleteUserByUserId(userId);
}
