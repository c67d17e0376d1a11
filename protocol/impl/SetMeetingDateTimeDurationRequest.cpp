/*
 * Carries a new start and duration for the meeting identified by a text message id. The
 * DateTimeDuration travels as one byte array, and fromArgs validates twice: first that the
 * arguments can be read, then that the decoded value is not null. Either failure logs the
 * arguments and gives a default-constructed request.
 */
#include "protocol/SetMeetingDateTimeDurationRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetMeetingDateTimeDurationRequest::SetMeetingDateTimeDurationRequest()
    : Request(NetworkMessageType::SetMeetingDateTimeDurationRequest) {}

SetMeetingDateTimeDurationRequest::SetMeetingDateTimeDurationRequest(int requestId, long long textMessageId,
                                                                     const DateTimeDuration& meetingDateTimeDuration)
    : Request(NetworkMessageType::SetMeetingDateTimeDurationRequest, requestId),
      m_textMessageId(textMessageId),
      m_meetingDateTimeDuration(meetingDateTimeDuration) {}

ArgList SetMeetingDateTimeDurationRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  // Nothing here stops a null value from being written. Such a request can be serialized, but the
  // fromArgs that receives it turns it down.
  args.appendByteArray(m_meetingDateTimeDuration.toByteArray());
  return args;
}

SetMeetingDateTimeDurationRequest SetMeetingDateTimeDurationRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const QByteArray meetingBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetMeetingDateTimeDurationRequest();
  }
  // The null value travels as no bytes; a meeting's start cannot be cleared, so it is refused.
  const DateTimeDuration meetingDateTimeDuration = DateTimeDuration::fromByteArray(meetingBytes);
  // A byte array with no bytes can pass the reader check above, as it is still a byte array, so
  // the null value has to be caught after decoding. Without this test it would go on as a request
  // to set a null meeting time.
  if (meetingDateTimeDuration.isNull()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetMeetingDateTimeDurationRequest();
  }
  return SetMeetingDateTimeDurationRequest(requestId, textMessageId, meetingDateTimeDuration);
}

QString SetMeetingDateTimeDurationRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetMeetingDateTimeDurationRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_meetingDateTimeDuration.toDebugString()"), m_meetingDateTimeDuration.toDebugString());
  return helper.toString();
}
