/*
 * Splits the call service into a base that tracks the current call and a desktop class that
 * creates calls. A subclass hands its new call to setCurrentCall, and from then on currentCall()
 * returns it until the object is destroyed.
 */
#pragma once
#include <QPointer>

#include "views/native_call_kit/Call.h"
#include "views/native_call_kit/NativeCallService.h"

namespace native_call_kit_impl {

class NativeCallServiceImpl : public NativeCallService {
  Q_OBJECT

 public:
  NativeCallServiceImpl(qint64 localUserId, QObject* parent);

  qint64 localUserId() const override { return m_localUserId; }
  Call* currentCall() const override { return m_currentCall; }

 protected:
  // Forgets the call when its object is destroyed; announces a new non-null call.
  void setCurrentCall(Call* call);

 private:
  qint64 m_localUserId;
  // Not reset when the call reaches Ended, only on destruction; a non-null value therefore doesn't
  // mean the call is still running.
  Call* m_currentCall = nullptr;
};

class DesktopCallService : public NativeCallServiceImpl {
  Q_OBJECT

 public:
  DesktopCallService(qint64 localUserId, NativeCallServiceNeeds* needs, QObject* parent);

  void startOutgoingCall(const QUuid& callId, qint64 roomId, qint64 callerUserId, qint64 calleeUserId) override;
  void startIncomingCall(const QUuid& callId, qint64 roomId, qint64 callerUserId, qint64 calleeUserId) override;

 private:
  void startCall(Call::Type type, const QUuid& callId, qint64 roomId, qint64 callerUserId, qint64 calleeUserId);

  NativeCallServiceNeeds* m_needs;
};

}  // namespace native_call_kit_impl
