/*
 * Derives the session's echo switches from the application-wide diagnostics settings, both on
 * request and when the configuration changes, and signals only a real difference.
 */
#include "app/main_widget/impl/ControllerNeedsImpl.h"

#include "config/ApplicationConfig.h"
#include "config/ConfigUpdatedEvent.h"
#include "model_types/UserSessionSettings.h"
#include "view_util/DiagnosticsConfig.h"

namespace main_widget_impl {

ControllerNeedsImpl::ControllerNeedsImpl(Model* model, Network* network, QObject* parent)
    : ControllerNeeds(parent), m_model(model), m_network(network) {
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this, &ControllerNeedsImpl::onConfigUpdated);
}

UserSessionSettings ControllerNeedsImpl::userSessionSettings() const {
  return toUserSessionSettings(DiagnosticsConfig::getFrom(ApplicationConfig::global()));
}

// Reading and comparing both go through this one conversion, so a switch added here is also
// watched for changes.
UserSessionSettings ControllerNeedsImpl::toUserSessionSettings(const DiagnosticsConfig& config) {
  return UserSessionSettings(config.isVoiceEchoEnabled(), config.isScreenSharingEchoEnabled(),
                             config.isVideoEchoEnabled());
}

void ControllerNeedsImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  // Compares the converted settings, not the whole section, so a change of another diagnostics
  // setting does not emit the signal.
  if (toUserSessionSettings(DiagnosticsConfig::getFrom(event.oldConfigSections())) !=
      toUserSessionSettings(DiagnosticsConfig::getFrom(event.newConfigSections()))) {
    emit userSessionSettingsChanged();
  }
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_ControllerNeedsImpl.cpp"
