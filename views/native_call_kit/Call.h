#pragma once
// A voice call between the local user and one other user inside a room. The call's states only
// move forward (Created, then Ringing or Dialing, then Active, then Ended); every change is
// announced once with the state that was left. An ended call deletes itself on the next turn of
// the event loop. GUI thread only.
#include <QObject>
#include <QUuid>
#include <QtGlobal>

class CallParticipantInfo;

class Call : public QObject {
  Q_OBJECT

 public:
  enum Type : qint32 { Incoming = 0, Outgoing = 1 };
  Q_ENUM(Type)
  enum State : qint32 { Created = 1, Ringing = 2, Dialing = 3, Active = 4, Ended = 5 };
  Q_ENUM(State)
  enum EndReason : qint32 {
    None = 0,
    Failed = 1,
    LocalEnded = 2,
    RemoteEnded = 3,
    Canceled = 4,
    Declined = 5,
    AnsweredElsewhere = 6,
    DeclinedElsewhere = 7,
    Unanswered = 8,
  };
  Q_ENUM(EndReason)

  using QObject::QObject;

  virtual Type type() const = 0;
  virtual State state() const = 0;
  virtual QUuid callId() const = 0;
  virtual qint64 roomId() const = 0;
  virtual const CallParticipantInfo& callee() const = 0;
  virtual const CallParticipantInfo& caller() const = 0;
  virtual EndReason endReason() const = 0;
  virtual QString errorString() const = 0;
  virtual void acceptCall() = 0;
  // Does nothing on an ended call.
  virtual void endCall(Call::EndReason reason) = 0;

  // The callee of an incoming call, the caller of an outgoing one.
  const CallParticipantInfo& localUser() const;
  const CallParticipantInfo& remoteUser() const;

 signals:
  void stateChanged(Call::State prevState);
};
