#pragma once
// Applies the stored logger settings at start and whenever they change; stores quiet defaults
// when nothing readable is stored.
#include <QObject>

class ConfigUpdatedEvent;

class DiagnosticsConfigurator : public QObject {
  Q_OBJECT

 public:
  explicit DiagnosticsConfigurator(QObject* parent);

  void configure();

 public slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);
};
