#pragma once

#include "protocol/Request.h"

// Asks for the digests of the user pictures that the requesting user may see; the picture routine
// compares them with its local pictures before fetching any picture.
class UserPicturesChecksumRequest : public Request {
 public:
  UserPicturesChecksumRequest();
  explicit UserPicturesChecksumRequest(int requestId);

  ArgList toArgs() const override;
  static UserPicturesChecksumRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
