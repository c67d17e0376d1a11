#pragma once
// What a controller asks of its host, answered as the tests and benches build a profile: the model
// and the network they made (null for a routine that sends nothing), and session settings that a
// test may change.
#include "controller/ControllerNeeds.h"
#include "model_types/UserSessionSettings.h"

class TestControllerNeeds : public ControllerNeeds {
 public:
  TestControllerNeeds(Model* model, Network* network) : ControllerNeeds(nullptr), m_model(model), m_network(network) {}

  Model* model() const override { return m_model; }
  Network* network() const override { return m_network; }
  UserSessionSettings userSessionSettings() const override { return settings; }

  void changeSettings(const UserSessionSettings& newSettings) {
    settings = newSettings;
    emit userSessionSettingsChanged();
  }

  UserSessionSettings settings{true, false, false};

 private:
  Model* m_model;
  Network* m_network;
};
