/*
 * Carries a set of text message ids under a request id. Sending packs the ids into one byte array
 * of back-to-back 64-bit integers; receiving reads the arguments in the same order and unpacks
 * them again, so both directions must change together. Arguments that cannot be read are logged
 * and give a default-constructed request.
 */
#include "protocol/TextMessagesRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"

#include <QDebug>

namespace {
// Must equal the bytes writeInt64 produces per id, because it sizes the buffers and also bounds
// the reading loop.
constexpr qsizetype kTextMessageIdSize = 8;
}  // namespace

TextMessagesRequest::TextMessagesRequest() : Request(NetworkMessageType::TextMessagesRequest) {}

TextMessagesRequest::TextMessagesRequest(int requestId, const FlatSet<long long>& textMessageIds)
    : Request(NetworkMessageType::TextMessagesRequest, requestId), m_textMessageIds(textMessageIds) {}

ArgList TextMessagesRequest::toArgs() const {
  ByteArrayWriter ids;
  // Three ids reserve 24 bytes, so the loop below need not grow the buffer.
  ids.reserve(m_textMessageIds.size() * kTextMessageIdSize);
  for (const long long id : m_textMessageIds) {
    ids.writeInt64(id);
  }
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(ids);
  return args;
}

TextMessagesRequest TextMessagesRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray idBytes = reader.nextByteArray();
  // One check covers both reads above, and it has to come before the bytes are unpacked.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessagesRequest();
  }
  QList<long long> ids;
  ids.reserve(idBytes.size() / kTextMessageIdSize);
  ByteArrayReader idReader(&idBytes);
  // Stops when less than a whole id is left: 20 bytes give two ids and the last 4 are ignored. An
  // empty array gives an empty set.
  while (idReader.bytesLeft() >= kTextMessageIdSize) {
    ids.append(idReader.readInt64());
  }
  return TextMessagesRequest(requestId, FlatSet<long long>(ids));
}

QString TextMessagesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessagesRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageIds.size()"), m_textMessageIds.size());
  return helper.toString();
}
