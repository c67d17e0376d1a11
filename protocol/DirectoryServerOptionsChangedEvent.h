#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/DirectoryServerOptions.h"

// The server's directory server options after an administrator changed them.
class DirectoryServerOptionsChangedEvent : public NetworkMessage {
 public:
  DirectoryServerOptionsChangedEvent();
  explicit DirectoryServerOptionsChangedEvent(const DirectoryServerOptions& directoryServerOptions);

  const DirectoryServerOptions& directoryServerOptions() const { return m_directoryServerOptions; }

  ArgList toArgs() const override;
  static DirectoryServerOptionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  DirectoryServerOptions m_directoryServerOptions;
};
