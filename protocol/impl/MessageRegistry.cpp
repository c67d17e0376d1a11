#include "protocol/impl/MessageRegistry.h"

#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/LogoutRequest.h"
#include "protocol/LogoutResponse.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/PingScoresRequest.h"
#include "protocol/PingScoresResponse.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/PingTimesResponse.h"
#include "protocol/ServerErrorEvent.h"

// The message classes of the room and text, user and administration, and attachment and media
// protocols keep their own lists, so that each grows in its own file.
#include "protocol/impl/RoomMessageClasses.h"
#include "protocol/impl/UserMessageClasses.h"
#include "protocol/impl/MediaMessageClasses.h"

#include <type_traits>

// Every message class, one line each: X(ClassName), where ClassName is also the name of its type
// in NetworkMessageType. A type without a line here is read, cloned and answered as a type
// without a class: null and a critical log line. Adding a class is its include above and its
// line anywhere in the list.
#define QUELDA_MESSAGE_CLASSES(X) \
  X(HandshakeRequest) \
  X(HandshakeResponse) \
  X(PingRequest) \
  X(PingResponse) \
  X(InitConnectionResponse) \
  X(LoginRequest) \
  X(LoginResponse) \
  X(DataSyncRequiredEvent) \
  X(ServerErrorEvent) \
  X(InitConnectionRequest) \
  X(PingScoresRequest) \
  X(PingScoresResponse) \
  X(PingTimesRequest) \
  X(PingTimesResponse) \
  X(LogoutRequest) \
  X(LogoutResponse) \
  QUELDA_ROOM_MESSAGE_CLASSES(X) \
  QUELDA_USER_MESSAGE_CLASSES(X) \
  QUELDA_MEDIA_MESSAGE_CLASSES(X) \
  /* one X(...) line per class above */

namespace protocol_impl {

namespace {

template <typename T>
NetworkMessage* readMessage(const ArgList& args) {
  T message = T::fromArgs(args);
  if (message.isNull()) {
    return nullptr;
  }
  return new T(std::move(message));
}

template <typename T>
NetworkMessage* copyMessage(const NetworkMessage& message) {
  // A type number names a class, but nothing stops a foreign class from carrying it.
  const T* source = dynamic_cast<const T*>(&message);
  return source != nullptr ? new T(*source) : nullptr;
}

template <typename T>
NetworkMessage* createNullMessage() {
  return new T();
}

template <typename T>
Response* createResponseWithError(int requestId, const ResponseError& error) {
  return new T(requestId, error);
}

template <typename T>
constexpr MessageClass makeMessageClass(const char* name) {
  Response* (*createWithError)(int, const ResponseError&) = nullptr;
  if constexpr (std::is_base_of_v<Response, T> && std::is_constructible_v<T, int, const ResponseError&>) {
    createWithError = &createResponseWithError<T>;
  }
  return MessageClass{name, &readMessage<T>, &copyMessage<T>, &createNullMessage<T>, createWithError};
}

}  // namespace

const MessageClass* messageClass(NetworkMessageType type) {
  switch (type.value()) {
#define QUELDA_MESSAGE_CLASS_CASE(Name)                                       \
  case NetworkMessageType::Name: {                                            \
    static constexpr MessageClass messageClass = makeMessageClass<Name>(#Name); \
    return &messageClass;                                                     \
  }
    QUELDA_MESSAGE_CLASSES(QUELDA_MESSAGE_CLASS_CASE)
#undef QUELDA_MESSAGE_CLASS_CASE
    default:
      return nullptr;
  }
}

}  // namespace protocol_impl
