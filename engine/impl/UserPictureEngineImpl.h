#pragma once
#include <QHash>

#include "engine/UserPictureEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

class UserPictureEngineImpl : public UserPictureEngine {
  Q_OBJECT

 public:
  static constexpr int kThumbnailSide = 64;

  UserPictureEngineImpl(Storage* storage, Engine* engine);

  void createOrUpdateUserPicture(qint64 userId, const QByteArray& imageData,
                                 const UserPictureProperties& properties) override;
  void createOrUpdateUserPicture(const UserPicture& userPicture) override;
  void deleteUserPictureByUserId(qint64 userId) override;
  UserPicture findUserPictureByUserId(qint64 userId) const override;
  QByteArray findUserThumbnailByUserId(qint64 userId) const override;
  QByteArray usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) const override;
  qint64 userPictureLastModifiedUtcMillisByUserId(qint64 userId) const override;
  qint64 userPictureCount() const override;

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  bool isUserStored(qint64 userId) const;

  Storage* m_storage;
  Engine* m_engine;
  // An empty entry is an answer too: the user has no picture that decodes.
  mutable QHash<qint64, QByteArray> m_thumbnailByUserId;
};

}  // namespace engine_impl
