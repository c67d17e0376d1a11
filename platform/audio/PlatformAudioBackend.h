#pragma once
// The system's audio devices as the audio devices module needs them: device lists per direction,
// the default devices, streams on a device, change notifications and sound effects.
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "platform/audio/PlatformAudioDevice.h"

class PlatformAudioStream;
class PlatformSoundEffect;
class QObject;

class PlatformAudioBackend {
 public:
  using DeviceListener = std::function<void(PlatformAudioDeviceChange change)>;

  virtual ~PlatformAudioBackend() = default;

  // In the system's order.
  virtual QList<PlatformAudioDevice> devices(PlatformAudioDirection direction) = 0;
  // Empty when the system has no default device in that direction.
  virtual QString defaultDeviceId(PlatformAudioDirection direction) = 0;

  // A stream on a listed device; null with a description when there is no such device.
  virtual std::unique_ptr<PlatformAudioStream> createStream(PlatformAudioDirection direction,
                                                            const QString& deviceId, QString* error) = 0;

  // The listener runs on the back end's notification thread; the returned id removes it.
  virtual int addDeviceListener(DeviceListener listener) = 0;
  // Returns after a call of that listener in progress has returned.
  virtual void removeDeviceListener(int listenerId) = 0;

  // An effect on the first output whose description is exactly deviceDescription, else on the
  // default output.
  virtual PlatformSoundEffect* createSoundEffect(const QString& deviceDescription, QObject* parent) = 0;
};
