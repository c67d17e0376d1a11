#pragma once
#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UserPicture;
class UserPictureProperties;

class UserPictureEngine : public QObject {
 public:
  explicit UserPictureEngine(QObject* parent) : QObject(parent) {}

  // Keeps the creation time of the picture it replaces.
  virtual void createOrUpdateUserPicture(qint64 userId, const QByteArray& imageData,
                                         const UserPictureProperties& properties) = 0;
  virtual void createOrUpdateUserPicture(const UserPicture& userPicture) = 0;
  virtual void deleteUserPictureByUserId(qint64 userId) = 0;
  virtual UserPicture findUserPictureByUserId(qint64 userId) const = 0;
  // 64 x 64 JPEG bytes; empty when the user has no picture that can be decoded.
  virtual QByteArray findUserThumbnailByUserId(qint64 userId) const = 0;
  virtual QByteArray usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) const = 0;
  // -1 when the user has no picture.
  virtual qint64 userPictureLastModifiedUtcMillisByUserId(qint64 userId) const = 0;
  virtual qint64 userPictureCount() const = 0;
};
