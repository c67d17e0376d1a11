#pragma once

#include "protocol/Request.h"

#include "model_types/DirectoryServerOptions.h"

// Replaces the server's directory server options. The record's service account password is
// stored only when changeAdminPassword is true; otherwise it is sent empty and the stored one
// stays. The debug text begins with the request id.
class SetDirectoryServerOptionsRequest : public Request {
 public:
  SetDirectoryServerOptionsRequest();
  SetDirectoryServerOptionsRequest(int requestId, const DirectoryServerOptions& directoryServerOptions,
                                   bool changeAdminPassword);

  const DirectoryServerOptions& directoryServerOptions() const { return m_directoryServerOptions; }
  bool changeAdminPassword() const { return m_changeAdminPassword; }

  ArgList toArgs() const override;
  static SetDirectoryServerOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  DirectoryServerOptions m_directoryServerOptions;
  bool m_changeAdminPassword = false;
};
