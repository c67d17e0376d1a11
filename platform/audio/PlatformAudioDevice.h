#pragma once
// One audio endpoint as the system lists it. Inputs and outputs are separate endpoints even where
// they belong to one card (some systems give both the same id), so a device is named by its
// direction and its id together.
#include <QString>

enum class PlatformAudioDirection { Input, Output };

struct PlatformAudioDevice {
  // Stable while the device is present; never empty for a listed device.
  QString id;
  // The system's label, as the user knows the device.
  QString description;
  PlatformAudioDirection direction = PlatformAudioDirection::Input;

  friend bool operator==(const PlatformAudioDevice&, const PlatformAudioDevice&) = default;
};

enum class PlatformAudioDeviceChange { DeviceListChanged, DefaultInputChanged, DefaultOutputChanged };
