/*
 * Answers a text message update with an error object and the id of the updated message. All three
 * arguments are written whatever the outcome, so the list has one fixed shape and the reader needs
 * no special case for failures.
 */
#include "protocol/UpdateTextMessageResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UpdateTextMessageResponse::UpdateTextMessageResponse() : Response(NetworkMessageType::UpdateTextMessageResponse) {}

// For answers with no id to report: m_updatedTextMessageId keeps the initial value from its
// declaration, and toArgs still sends it.
UpdateTextMessageResponse::UpdateTextMessageResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::UpdateTextMessageResponse, requestId, error) {}

UpdateTextMessageResponse::UpdateTextMessageResponse(int requestId, const ResponseError& error,
                                                     long long updatedTextMessageId)
    : Response(NetworkMessageType::UpdateTextMessageResponse, requestId, error),
      m_updatedTextMessageId(updatedTextMessageId) {}

ArgList UpdateTextMessageResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  // Must stay last and must not be skipped on errors, since fromArgs treats a missing id as a
  // wrong list.
  args.appendInt64(m_updatedTextMessageId);
  return args;
}

UpdateTextMessageResponse UpdateTextMessageResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const long long updatedTextMessageId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UpdateTextMessageResponse();
  }
  // The error is decoded from its bytes only after all three reads have succeeded; it then goes to
  // the base class while the id stays in this one.
  return UpdateTextMessageResponse(requestId, ResponseError::fromByteArray(errorBytes), updatedTextMessageId);
}

QString UpdateTextMessageResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UpdateTextMessageResponse"), Response::toString());
  helper.append(QStringLiteral("m_updatedTextMessageId"), m_updatedTextMessageId);
  return helper.toString();
}
