/*
 * Subscribes each routine to the three event sources and supplies empty handlers, so a subclass
 * overrides only those it needs.
 */
#include "controller/impl/InteractionRoutine.h"

#include "controller/ControllerNeeds.h"
#include "engine/Engine.h"
#include "model/Model.h"
#include "network/Network.h"

namespace controller_impl {

InteractionRoutine::InteractionRoutine(ControllerNeeds* needs, QObject* parent) : QObject(parent), m_needs(needs) {
  // The slots are virtual, so these connections reach the subclass's override; a subclass that
  // connected the same signal again would handle each event twice.
  connect(network(), &Network::networkMessage, this, &InteractionRoutine::onNetworkMessage);
  connect(engine(), &Engine::engineEvent, this, &InteractionRoutine::onEngineEvent);
  connect(model(), &Model::modelEvent, this, &InteractionRoutine::onModelEvent);
}

void InteractionRoutine::onNetworkMessage(const NetworkMessage&) {}

void InteractionRoutine::onEngineEvent(const EngineEvent&) {}

void InteractionRoutine::onModelEvent(const ModelEvent&) {}

Model* InteractionRoutine::model() const { return m_needs->model(); }

Network* InteractionRoutine::network() const { return m_needs->network(); }

// Reached through the model, so needs must already provide one during construction.
Engine* InteractionRoutine::engine() const { return m_needs->model()->engine(); }

}  // namespace controller_impl

#include "controller/impl/moc_InteractionRoutine.cpp"
