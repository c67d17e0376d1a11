#pragma once
// Pictures are large and rarely read twice, so this cache holds nothing and passes every call on.
#include <QString>

#include "storage/UserPictureDao.h"

namespace storage_cache_impl {

class UserPictureCache : public UserPictureDao {
 public:
  explicit UserPictureCache(UserPictureDao* userPictureDao);

  void insertOrReplaceUserPicture(const UserPicture& userPicture) override;
  void deleteUserPictureByUserId(qint64 userId) override;
  UserPicture findUserPictureByUserId(qint64 userId) override;
  QByteArray usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) override;
  qint64 userPictureLastModifiedUtcMillisByUserId(qint64 userId) override;
  qint64 userPictureCount() override;

  void clear() {}
  QString toString() const;

 private:
  UserPictureDao* m_userPictureDao;
};

}  // namespace storage_cache_impl
