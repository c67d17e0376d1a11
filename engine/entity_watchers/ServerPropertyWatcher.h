/*
 * Listens to the engine's event stream and emits a signal without arguments whenever a changed
 * server property is of the watched type.
 */
#pragma once
// Follows one kind of server property.
#include <QObject>

#include "model_types/ServerPropertyType.h"

class Engine;
class EngineEvent;

class ServerPropertyWatcher : public QObject {
  Q_OBJECT

 public:
  ServerPropertyWatcher(const ServerPropertyType& serverPropertyType, Engine* engine, QObject* parent);

 signals:
  void serverPropertyChanged();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  ServerPropertyType m_serverPropertyType;
};
