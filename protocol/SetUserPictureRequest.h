#pragma once

#include <QByteArray>

#include "model_types/UserPictureProperties.h"
#include "protocol/Request.h"

// Sets or removes a user's picture. The new picture reaches the clients, the sender included,
// through UserPictureChangedEvent or the next synchronisation, not through the response.
class SetUserPictureRequest : public Request {
 public:
  SetUserPictureRequest();
  SetUserPictureRequest(int requestId, long long userId, const QByteArray& userPictureData,
                        const UserPictureProperties& userPictureProperties);

  long long userId() const { return m_userId; }
  // The bytes of an image file (the client sends PNG); empty to remove the picture.
  const QByteArray& userPictureData() const { return m_userPictureData; }
  const UserPictureProperties& userPictureProperties() const { return m_userPictureProperties; }

  ArgList toArgs() const override;
  static SetUserPictureRequest fromArgs(const ArgList& args);
  // The image shows as its length only.
  QString toString() const override;

 private:
  long long m_userId = 0;
  QByteArray m_userPictureData;
  UserPictureProperties m_userPictureProperties;
};
