#pragma once
#include <QString>
#include <QUuid>

#include "views/native_call_kit/Call.h"
#include "views/native_call_kit/CallParticipantInfo.h"

namespace native_call_kit_impl {

// The data and the state rules of a call; how it is accepted and ended is the platform's.
class CallImpl : public Call {
  Q_OBJECT

 public:
  CallImpl(Call::Type type, Call::State state, const QUuid& callId, qint64 roomId, const CallParticipantInfo& caller,
           const CallParticipantInfo& callee, QObject* parent);

  Type type() const override { return m_type; }
  State state() const override { return m_state; }
  QUuid callId() const override { return m_callId; }
  qint64 roomId() const override { return m_roomId; }
  const CallParticipantInfo& callee() const override { return m_callee; }
  const CallParticipantInfo& caller() const override { return m_caller; }
  EndReason endReason() const override { return m_endReason; }
  QString errorString() const override { return m_errorString; }

  // Takes only the transitions the direction allows; an ended call deletes itself later.
  void setState(Call::State newState);
  void setEndReason(Call::EndReason reason) { m_endReason = reason; }
  void setErrorString(const QString& errorString) { m_errorString = errorString; }

  // The transitions of one direction, without the deferred deletion.
  void setIncomingCallState(Call::State newState);
  void setOutgoingCallState(Call::State newState);

 private:
  bool applyTransition(Call::State newState);

  Type m_type;
  State m_state;
  QUuid m_callId;
  qint64 m_roomId;
  CallParticipantInfo m_caller;
  CallParticipantInfo m_callee;
  EndReason m_endReason = None;
  QString m_errorString;
};

}  // namespace native_call_kit_impl
