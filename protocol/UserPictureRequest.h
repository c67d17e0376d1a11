#pragma once

#include "protocol/Request.h"

// Asks for one user's picture, naming the copy the client holds by its modification time, so
// that the server can answer that it has not changed.
class UserPictureRequest : public Request {
 public:
  UserPictureRequest();
  UserPictureRequest(int requestId, long long userId, long long userPictureLastModifiedUtcMillis);

  long long userId() const { return m_userId; }
  // -1 when the client holds no picture of the user.
  long long userPictureLastModifiedUtcMillis() const { return m_userPictureLastModifiedUtcMillis; }

  ArgList toArgs() const override;
  static UserPictureRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  long long m_userPictureLastModifiedUtcMillis = 0;
};
