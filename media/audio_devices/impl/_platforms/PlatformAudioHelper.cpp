#include "media/audio_devices/impl/_platforms/PlatformAudioHelper.h"

#include <QDebug>

#include "platform/audio/PlatformAudioBackend.h"

namespace audio_devices_impl {

AudioDeviceInfoList PlatformAudioHelper::allAvailableAudioDevices(PlatformAudioBackend& backend) {
  AudioDeviceInfoList result;
  for (const PlatformAudioDirection direction : {PlatformAudioDirection::Input, PlatformAudioDirection::Output}) {
    const AudioDeviceInfo::Type type =
        direction == PlatformAudioDirection::Input ? AudioDeviceInfo::Input : AudioDeviceInfo::Output;
    for (const PlatformAudioDevice& device : backend.devices(direction)) {
      const QString label = deviceLabel(device);
      if (device.id.isEmpty()) {
        qDebug() << "Device unique id is empty.";
        continue;
      }
      if (label.isEmpty()) {
        qDebug() << "Device name is empty.";
        continue;
      }
      result.append(AudioDeviceInfo(device.id, label, type));
    }
  }
  return result;
}

QString PlatformAudioHelper::deviceLabel(const PlatformAudioDevice& device) { return device.description.trimmed(); }

QString PlatformAudioHelper::audioDeviceIdByUId(PlatformAudioBackend& backend, bool input, const QString& uid) {
  QString id;
  if (uid.isEmpty() || uid == QLatin1String("default")) {
    defaultDevice(backend, &id, input);
    return id;
  }
  const PlatformAudioDirection direction = input ? PlatformAudioDirection::Input : PlatformAudioDirection::Output;
  for (const PlatformAudioDevice& device : backend.devices(direction)) {
    if (device.id == uid) return device.id;
  }
  qDebug().noquote() << "Device with unique id  " + uid + "no found. Selcet default audio device.";
  defaultDevice(backend, &id, input);
  return id;
}

bool PlatformAudioHelper::defaultDevice(PlatformAudioBackend& backend, QString* id, bool input) {
  *id = backend.defaultDeviceId(input ? PlatformAudioDirection::Input : PlatformAudioDirection::Output);
  if (id->isEmpty()) {
    qCritical() << "Error getting default AudioDeviceInfo.";
    return false;
  }
  return true;
}

QString PlatformAudioHelper::defaultInputAudioDeviceId(PlatformAudioBackend& backend) {
  QString id;
  defaultDevice(backend, &id, true);
  return id;
}

QString PlatformAudioHelper::defaultOutputAudioDeviceId(PlatformAudioBackend& backend) {
  QString id;
  defaultDevice(backend, &id, false);
  return id;
}

QString PlatformAudioHelper::resolveDeviceId(PlatformAudioBackend& backend, bool input, const QString& deviceInfoId) {
  if (AudioDeviceInfo::isDefaultDevice(deviceInfoId)) {
    return input ? defaultInputAudioDeviceId(backend) : defaultOutputAudioDeviceId(backend);
  }
  return audioDeviceIdByUId(backend, input, deviceInfoId);
}

void PlatformAudioHelper::logFailure(const QString& text, const QString& description) {
  qWarning().noquote() << text + description;
}

}  // namespace audio_devices_impl
