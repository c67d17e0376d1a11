/*
 * Converts the reply to a meeting time change to an ArgList and back. Its content is the request
 * id and the ResponseError; the date, time and duration from the request are not echoed.
 */
#include "protocol/SetMeetingDateTimeDurationResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetMeetingDateTimeDurationResponse::SetMeetingDateTimeDurationResponse()
    : Response(NetworkMessageType::SetMeetingDateTimeDurationResponse) {}

SetMeetingDateTimeDurationResponse::SetMeetingDateTimeDurationResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetMeetingDateTimeDurationResponse, requestId, error) {}

ArgList SetMeetingDateTimeDurationResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetMeetingDateTimeDurationResponse SetMeetingDateTimeDurationResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetMeetingDateTimeDurationResponse();
  }
  // The id is handed over unchanged, so a reply written with id 42 is rebuilt with id 42 and can
  // be matched to the request that used it.
  return SetMeetingDateTimeDurationResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetMeetingDateTimeDurationResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetMeetingDateTimeDurationResponse"), Response::toString());
  return helper.toString();
}
