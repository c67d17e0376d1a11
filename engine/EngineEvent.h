#pragma once
// One change of a profile's local data, announced by the entity engine that made it. Events are
// built on the stack and live only during their emission: a receiver that keeps data copies it.
#include <QString>

#include "engine/EngineEventType.h"

class EngineEvent {
 public:
  explicit EngineEvent(EngineEventType type) : m_type(type) {}
  virtual ~EngineEvent();

  EngineEventType type() const { return m_type; }
  // The type's name and "[]"; the classes with a payload worth showing say more.
  virtual QString toString() const;

 private:
  EngineEventType m_type;
};
