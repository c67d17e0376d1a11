#pragma once
// Creates and holds the one call of a profile. While a call object exists (an ended one until it
// is destroyed on the next turn of the event loop) no other call is created. Services of systems
// with their own call presentation also receive the device's VoIP push token.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUuid>

class Call;
class NativeCallServiceNeeds;

class NativeCallService : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The desktop service; it has no use for the server id. The needs are not owned.
  static NativeCallService* createImpl(qint64 localUserId, const QByteArray& serverId, NativeCallServiceNeeds* needs,
                                       QObject* parent);

  virtual qint64 localUserId() const = 0;
  // Null when there is none.
  virtual Call* currentCall() const = 0;
  // Both do nothing while a call object exists.
  virtual void startOutgoingCall(const QUuid& callId, qint64 roomId, qint64 callerUserId, qint64 calleeUserId) = 0;
  virtual void startIncomingCall(const QUuid& callId, qint64 roomId, qint64 callerUserId, qint64 calleeUserId) = 0;

 signals:
  void voipDeviceTokenReceived(const QString& deviceToken);
  // Emitted while the new call is still Created; its first state change follows at once.
  void newCallCreated(Call* call);
};
