#include "media/audio_devices/AudioDeviceInfo.h"

#include "core/internationalization/Tr.h"

namespace {

Tr defaultDeviceName() {
  return Tr({.de = "Standard",
             .en = "Default",
             .es = "Predeterminado",
             .fr = "Par défaut",
             .hu = "Alapértelmezett",
             .ro = "Implicit",
             .ru = "По умолчанию",
             .tr = "Varsayılan",
             .uk = "За замовчуванням",
             .zh = "默认"});
}

}  // namespace

const QString AudioDeviceInfo::kDefaultInputDeviceId = QStringLiteral("DefaultInputDevice");
const QString AudioDeviceInfo::kDefaultOutputDeviceId = QStringLiteral("DefaultOutputDevice");

QString AudioDeviceInfo::toString() const {
  return QStringLiteral("AudioDevice[m_id=%1, m_name=%2, m_type=%3]")
      .arg(m_id, m_name, m_type == Input ? QStringLiteral("Input") : QStringLiteral("Output"));
}

bool AudioDeviceInfo::operator==(const AudioDeviceInfo& other) const {
  return m_id == other.m_id && m_name == other.m_name && m_type == other.m_type;
}

const AudioDeviceInfo& AudioDeviceInfo::defaultInputDevice() {
  static const AudioDeviceInfo device(kDefaultInputDeviceId, defaultDeviceName().text(), Input);
  return device;
}

const AudioDeviceInfo& AudioDeviceInfo::defaultOutputDevice() {
  static const AudioDeviceInfo device(kDefaultOutputDeviceId, defaultDeviceName().text(), Output);
  return device;
}

bool AudioDeviceInfo::isDefaultDevice(const QString& id) {
  return id == kDefaultInputDeviceId || id == kDefaultOutputDeviceId;
}
