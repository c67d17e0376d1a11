#include "views/options_dialog/impl/Resources.h"

#include <QtGlobal>

// Outside every namespace: the resource's init function is declared where the macro stands.
void options_dialog_impl_INIT_RESOURCE() { Q_INIT_RESOURCE(options_dialog); }

namespace options_dialog_impl {

namespace {
const bool g_optionsDialogResourcesRegistered = [] {
  options_dialog_impl_INIT_RESOURCE();
  return true;
}();
}  // namespace

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  Q_UNUSED(g_optionsDialogResourcesRegistered);
  options_dialog_impl_INIT_RESOURCE();
  const QString prefix = QStringLiteral(":/options_dialog/");
  audioDevicesIcon.load(prefix + QStringLiteral("audio-devices.svg"));
  fontsAndUiScaleIcon.load(prefix + QStringLiteral("fonts-and-ui-scale.svg"));
  myPresenceStatusIcon.load(prefix + QStringLiteral("my-presence-status.svg"));
  networkProxyIcon.load(prefix + QStringLiteral("network-proxy-icon.svg"));
}

}  // namespace options_dialog_impl
