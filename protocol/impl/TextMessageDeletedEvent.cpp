/*
 * Carries the id of a deleted text message as a single 64-bit argument. toArgs() writes the id and
 * fromArgs() reads it back through an ArgReader. A failed read is logged and answered with the
 * null event, so the receiver has to test isNull() before using the id.
 */
#include "protocol/TextMessageDeletedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

TextMessageDeletedEvent::TextMessageDeletedEvent()
    : NetworkMessage(NetworkMessageType::TextMessageDeletedEvent, true) {}

TextMessageDeletedEvent::TextMessageDeletedEvent(long long textMessageId)
    : NetworkMessage(NetworkMessageType::TextMessageDeletedEvent, false), m_textMessageId(textMessageId) {}

ArgList TextMessageDeletedEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_textMessageId);
  return args;
}

TextMessageDeletedEvent TextMessageDeletedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const long long textMessageId = reader.nextInt64();
  // The value read above means nothing until this test passes, so it must come before the id is
  // used.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageDeletedEvent();
  }
  return TextMessageDeletedEvent(textMessageId);
}

QString TextMessageDeletedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessageDeletedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  return helper.toString();
}
