/*
 * Loads the icons of the options pages from the embedded resources on the first call of global().
 */
#include "views/options_dialog/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(options_dialog);

namespace options_dialog_impl {

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  // Comes before the loads, because Qt finds a path starting with :/ only after its resource data
  // is registered.
  ensure_options_dialog_resources();
  const QString prefix = QStringLiteral(":/options_dialog/");
  audioDevicesIcon.load(prefix + QStringLiteral("audio-devices.svg"));
  fontsAndUiScaleIcon.load(prefix + QStringLiteral("fonts-and-ui-scale.svg"));
  myPresenceStatusIcon.load(prefix + QStringLiteral("my-presence-status.svg"));
  networkProxyIcon.load(prefix + QStringLiteral("network-proxy-icon.svg"));
}

}  // namespace options_dialog_impl
