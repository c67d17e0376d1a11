#pragma once
// The message classes about accounts, pictures, presence, sessions, self-registration, permissions and server options: the include of each class, and its line
// X(ClassName) in the list below (ClassName is also the name of its type in NetworkMessageType).

#include "protocol/IsUserNameAvailableRequest.h"
#include "protocol/IsUserNameAvailableResponse.h"
#include "protocol/SearchUserRequest.h"
#include "protocol/SearchUserResponse.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"

#define QUELDA_USER_MESSAGE_CLASSES(X) \
  X(IsUserNameAvailableRequest) \
  X(IsUserNameAvailableResponse) \
  X(SearchUserRequest) \
  X(SearchUserResponse) \
  X(UsersByUserIdsRequest) \
  X(UsersByUserIdsResponse) \
  /* one X(...) line per class */
