#pragma once
// Sends the stored read marks of text messages to the server, one batch at a time, oldest first,
// and deletes each batch once it was answered. Paused while a synchronisation cycle runs.
#include "controller/impl/InteractionRoutine.h"

class GreenTimer;

namespace controller_impl {

class ControllerImpl;

class LocalDataItemInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  static constexpr int ServiceDelayMillis = 100;

  LocalDataItemInteractionRoutine(ControllerNeeds* needs, ControllerImpl* controller, QObject* parent);

  void onEngineEvent(const EngineEvent& event) override;

  // -1 while no batch awaits its answer.
  qint64 inFlightLocalDataItemId() const { return m_inFlightLocalDataItemId; }
  bool isServiceScheduled() const;

 private slots:
  void onService();
  void onResponseReceived(qint64 localDataItemId);
  void onLoginStatusChanged();
  void onSyncProgressInfoChanged();

 private:
  ControllerImpl* m_controller;
  GreenTimer* m_serviceTimer;
  qint64 m_inFlightLocalDataItemId = -1;
};

}  // namespace controller_impl
