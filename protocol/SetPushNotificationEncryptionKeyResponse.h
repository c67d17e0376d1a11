#pragma once

#include "protocol/Response.h"

// Answers SetPushNotificationEncryptionKeyRequest with its outcome only.
class SetPushNotificationEncryptionKeyResponse : public Response {
 public:
  SetPushNotificationEncryptionKeyResponse();
  SetPushNotificationEncryptionKeyResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetPushNotificationEncryptionKeyResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
