#pragma once
// What a profile's controller reads from the application: the model, the network and the echo
// switches of the user's session, announcing when the user changes those.
#include "controller/ControllerNeeds.h"

class ConfigUpdatedEvent;
class DiagnosticsConfig;

namespace main_widget_impl {

class ControllerNeedsImpl : public ControllerNeeds {
  Q_OBJECT

 public:
  ControllerNeedsImpl(Model* model, Network* network, QObject* parent);

  Model* model() const override { return m_model; }
  Network* network() const override { return m_network; }
  UserSessionSettings userSessionSettings() const override;

  static UserSessionSettings toUserSessionSettings(const DiagnosticsConfig& config);

 private:
  void onConfigUpdated(const ConfigUpdatedEvent& event);

  Model* m_model;
  Network* m_network;
};

}  // namespace main_widget_impl
