/*
 * Declares the SQLite implementation of UserPictureDao, whose queries are prepared through one
 * DaoImplNeeds handed in at construction.
 */
#pragma once
// The table USER_PICTURE: one picture per user.
#include "storage/UserPictureDao.h"

class SQLiteStatementWrapper;
class UserPicture;

namespace storage_impl {

class DaoImplNeeds;

class UserPictureDaoImpl : public UserPictureDao {
 public:
  // Creates the table when missing; throws.
  explicit UserPictureDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~UserPictureDaoImpl() override;

  void insertOrReplaceUserPicture(const UserPicture& userPicture) override;
  void deleteUserPictureByUserId(qint64 userId) override;
  // Gives a default-constructed UserPicture when the user has no row.
  UserPicture findUserPictureByUserId(qint64 userId) override;
  QByteArray usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) override;
  qint64 userPictureLastModifiedUtcMillisByUserId(qint64 userId) override;
  qint64 userPictureCount() override;

 private:
  static UserPicture fromRow(SQLiteStatementWrapper* row);

  // Not deleted here, and used by each query, so it must outlive this object.
  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
