#pragma once
// One capture or playback stream on one device. The device is prepared by open() and runs between
// start() and stop(); the back end calls the data callbacks on an audio thread of its own, never
// on the thread that owns the stream.
#include <QString>

#include <functional>

#include "platform/audio/PlatformAudioDevice.h"
#include "platform/audio/PlatformAudioFormat.h"

class PlatformAudioStream {
 public:
  // Captured bytes in the stream's format; sizes need not be whole frames of any length.
  using CaptureCallback = std::function<void(const char* data, int size)>;
  // Fills at most size bytes and returns how many it filled; the back end plays only those.
  using RenderCallback = std::function<int(char* data, int size)>;
  // The running stream broke down (device removed, I/O failure) and has stopped. Called once per
  // failure, on the audio thread or on the back end's notification thread.
  using ErrorCallback = std::function<void(const QString& description)>;

  virtual ~PlatformAudioStream() = default;

  virtual PlatformAudioDirection direction() const = 0;
  virtual QString deviceId() const = 0;

  // wanted itself when the device takes it, else the device's nearest format of a sample type
  // above, else an invalid format.
  virtual PlatformAudioFormat supportedFormat(const PlatformAudioFormat& wanted) const = 0;
  // How many frames the stream should exchange per callback; the device may not follow it.
  virtual void setPeriodFrames(int frames) = 0;
  // Set before open(); the callback of the other direction is never called.
  virtual void setCaptureCallback(CaptureCallback callback) = 0;
  virtual void setRenderCallback(RenderCallback callback) = 0;
  virtual void setErrorCallback(ErrorCallback callback) = 0;

  // Fixes the format and prepares the device. False with a description when the device refuses.
  virtual bool open(const PlatformAudioFormat& format, QString* error) = 0;
  // The format given to a successful open(); invalid before.
  virtual PlatformAudioFormat format() const = 0;
  // False with a description when the device cannot start; the stream is then not running.
  virtual bool start(QString* error) = 0;
  // Returns after a callback in progress has returned; no callback comes after it.
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};
