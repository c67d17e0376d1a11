#pragma once

#include "protocol/Response.h"

#include "model_types/DirectoryServerOptions.h"

// The server's directory server options. The service account's password travels inside the
// record and prints as its length only.
class DirectoryServerOptionsResponse : public Response {
 public:
  DirectoryServerOptionsResponse();
  DirectoryServerOptionsResponse(int requestId, const ResponseError& error,
                                 const DirectoryServerOptions& directoryServerOptions);

  const DirectoryServerOptions& directoryServerOptions() const { return m_directoryServerOptions; }

  ArgList toArgs() const override;
  static DirectoryServerOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  DirectoryServerOptions m_directoryServerOptions;
};
