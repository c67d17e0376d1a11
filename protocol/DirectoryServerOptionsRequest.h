#pragma once

#include "protocol/Request.h"

// Asks for the server's directory server options.
class DirectoryServerOptionsRequest : public Request {
 public:
  DirectoryServerOptionsRequest();
  explicit DirectoryServerOptionsRequest(int requestId);

  ArgList toArgs() const override;
  static DirectoryServerOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
