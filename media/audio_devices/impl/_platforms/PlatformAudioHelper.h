#pragma once
// What the capture and playback objects need of the platform's device model: the device
// enumeration into AudioDeviceInfo records with the rules for which devices are offered and how
// they are labelled, the default devices, and the mapping of a device id to a device of the
// system with the fallback of an unknown id to the default device.
#include <QString>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "platform/audio/PlatformAudioDevice.h"

class PlatformAudioBackend;

namespace audio_devices_impl {

class PlatformAudioHelper {
 public:
  PlatformAudioHelper() = delete;

  // Inputs first, then outputs, each in the system's order; devices without an id or a label are
  // left out.
  static AudioDeviceInfoList allAvailableAudioDevices(PlatformAudioBackend& backend);
  // The label shown to the user: the system's description, trimmed.
  static QString deviceLabel(const PlatformAudioDevice& device);
  // The system's id of the device with that id; the default device of the direction for an empty
  // id, "default" or an id the system does not know (empty when there is no default either).
  static QString audioDeviceIdByUId(PlatformAudioBackend& backend, bool input, const QString& uid);
  // False, logged, when the system has no default device of the direction.
  static bool defaultDevice(PlatformAudioBackend& backend, QString* id, bool input);
  static QString defaultInputAudioDeviceId(PlatformAudioBackend& backend);
  static QString defaultOutputAudioDeviceId(PlatformAudioBackend& backend);
  // An AudioDeviceInfo id (pseudo or real) to the system's id, as above.
  static QString resolveDeviceId(PlatformAudioBackend& backend, bool input, const QString& deviceInfoId);
  // "Can't ...: " followed by the platform's description, at warning level.
  static void logFailure(const QString& text, const QString& description);
};

}  // namespace audio_devices_impl
