#pragma once

#include "protocol/NetworkMessageType.h"

#include <QString>

class ArgList;

// The base of every unit of the client-server protocol. Requests derive from Request, responses
// from Response; events, commands and broadcasts derive from this class directly.
// A message is a value: nothing changes it after construction. Each concrete class fixes its
// type in its constructors, makes a null message by default and a non-null one from values,
// writes its fields with toArgs() and reads them with a static fromArgs(const ArgList&).
class NetworkMessage {
 public:
  virtual ~NetworkMessage() = default;

  NetworkMessageType type() const { return m_type; }
  // True for a default-constructed message and for the result of a reader that failed.
  bool isNull() const { return m_isNull; }

  virtual bool isRequest() const { return false; }
  virtual bool isResponse() const { return false; }
  // The message's fields in their fixed order; requests and responses begin with the request id.
  virtual ArgList toArgs() const = 0;
  // Debug text; never shows passwords or session ids.
  virtual QString toString() const = 0;

 protected:
  NetworkMessage(NetworkMessageType type, bool isNull) : m_type(type), m_isNull(isNull) {}
  NetworkMessage(const NetworkMessage&) = default;
  NetworkMessage& operator=(const NetworkMessage&) = default;

 private:
  NetworkMessageType m_type;
  bool m_isNull;
};
