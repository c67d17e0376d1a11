/*
 * Forwards each call unchanged to the wrapped dao, so results and exceptions are its own and no
 * write has anything in memory to bring up to date.
 */
#include "storage_cache/impl/UserPictureCache.h"

#include "core/prime/StringUtil.h"
#include "model_types/UserPicture.h"

namespace storage_cache_impl {

// The pointer is kept but not owned: the wrapped dao must outlive this object.
UserPictureCache::UserPictureCache(UserPictureDao* userPictureDao) : m_userPictureDao(userPictureDao) {}

void UserPictureCache::insertOrReplaceUserPicture(const UserPicture& userPicture) {
  m_userPictureDao->insertOrReplaceUserPicture(userPicture);
}

void UserPictureCache::deleteUserPictureByUserId(qint64 userId) {
  m_userPictureDao->deleteUserPictureByUserId(userId);
}

UserPicture UserPictureCache::findUserPictureByUserId(qint64 userId) {
  return m_userPictureDao->findUserPictureByUserId(userId);
}

QByteArray UserPictureCache::usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) {
  return m_userPictureDao->usersPicturesChecksumByUsersIds(userIds);
}

qint64 UserPictureCache::userPictureLastModifiedUtcMillisByUserId(qint64 userId) {
  return m_userPictureDao->userPictureLastModifiedUtcMillisByUserId(userId);
}

qint64 UserPictureCache::userPictureCount() {
  return m_userPictureDao->userPictureCount();
}

// UserCache prints its number of users in the brackets; here it is fixed at 0.
QString UserPictureCache::toString() const {
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + "[0]";
}

}  // namespace storage_cache_impl
