/*
 * Builds the concrete engine, sparing callers the EngineImpl.h include.
 */
#include "engine/Engine.h"
#include "engine/impl/EngineImpl.h"

Engine* Engine::createImpl(Storage* storage, QObject* parent) { return new engine_impl::EngineImpl(storage, parent); }
