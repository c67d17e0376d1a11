#pragma once

#include "protocol/NetworkMessageType.h"

class ArgList;
class NetworkMessage;
class Response;
class ResponseError;

namespace protocol_impl {

// What the envelope reader, clone() and the error responses need of one message class.
struct MessageClass {
  const char* name;
  // The class's fromArgs() as a new heap object; null when the reader gives a null message.
  NetworkMessage* (*read)(const ArgList& args);
  // A copy of the message as a new object of this class; null when it is an object of another
  // class that only carries this class's type number.
  NetworkMessage* (*copy)(const NetworkMessage& message);
  // A new null message of this class.
  NetworkMessage* (*createNull)();
  // The response's (request id, error) constructor; null for classes that have none.
  Response* (*createWithError)(int requestId, const ResponseError& error);
};

// The class that bears the type's name; null for Unknown, for the compression mark, and for a
// type whose class has not been written yet.
const MessageClass* messageClass(NetworkMessageType type);

// The response type that answers a request type with an error; Unknown for types without one.
NetworkMessageType errorResponseType(NetworkMessageType requestType);

}  // namespace protocol_impl
