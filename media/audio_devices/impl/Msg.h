#pragma once
// The audio devices' texts in the current display language.
class QString;

namespace audio_devices_impl::Msg {

// The name of the two pseudo devices that stand for the system's defaults.
const QString& defaultDeviceName();

}  // namespace audio_devices_impl::Msg
