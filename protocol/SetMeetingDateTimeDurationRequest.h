#pragma once

#include "protocol/Request.h"

#include "model_types/DateTimeDuration.h"

// Sets the start and length of a meeting. A request that carries no readable start and length is refused on
// reading, so the null value never arrives.
class SetMeetingDateTimeDurationRequest : public Request {
 public:
  SetMeetingDateTimeDurationRequest();
  SetMeetingDateTimeDurationRequest(int requestId, long long textMessageId,
                                    const DateTimeDuration& meetingDateTimeDuration);

  long long textMessageId() const { return m_textMessageId; }
  const DateTimeDuration& meetingDateTimeDuration() const { return m_meetingDateTimeDuration; }

  ArgList toArgs() const override;
  static SetMeetingDateTimeDurationRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = -1;
  DateTimeDuration m_meetingDateTimeDuration;
};
