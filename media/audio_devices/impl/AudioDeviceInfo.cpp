/*
 * Supplies the two pseudo devices, their reserved ids, and the comparison and text form of a
 * device. Both pseudo devices share one translated label and differ in id and direction.
 */
#include "media/audio_devices/AudioDeviceInfo.h"

#include "core/internationalization/Tr.h"
#include "media/audio_devices/impl/Msg.h"

namespace audio_devices_impl::Msg {

// Spanish, French, Hungarian, Romanian, Ukrainian and Chinese show the English name.
const QString& defaultDeviceName() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Standard",
                                            .en = "Default",
                                            .ru = "По умолчанию",
                                            .tr = "Varsayılan"});
  return tr.text();
}

}  // namespace audio_devices_impl::Msg

const QString AudioDeviceInfo::kDefaultInputDeviceId = QStringLiteral("DefaultInputDevice");
const QString AudioDeviceInfo::kDefaultOutputDeviceId = QStringLiteral("DefaultOutputDevice");

// The three-argument arg() substitutes in a single pass, so a device name that itself contains
// "%1" is printed unchanged. Any type other than Input prints as Output.
QString AudioDeviceInfo::toString() const {
  return QStringLiteral("AudioDevice[m_id=%1, m_name=%2, m_type=%3]")
      .arg(m_id, m_name, m_type == Input ? QStringLiteral("Input") : QStringLiteral("Output"));
}

// The label counts too: the same id under a renamed device compares unequal.
bool AudioDeviceInfo::operator==(const AudioDeviceInfo& other) const {
  return m_id == other.m_id && m_name == other.m_name && m_type == other.m_type;
}

const AudioDeviceInfo& AudioDeviceInfo::defaultInputDevice() {
  static const AudioDeviceInfo device(kDefaultInputDeviceId, audio_devices_impl::Msg::defaultDeviceName(), Input);
  return device;
}

const AudioDeviceInfo& AudioDeviceInfo::defaultOutputDevice() {
  static const AudioDeviceInfo device(kDefaultOutputDeviceId, audio_devices_impl::Msg::defaultDeviceName(), Output);
  return device;
}

// Direction is not checked, so the output pseudo id also passes when an input device is being
// looked up.
bool AudioDeviceInfo::isDefaultDevice(const QString& id) {
  return id == kDefaultInputDeviceId || id == kDefaultOutputDeviceId;
}
