#pragma once
// What the native call service asks of its host.
#include <QObject>

#include "views/native_call_kit/CallParticipantInfo.h"

class NativeCallServiceNeeds : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The null value for an unknown user.
  virtual CallParticipantInfo callParticipantInfo(qint64 userId) const = 0;
};
