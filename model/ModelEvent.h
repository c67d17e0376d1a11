#pragma once
// One change of a profile's runtime state. Events are built on the emitter's stack and live only
// during their emission: a receiver that needs data later copies it out.
#include <QMetaType>
#include <QString>

#include "model/ModelEventType.h"

class ModelEvent {
 public:
  explicit ModelEvent(ModelEventType type) : m_type(type) {}
  ModelEvent(const ModelEvent&) = default;
  ModelEvent& operator=(const ModelEvent&) = default;
  // Not virtual on purpose: events are stack values, never deleted through a base pointer, and a
  // copy made by the meta-type system is a plain base event with the type alone.
  ~ModelEvent() = default;

  ModelEventType type() const { return m_type; }
  // The type's name followed by "[..]"; classes with fields worth showing say more.
  virtual QString toString() const;

 private:
  ModelEventType m_type;
};

Q_DECLARE_METATYPE(ModelEvent)
