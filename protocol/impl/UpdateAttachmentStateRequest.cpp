/*
 * Asks for an attachment, given by id, to be put into a certain state. The state travels as a
 * small integer taken from value() and turned back by AttachmentState::fromInt. All reads are made
 * first and checked together, and a failure gives a default-constructed request.
 */
#include "protocol/UpdateAttachmentStateRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UpdateAttachmentStateRequest::UpdateAttachmentStateRequest()
    : Request(NetworkMessageType::UpdateAttachmentStateRequest) {}

UpdateAttachmentStateRequest::UpdateAttachmentStateRequest(int requestId, long long attachmentId,
                                                           const AttachmentState& attachmentState)
    : Request(NetworkMessageType::UpdateAttachmentStateRequest, requestId),
      m_attachmentId(attachmentId),
      m_attachmentState(attachmentState) {}

ArgList UpdateAttachmentStateRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  // One signed byte holds the state, so its number must stay within -128 to 127. A wider value
  // would need another argument type here and in fromArgs.
  args.appendInt8(m_attachmentState.value());
  return args;
}

UpdateAttachmentStateRequest UpdateAttachmentStateRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long attachmentId = reader.nextInt64();
  // Read into the same signed 8-bit width that toArgs writes.
  const signed char stateValue = reader.nextInt8();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UpdateAttachmentStateRequest();
  }
  // Conversion waits until the error check has passed. The reader vouches only for the argument
  // itself; what a number without a matching state becomes is up to fromInt.
  return UpdateAttachmentStateRequest(requestId, attachmentId, AttachmentState::fromInt(stateValue));
}

QString UpdateAttachmentStateRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UpdateAttachmentStateRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_attachmentState.name()"), m_attachmentState.name());
  return helper.toString();
}
