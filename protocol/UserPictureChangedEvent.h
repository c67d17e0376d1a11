#pragma once

#include "model_types/UserPicture.h"
#include "protocol/NetworkMessage.h"

// The server announces a user's new picture.
class UserPictureChangedEvent : public NetworkMessage {
 public:
  UserPictureChangedEvent();
  explicit UserPictureChangedEvent(const UserPicture& userPicture);

  const UserPicture& userPicture() const { return m_userPicture; }

  ArgList toArgs() const override;
  static UserPictureChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserPicture m_userPicture;
};
