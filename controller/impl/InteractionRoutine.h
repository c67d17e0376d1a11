#pragma once
// The base of every routine of the controller: sees every incoming message, engine event and
// model event once, in the order in which the routines were created.
#include <QObject>

class ControllerNeeds;
class EngineEvent;
class Engine;
class Model;
class ModelEvent;
class Network;
class NetworkMessage;

namespace controller_impl {

class InteractionRoutine : public QObject {
  Q_OBJECT

 public:
  InteractionRoutine(ControllerNeeds* needs, QObject* parent);

 public slots:
  virtual void onNetworkMessage(const NetworkMessage& message);
  virtual void onEngineEvent(const EngineEvent& event);
  virtual void onModelEvent(const ModelEvent& event);

 protected:
  ControllerNeeds* needs() const { return m_needs; }
  Model* model() const;
  Network* network() const;
  Engine* engine() const;

 private:
  ControllerNeeds* m_needs;
};

}  // namespace controller_impl
