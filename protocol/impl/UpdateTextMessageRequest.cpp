/*
 * Replaces the content of an existing text message, named by id: its type, markup, text and
 * properties. The two enumerated types travel as integers of different widths, and the properties
 * as bytes that are not interpreted here. Arguments have no names in the list, so the appends and
 * the reads must keep the same order and widths.
 */
#include "protocol/UpdateTextMessageRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UpdateTextMessageRequest::UpdateTextMessageRequest() : Request(NetworkMessageType::UpdateTextMessageRequest) {}

UpdateTextMessageRequest::UpdateTextMessageRequest(int requestId, long long textMessageId,
                                                   const TextMessageType& textMessageType,
                                                   const TextMarkupType& textMarkupType, const QString& text,
                                                   const QByteArray& properties)
    : Request(NetworkMessageType::UpdateTextMessageRequest, requestId),
      m_textMessageId(textMessageId),
      m_textMessageType(textMessageType),
      m_textMarkupType(textMarkupType),
      m_text(text),
      m_properties(properties) {}

ArgList UpdateTextMessageRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  // The message type takes 16 bits while the markup type below takes 8; the reads in fromArgs use
  // the same widths.
  args.appendInt16(m_textMessageType.value());
  args.appendInt8(m_textMarkupType.value());
  args.appendString(m_text);
  args.appendByteArray(m_properties);
  return args;
}

UpdateTextMessageRequest UpdateTextMessageRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  // Each read advances the reader, so these statements cannot be reordered. Keeping them separate
  // also matters: C++ does not fix the order in which the arguments of one call are evaluated.
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const short textMessageTypeValue = reader.nextInt16();
  const signed char textMarkupTypeValue = reader.nextInt8();
  const QString text = reader.nextString();
  const QByteArray properties = reader.nextByteArray();
  // The reader is asked once after six reads, so until this point the values may be meaningless
  // and are not used.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UpdateTextMessageRequest();
  }
  // Only now are the plain numbers turned into types; each fromInt decides what an unknown number
  // means.
  return UpdateTextMessageRequest(requestId, textMessageId, TextMessageType::fromInt(textMessageTypeValue),
                                  TextMarkupType::fromInt(textMarkupTypeValue), text, properties);
}

QString UpdateTextMessageRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UpdateTextMessageRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_textMessageType.name()"), m_textMessageType.name());
  helper.append(QStringLiteral("m_textMarkupType.name()"), m_textMarkupType.name());
  helper.append(QStringLiteral("m_text"), m_text);
  // The properties are shown by length only, whereas the text above is written out.
  helper.append(QStringLiteral("m_properties.size()"), m_properties.size());
  return helper.toString();
}
