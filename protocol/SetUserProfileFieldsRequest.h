#pragma once

#include "model_types/UserProperties.h"
#include "protocol/Request.h"

// Replaces an account's whole profile record, not only the edited fields.
class SetUserProfileFieldsRequest : public Request {
 public:
  SetUserProfileFieldsRequest();
  SetUserProfileFieldsRequest(int requestId, long long userId, const UserProperties& userProfileFields);

  long long userId() const { return m_userId; }
  const UserProperties& userProfileFields() const { return m_userProfileFields; }

  ArgList toArgs() const override;
  // Profile bytes that hold no readable record give the empty profile; only a missing or mistyped
  // element gives the null request.
  static SetUserProfileFieldsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  UserProperties m_userProfileFields;
};
