#pragma once

#include "protocol/NetworkMessageType.h"

#include <QByteArray>
#include <QString>

class ArgList;
class Request;
class Response;
class ResponseError;
// Callers of createErrorResponse include <QSharedPointer>.
template <typename T>
class QSharedPointer;

// The base of every unit of the client-server protocol. Requests derive from Request, responses
// from Response; events, commands and broadcasts derive from this class directly.
// A message is a value: nothing changes it after construction. Each concrete class fixes its
// type in its constructors, makes a null message by default and a non-null one from values,
// writes its fields with toArgs() and reads them with a static fromArgs(const ArgList&).
//
// On the wire a message travels as an envelope: the 16-bit type (little-endian) and the bytes of
// its argument list, or, compressed, the mark 0x7F00, the type, and qCompress() of those bytes.
class NetworkMessage {
 public:
  // A compressed envelope that declares more argument bytes than this is refused before anything
  // is allocated; the transport frame is bounded to 8 MiB, and no message needs more than this.
  static constexpr qsizetype MaxUncompressedArgsSize = 64 * 1024 * 1024;
  // Argument bytes of at most this length are never compressed: the zlib header and the length
  // in front would eat what little compression gains.
  static constexpr qsizetype CompressionThresholdSize = 256;

  virtual ~NetworkMessage() = default;

  NetworkMessageType type() const { return m_type; }
  // True for a default-constructed message and for the result of a reader that failed.
  bool isNull() const { return m_isNull; }

  virtual bool isRequest() const { return false; }
  virtual bool isResponse() const { return false; }
  // A new object of the message's own class holding the same values (the request id too), owned
  // by the caller; null, after a critical log line, when the type names no message class.
  virtual NetworkMessage* clone() const;
  // The message's fields in their fixed order; requests and responses begin with the request id.
  virtual ArgList toArgs() const = 0;
  // Debug text; never shows passwords, tokens or session ids.
  virtual QString toString() const = 0;

  // The envelope of the message. With allowCompression the argument bytes are compressed when the
  // type is worth it and they are longer than CompressionThresholdSize.
  QByteArray toByteArray(bool allowCompression) const;

  // The type of an envelope, read without parsing it; Unknown when it is too short.
  static NetworkMessageType type(const QByteArray& envelope);
  // Reads a received envelope into a new message of the class its type names, owned by the
  // caller. Null, after a critical log line, for an unknown type, a damaged or oversized
  // compressed payload, arguments that are not one complete list, or arguments that the class's
  // reader refuses.
  static NetworkMessage* createFromByteArray(const QByteArray& envelope);

  // For a request of a type that has a paired response, the response of that class with the
  // request's id and the given error; null for every other type.
  static QSharedPointer<Response> createErrorResponse(const Request& request, const ResponseError& error);

  // The 16-byte tag that names a user session in every voice datagram: the first 16 bytes of the
  // SHA-1 of the session id.
  static QByteArray userSessionIdHash(const QByteArray& userSessionId);

 protected:
  NetworkMessage(NetworkMessageType type, bool isNull) : m_type(type), m_isNull(isNull) {}
  NetworkMessage(const NetworkMessage&) = default;
  NetworkMessage& operator=(const NetworkMessage&) = default;

 private:
  NetworkMessageType m_type;
  bool m_isNull;
};
