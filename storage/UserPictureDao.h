#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UserPicture;

class UserPictureDao {
 public:
  virtual ~UserPictureDao() {}

  virtual void insertOrReplaceUserPicture(const UserPicture& userPicture) = 0;
  virtual void deleteUserPictureByUserId(qint64 userId) = 0;
  virtual UserPicture findUserPictureByUserId(qint64 userId) = 0;
  // SHA-1 over (user id, last-modified time) of each picture of those users, ascending by user id;
  // compared byte for byte with the server's.
  virtual QByteArray usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) = 0;
  // -1 when the user has no picture.
  virtual qint64 userPictureLastModifiedUtcMillisByUserId(qint64 userId) = 0;
  virtual qint64 userPictureCount() = 0;
};
