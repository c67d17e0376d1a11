/*
 * Compares the type of a changed property with the stored one and signals on a match. The signal
 * carries no value, so receivers have to fetch the new one themselves.
 */
#include "engine/entity_watchers/ServerPropertyWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

ServerPropertyWatcher::ServerPropertyWatcher(const ServerPropertyType& serverPropertyType, Engine* engine,
                                             QObject* parent)
    : QObject(parent), m_serverPropertyType(serverPropertyType) {
  connect(engine, &Engine::engineEvent, this, &ServerPropertyWatcher::onEngineEvent);
}

void ServerPropertyWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  // This check must come before the cast, which is valid for this one event type.
  if (engineEvent.type() != EngineEventType::ServerPropertyChanged)
    return;
  const auto& event = static_cast<const ServerPropertyChangedEngineEvent&>(engineEvent);
  if (event.serverProperty().type() == m_serverPropertyType)
    emit serverPropertyChanged();
}

#include "engine/entity_watchers/moc_ServerPropertyWatcher.cpp"
