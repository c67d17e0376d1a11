#pragma once

#include "model_types/UserPicture.h"
#include "protocol/Response.h"

// The answer about one user's picture. The error is not on the wire.
class UserPictureResponse : public Response {
 public:
  enum Status : signed char {
    // The user has no picture on the server.
    StatusNotFound = 0,
    // The client's copy, named by the request's modification time, is current.
    StatusNotModified = 1,
    // userPicture() is the user's current picture.
    CreatedOrUpdated = 2,
  };

  UserPictureResponse();
  UserPictureResponse(int requestId, Status status, long long userId, const UserPicture& userPicture);

  Status status() const { return m_status; }
  long long userId() const { return m_userId; }
  // Meaningful only with CreatedOrUpdated.
  const UserPicture& userPicture() const { return m_userPicture; }

  // StatusNotModified, after a critical log line, for a number that names no status: a status the
  // client does not understand leaves its picture as it is.
  static Status castToStatus(qint8 statusValue);
  static QString displayName(Status status);

  ArgList toArgs() const override;
  static UserPictureResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  Status m_status = StatusNotModified;
  long long m_userId = 0;
  UserPicture m_userPicture;
};
