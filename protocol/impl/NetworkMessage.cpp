#include "protocol/NetworkMessage.h"

#include "model_types/UserSessionInfo.h"

#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/impl/CompressedArgs.h"
#include "protocol/impl/MessageRegistry.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QSharedPointer>

namespace {

constexpr unsigned short kCompressionMark = NetworkMessageType::NetworkMessageWithCompressedArgsDataMark;
constexpr int kCompressionLevel = -1;  // zlib's default

// Reads the type of an envelope, after the compression mark when there is one. False, after a
// critical log line, when the envelope ends too early.
bool readEnvelopeType(ByteArrayReader* reader, unsigned short* typeValue, bool* isCompressed) {
  unsigned short first = 0;
  if (!reader->readUInt16(&first)) {
    qCritical() << "Cannot read quint16 from serializedNetworkMessage";
    return false;
  }
  *isCompressed = first == kCompressionMark;
  if (!*isCompressed) {
    *typeValue = first;
    return true;
  }
  if (!reader->readUInt16(typeValue)) {
    qCritical() << "Cannot read quint16 from serializedNetworkMessage";
    return false;
  }
  return true;
}

void logUnhandledType(short typeValue) {
  qCritical() << "Unhandled case:" << QString::number(typeValue);
}

}  // namespace

QByteArray NetworkMessage::toByteArray(bool allowCompression) const {
  const QByteArray args = toArgs().data();
  ByteArrayWriter writer;
  if (allowCompression && m_type.isCompressionWorthIt() && args.size() > CompressionThresholdSize) {
    writer.writeUInt16(kCompressionMark);
    writer.writeUInt16((unsigned short)m_type.value());
    writer.writeByteArray(qCompress(args, kCompressionLevel));
  } else {
    writer.writeUInt16((unsigned short)m_type.value());
    writer.writeByteArray(args);
  }
  return writer;
}

NetworkMessageType NetworkMessage::type(const QByteArray& envelope) {
  ByteArrayReader reader(&envelope);
  unsigned short typeValue = 0;
  bool isCompressed = false;
  if (!readEnvelopeType(&reader, &typeValue, &isCompressed)) {
    return NetworkMessageType::Unknown;
  }
  return NetworkMessageType::fromInt(typeValue);
}

NetworkMessage* NetworkMessage::createFromByteArray(const QByteArray& envelope) {
  ByteArrayReader reader(&envelope);
  unsigned short typeValue = 0;
  bool isCompressed = false;
  if (!readEnvelopeType(&reader, &typeValue, &isCompressed)) {
    return nullptr;
  }
  const NetworkMessageType type = NetworkMessageType::fromInt(typeValue);
  if (type == NetworkMessageType::Unknown) {
    qCritical() << "Unexpected typeValue=" << typeValue;
    return nullptr;
  }
  if (type == NetworkMessageType::NetworkMessageWithCompressedArgsDataMark) {
    qCritical() << "NetworkMessageWithCompressedArgsDataMark is unexpected";
    return nullptr;
  }
  // The type is settled before any argument byte is copied, inflated or parsed.
  const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(type);
  if (messageClass == nullptr) {
    logUnhandledType(short(typeValue));
    return nullptr;
  }

  QByteArray argBytes = reader.readRemaining();
  if (isCompressed && !protocol_impl::uncompressArgs(argBytes, MaxUncompressedArgsSize, &argBytes)) {
    qCritical() << "Cannot create" << messageClass->name << "from compressed QByteArray";
    return nullptr;
  }
  ArgList args;
  if (!ArgList::fromByteArray(argBytes, &args)) {
    qCritical() << "Cannot create args";
    return nullptr;
  }
  NetworkMessage* message = messageClass->read(args);
  if (message == nullptr) {
    qCritical() << "Cannot create" << messageClass->name << "from QByteArray";
  }
  return message;
}

NetworkMessage* NetworkMessage::clone() const {
  switch (m_type.value()) {
    case NetworkMessageType::Unknown:
      qCritical() << "Unknown is unexpected";
      return nullptr;
    case NetworkMessageType::NetworkMessageWithCompressedArgsDataMark:
      qCritical() << "NetworkMessageWithCompressedArgsDataMark is unexpected";
      return nullptr;
    default:
      break;
  }
  const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(m_type);
  if (messageClass == nullptr) {
    logUnhandledType(m_type.value());
    return nullptr;
  }
  NetworkMessage* copy = messageClass->copy(*this);
  if (copy == nullptr) {
    qCritical() << "Cannot clone: the message of type" << messageClass->name << "is of another class";
  }
  return copy;
}

QSharedPointer<Response> NetworkMessage::createErrorResponse(const Request& request, const ResponseError& error) {
  const NetworkMessageType responseType = protocol_impl::errorResponseType(request.type());
  if (responseType == NetworkMessageType::Unknown) {
    return {};
  }
  const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(responseType);
  if (messageClass == nullptr || messageClass->createWithError == nullptr) {
    logUnhandledType(responseType.value());
    return {};
  }
  return QSharedPointer<Response>(messageClass->createWithError(request.requestId(), error));
}

QByteArray NetworkMessage::userSessionIdHash(const QByteArray& userSessionId) {
  return UserSessionInfo::hashOfUserSessionId(userSessionId);
}
