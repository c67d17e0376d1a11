/*
 * Simulates audio devices in memory, with a clock that moves only when advance() is called. The
 * back end, its streams and its sound effects share one VirtualAudioState, guarded by a recursive
 * mutex; they hold it by shared pointer, so streams and effects may outlive the back end.
 * advance() runs the stream callbacks on the calling thread: inputs are given data from a
 * generator or stored samples, and what outputs and sounds play is appended to recordings. Changes
 * to streams, devices and listeners raise a counter on which waitUntil() sleeps.
 */
#include "platform/audio/VirtualAudioBackend.h"

#include <QMap>
#include <QMetaObject>
#include <QDeadlineTimer>
#include <QRecursiveMutex>
#include <QWaitCondition>
#include <QSoundEffect>
#include <QUrl>

#include <cmath>
#include <cstring>

#include "platform/audio/PlatformAudioStream.h"
#include "platform/audio/PlatformSoundEffect.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/impl/AudioTexts.h"

namespace platform_audio_impl {

namespace {


// Rounds down: 1000 microseconds at 44100 Hz are 44 frames. Callers convert the total time since
// the start, not single steps, so the lost fractions don't add up.
qint64 framesFor(qint64 micros, int sampleRate) { return micros * sampleRate / 1000000; }

}  // namespace

// Shared by the state and the streams on it, so a stream can still read the device after it has
// left the list.
struct VirtualDevice {
  PlatformAudioDirection direction = PlatformAudioDirection::Input;
  QString id;
  QString description;
  bool present = true;
  // Empty means that any valid format is taken; otherwise the first entry is the one offered in
  // place of an unsupported format.
  QList<PlatformAudioFormat> formats;
  // While not empty, open() fails with this text; startFailure does the same for start().
  QString openFailure;
  QString startFailure;
  // 0 leaves the period to the stream's hint, or to 10 ms without one.
  int periodFrames = 0;
  // Gives the value for a frame number and a channel, with 1.0 as full scale. Goes before the
  // samples below.
  VirtualAudioBackend::SignalGenerator generator;
  // One channel; microphoneData() puts the same sample into all channels of a frame.
  QList<qint16> samples;
  bool loopSamples = false;
};

class VirtualAudioStream;
class VirtualSoundEffect;

struct VirtualAudioState {
  // The direction is part of the key, so an input and an output may have the same id.
  std::shared_ptr<VirtualDevice> find(PlatformAudioDirection direction, const QString& id) const {
    for (const auto& device : devices) {
      if (device->direction == direction && device->id == id) return device;
    }
    return nullptr;
  }
  QString& defaultId(PlatformAudioDirection direction) {
    return direction == PlatformAudioDirection::Input ? defaultInput : defaultOutput;
  }
  void notify(PlatformAudioDeviceChange change) {
    // A copy, so that a listener can add or remove entries without upsetting the loop. One added
    // during the round is not called in it.
    const auto current = listeners;
    for (auto it = current.begin(); it != current.end(); ++it) {
      // A listener may remove another one from inside its call.
      if (listeners.contains(it.key())) it.value()(change);
    }
  }

  // Recursive: callbacks run under it and may call back into the back end on the same thread.
  mutable QRecursiveMutex mutex;
  QList<std::shared_ptr<VirtualDevice>> devices;
  QString defaultInput;
  QString defaultOutput;
  // Not owned. A stream enters in its constructor and leaves in its destructor, so being listed
  // means it is alive; the code relies on this after each callback.
  QList<VirtualAudioStream*> streams;
  // Holds just the sounds being played: play() adds one, and its end or its destructor removes it.
  QList<VirtualSoundEffect*> effects;
  QList<std::shared_ptr<VirtualAudioBackend::Recording>> recordings;
  QMap<int, PlatformAudioBackend::DeviceListener> listeners;
  int nextListenerId = 1;
  // Counts every change of streams, devices, listeners and sound effects, for waiting on them
  // (a wait condition takes no recursive mutex). Taken after the state's mutex, never before.
  mutable QMutex changeMutex;
  QWaitCondition changed;
  quint64 changes = 0;

  // Counting under changeMutex means that a waiter which compares the count under the same mutex
  // can't miss the wake-up.
  void bump() {
    QMutexLocker lock(&changeMutex);
    ++changes;
    changed.wakeAll();
  }
  // Run by devices() once it has collected its list.
  std::function<void()> listingHook;
};

class VirtualAudioStream : public PlatformAudioStream {
 public:
  VirtualAudioStream(std::shared_ptr<VirtualAudioState> state, std::shared_ptr<VirtualDevice> device)
      : m_state(std::move(state)), m_device(std::move(device)) {
    QMutexLocker lock(&m_state->mutex);
    m_state->streams.append(this);
    m_state->bump();
  }

  ~VirtualAudioStream() override {
    // Waits for an advance() on another thread to finish. On the same thread the recursive mutex
    // lets a callback destroy its own stream.
    QMutexLocker lock(&m_state->mutex);
    m_running = false;
    m_state->streams.removeOne(this);
    m_state->bump();
  }

  PlatformAudioDirection direction() const override { return m_device->direction; }
  QString deviceId() const override { return m_device->id; }

  PlatformAudioFormat supportedFormat(const PlatformAudioFormat& wanted) const override {
    QMutexLocker lock(&m_state->mutex);
    const auto& formats = m_device->formats;
    if (formats.isEmpty()) return wanted.isValid() ? wanted : PlatformAudioFormat();
    return formats.contains(wanted) ? wanted : formats.first();
  }

  void setPeriodFrames(int frames) override {
    QMutexLocker lock(&m_state->mutex);
    m_periodHint = frames;
  }
  void setCaptureCallback(CaptureCallback callback) override {
    QMutexLocker lock(&m_state->mutex);
    m_capture = std::move(callback);
  }
  void setRenderCallback(RenderCallback callback) override {
    QMutexLocker lock(&m_state->mutex);
    m_render = std::move(callback);
  }
  void setErrorCallback(ErrorCallback callback) override {
    QMutexLocker lock(&m_state->mutex);
    m_error = std::move(callback);
  }

  // The first obstacle found gives the error: device removed, failure set for the test, then the
  // format. supportedFormat() locks the mutex again, which the recursive type permits.
  bool open(const PlatformAudioFormat& format, QString* error) override {
    QMutexLocker lock(&m_state->mutex);
    QString failure;
    if (!m_device->present) {
      failure = kDeviceRemoved;
    } else if (!m_device->openFailure.isEmpty()) {
      failure = m_device->openFailure;
    } else if (!format.isValid() || supportedFormat(format) != format) {
      failure = QStringLiteral("The device does not take %1.").arg(format.toString());
    }
    if (!failure.isEmpty()) {
      if (error) *error = failure;
      return false;
    }
    m_format = format;
    return true;
  }

  PlatformAudioFormat format() const override {
    QMutexLocker lock(&m_state->mutex);
    return m_format;
  }

  bool start(QString* error) override {
    QMutexLocker lock(&m_state->mutex);
    QString failure;
    if (!m_format.isValid()) {
      failure = QStringLiteral("The stream is not open.");
    } else if (!m_device->present) {
      failure = kDeviceRemoved;
    } else if (!m_device->startFailure.isEmpty()) {
      failure = m_device->startFailure;
    }
    if (!failure.isEmpty()) {
      if (error) *error = failure;
      return false;
    }
    // Starting a running stream succeeds but leaves its clock alone, so no audio is repeated or
    // skipped.
    if (!m_running) {
      m_running = true;
      // Counts time anew, so that time before a stop doesn't come due now. m_microphoneFrame is
      // left as it is, and the microphone signal goes on where it stopped.
      m_elapsedMicros = 0;
      m_framesDone = 0;
      m_state->bump();
    }
    return true;
  }

  void stop() override {
    QMutexLocker lock(&m_state->mutex);
    // Without a real change there is no bump, so waiters are not woken for nothing.
    if (!m_running) return;
    m_running = false;
    m_state->bump();
  }

  bool isRunning() const override {
    QMutexLocker lock(&m_state->mutex);
    return m_running;
  }

  // Called with the state's mutex held. The stream may be destroyed by its own callbacks, so the
  // state's stream list is consulted after every one of them.
  static void advance(const std::shared_ptr<VirtualAudioState>& state, VirtualAudioStream* stream, qint64 micros) {
    if (!stream->m_running) return;
    stream->m_elapsedMicros += micros;
    // The list is asked first, because m_running may be read only if the stream still exists. A
    // callback that stops the stream ends the loop as well.
    while (state->streams.contains(stream) && stream->m_running) {
      const int period = stream->periodFrames();
      // Hands out whole periods and keeps the rest for later. With 480 frames a period at 48000
      // Hz, 25 ms make 1200 frames due: two periods go out and 240 frames remain; another 5 ms
      // bring the remainder to 480, which is the third.
      const qint64 due = framesFor(stream->m_elapsedMicros, stream->m_format.sampleRate) - stream->m_framesDone;
      if (due < period) break;
      // Counted before the exchange, since the stream may be gone afterwards, or restarted by its
      // callback with the count back at 0.
      stream->m_framesDone += period;
      exchange(state, stream, period);
    }
  }

  // Called with the state's mutex held. A stream that is not running gets no error now and learns
  // of the removal at its next open() or start().
  void deviceRemoved() {
    if (!m_running) return;
    m_running = false;
    m_state->bump();
    // A copy, because the callback may destroy the stream together with m_error. m_running is
    // already false when it is called.
    const ErrorCallback error = m_error;
    if (error) error(kDeviceRemoved);
  }

  // The next period played then begins a new recording.
  void dropRecording() { m_recording.reset(); }

 private:
  // The device's setting goes before the stream's hint, and without either it is 10 ms, 441 frames
  // at 44100 Hz. The result is at least 1, without which the loop in advance() would not end.
  int periodFrames() const {
    if (m_device->periodFrames > 0) return m_device->periodFrames;
    if (m_periodHint > 0) return m_periodHint;
    return qMax(1, m_format.sampleRate / 100);
  }

  // The callbacks may destroy the stream, so nothing of it is touched after them unless the
  // state still lists it.
  static void exchange(const std::shared_ptr<VirtualAudioState>& state, VirtualAudioStream* stream, int frames) {
    const int size = frames * stream->m_format.bytesPerFrame();
    if (stream->m_device->direction == PlatformAudioDirection::Input) {
      const QByteArray data = stream->microphoneData(frames);
      // A copy: the callback may destroy the stream and with it the stream's own copy.
      const CaptureCallback capture = stream->m_capture;
      if (capture) capture(data.constData(), int(data.size()));
      return;
    }
    QByteArray buffer(size, '\0');
    const RenderCallback render = stream->m_render;
    int filled = render ? render(buffer.data(), size) : 0;
    // Has to come before the recording is touched, because the render callback may have destroyed
    // the stream.
    if (!state->streams.contains(stream)) return;
    // A negative answer counts as nothing, and one above the size as a full buffer.
    filled = qBound(0, filled, size);
    // Created with the first period played, so a stream that never gets that far leaves no
    // recording. It lasts across stop() and start().
    if (!stream->m_recording) {
      stream->m_recording = std::make_shared<VirtualAudioBackend::Recording>();
      stream->m_recording->deviceId = stream->m_device->id;
      stream->m_recording->source = QStringLiteral("stream");
      stream->m_recording->format = stream->m_format;
      state->recordings.append(stream->m_recording);
    }
    // Short data is recorded as it came, without padding: 1000 bytes for a request of 1920 add
    // 1000 bytes and one short callback. A missing render callback counts as short too.
    stream->m_recording->data.append(buffer.constData(), filled);
    if (filled < size) ++stream->m_recording->shortCallbacks;
  }

  // Builds interleaved frames in the stream's format. m_microphoneFrame runs on from call to call,
  // so the signal has no seam between periods.
  QByteArray microphoneData(int frames) {
    QByteArray data(frames * m_format.bytesPerFrame(), '\0');
    const bool isFloat = m_format.sampleType == PlatformAudioFormat::SampleType::Float32;
    char* out = data.data();
    for (int f = 0; f < frames; ++f, ++m_microphoneFrame) {
      for (int c = 0; c < m_format.channelCount; ++c) {
        double value = 0;
        if (m_device->generator) {
          value = m_device->generator(m_microphoneFrame, c);
        } else if (!m_device->samples.isEmpty()) {
          const qint64 count = m_device->samples.size();
          // Past the end there is silence unless the samples loop: with 3 samples looped, frame 7
          // takes the one at index 1.
          if (m_device->loopSamples || m_microphoneFrame < count) {
            value = m_device->samples.at(m_microphoneFrame % count) / 32768.0;
          }
        }
        if (isFloat) {
          const float sample = float(value);
          std::memcpy(out, &sample, sizeof sample);
          out += sizeof sample;
        } else {
          // The same factor as in the division above, so 16-bit samples come through unchanged:
          // 16384 becomes 0.5 and 16384 again. A full 1.0 would be 32768 and is held at 32767.
          const qint16 sample = qint16(qBound(-32768L, std::lround(value * 32768.0), 32767L));
          std::memcpy(out, &sample, sizeof sample);
          out += sizeof sample;
        }
      }
    }
    return data;
  }

  std::shared_ptr<VirtualAudioState> m_state;
  std::shared_ptr<VirtualDevice> m_device;
  CaptureCallback m_capture;
  RenderCallback m_render;
  ErrorCallback m_error;
  int m_periodHint = 0;
  PlatformAudioFormat m_format;
  bool m_running = false;
  qint64 m_elapsedMicros = 0;
  qint64 m_framesDone = 0;
  qint64 m_microphoneFrame = 0;
  // Shared with the state's list, so appending here shows up in recordings().
  std::shared_ptr<VirtualAudioBackend::Recording> m_recording;
};

// Plays a WAV file into a recording of its own, in step with the back end's clock. Setters store
// values; the file is read by play().
class VirtualSoundEffect : public PlatformSoundEffect {
 public:
  VirtualSoundEffect(std::shared_ptr<VirtualAudioState> state, const QString& deviceId, QObject* parent)
      : PlatformSoundEffect(parent), m_state(std::move(state)), m_deviceId(deviceId) {}

  ~VirtualSoundEffect() override {
    QMutexLocker lock(&m_state->mutex);
    // Keeps advance() from reaching a destroyed effect. If it is not playing, nothing is found and
    // nothing happens.
    m_state->effects.removeOne(this);
  }

  void setSource(const QUrl& source) override {
    QMutexLocker lock(&m_state->mutex);
    m_source = source;
  }
  void setLoopCount(int loopCount) override {
    QMutexLocker lock(&m_state->mutex);
    m_loopCount = loopCount;
  }
  void setVolume(float volume) override {
    QMutexLocker lock(&m_state->mutex);
    m_volume = qBound(0.0f, volume, 1.0f);
  }
  bool isPlaying() const override {
    QMutexLocker lock(&m_state->mutex);
    return m_playing;
  }

  // Reads the file each time and starts from the first frame with a new recording, also when the
  // sound is already playing. On failure no recording is made.
  void play() override {
    QString error;
    QMutexLocker lock(&m_state->mutex);
    const bool loaded = load(&error);
    lock.unlock();
    if (!loaded) {
      // Loading is asynchronous on a real system; the failure comes from the event loop too.
      QMetaObject::invokeMethod(this, [this, error] { emit loadFailed(error); }, Qt::QueuedConnection);
      return;
    }
    {
      QMutexLocker lock(&m_state->mutex);
      m_framesDone = 0;
      m_elapsedMicros = 0;
      m_recording = std::make_shared<VirtualAudioBackend::Recording>();
      m_recording->deviceId = m_deviceId;
      m_recording->source = m_source.toString();
      m_recording->format = m_sound.format;
      m_state->recordings.append(m_recording);
      // A second entry would advance the sound twice in each step, so a sound played again while
      // running is not added once more.
      if (!m_state->effects.contains(this)) m_state->effects.append(this);
      m_playing = true;
      m_state->bump();
    }
    // Emitted after the block has released the mutex, so other threads can use the back end while
    // slots run.
    emit playingChanged();
  }

  // Called with the state's mutex held.
  static void advance(const std::shared_ptr<VirtualAudioState>& state, VirtualSoundEffect* effect, qint64 micros) {
    if (!effect->m_playing) return;
    effect->m_elapsedMicros += micros;
    const PlatformAudioFormat& format = effect->m_sound.format;
    const qint64 soundFrames = effect->m_sound.data.size() / format.bytesPerFrame();
    const bool infinite = effect->m_loopCount == QSoundEffect::Infinite;
    // A loop count below 1 plays the sound once. For an infinite loop this total is not used.
    const qint64 totalFrames = soundFrames * qMax(1, effect->m_loopCount);
    qint64 due = framesFor(effect->m_elapsedMicros, format.sampleRate) - effect->m_framesDone;
    // Cuts the step at the end of the last loop: 4800 frames played twice make 9600, so of the
    // 12000 frames in 250 ms at 48000 Hz only 9600 are written.
    if (!infinite) due = qMin(due, totalFrames - effect->m_framesDone);
    // The test of soundFrames guards the modulo below against an empty sound, which, unless it
    // loops forever, ends at its first step.
    for (qint64 i = 0; i < due && soundFrames > 0; ++i, ++effect->m_framesDone) {
      effect->appendFrame((effect->m_framesDone % soundFrames) * format.bytesPerFrame());
    }
    if (!infinite && effect->m_framesDone >= totalFrames) {
      // All state is settled before the signal, because a slot may call play() again or delete the
      // effect. Nothing touches the effect after it.
      effect->m_playing = false;
      state->effects.removeOne(effect);
      state->bump();
      emit effect->playingChanged();
    }
  }

 private:
  // The device id is empty when createSoundEffect() found neither a matching output nor a default
  // one.
  bool load(QString* error) {
    if (m_deviceId.isEmpty()) {
      *error = QStringLiteral("There is no output device.");
      return false;
    }
    QString path;
    if (m_source.scheme() == QLatin1String("qrc")) {
      // Turns qrc:/sounds/a.wav into :/sounds/a.wav, the form in which Qt opens resources as
      // files.
      path = QLatin1Char(':') + m_source.path();
    } else if (m_source.isLocalFile()) {
      path = m_source.toLocalFile();
    } else {
      *error = QStringLiteral("Unsupported sound URL %1.").arg(m_source.toString());
      return false;
    }
    return WavFile::read(path, &m_sound, error);
  }

  // Copies one frame from a byte offset into the recording, scaled by the volume. memcpy is used
  // because the samples in a byte array need not be aligned for their type.
  void appendFrame(qint64 offset) {
    const PlatformAudioFormat& format = m_sound.format;
    const char* in = m_sound.data.constData() + offset;
    for (int c = 0; c < format.channelCount; ++c) {
      if (format.sampleType == PlatformAudioFormat::SampleType::Float32) {
        float sample;
        std::memcpy(&sample, in + c * 4, 4);
        sample *= m_volume;
        m_recording->data.append(reinterpret_cast<const char*>(&sample), 4);
      } else {
        qint16 sample;
        std::memcpy(&sample, in + c * 2, 2);
        // Truncates toward zero, so -5 at volume 0.5 becomes -2, not -3.
        sample = qint16(qBound(-32768.0, std::trunc(sample * double(m_volume)), 32767.0));
        m_recording->data.append(reinterpret_cast<const char*>(&sample), 2);
      }
    }
  }

  std::shared_ptr<VirtualAudioState> m_state;
  QString m_deviceId;
  QUrl m_source;
  int m_loopCount = 1;
  float m_volume = 1.0f;
  WavSound m_sound;
  bool m_playing = false;
  qint64 m_framesDone = 0;
  qint64 m_elapsedMicros = 0;
  std::shared_ptr<VirtualAudioBackend::Recording> m_recording;
};

}  // namespace platform_audio_impl

using platform_audio_impl::VirtualAudioState;
using platform_audio_impl::VirtualAudioStream;
using platform_audio_impl::VirtualDevice;
using platform_audio_impl::VirtualSoundEffect;

VirtualAudioBackend::VirtualAudioBackend() : m_state(std::make_shared<VirtualAudioState>()) {}

VirtualAudioBackend::~VirtualAudioBackend() = default;

// An id already listed for the direction is ignored, its new description included. The first
// device of a direction becomes its default, and this is set before any listener runs, so
// listeners see the final state.
void VirtualAudioBackend::addDevice(PlatformAudioDirection direction, const QString& id, const QString& description) {
  QMutexLocker lock(&m_state->mutex);
  if (m_state->find(direction, id)) return;
  auto device = std::make_shared<VirtualDevice>();
  device->direction = direction;
  device->id = id;
  device->description = description;
  m_state->devices.append(device);
  m_state->bump();
  const bool becomesDefault = m_state->defaultId(direction).isEmpty();
  if (becomesDefault) m_state->defaultId(direction) = id;
  m_state->notify(PlatformAudioDeviceChange::DeviceListChanged);
  if (becomesDefault) {
    m_state->notify(direction == PlatformAudioDirection::Input ? PlatformAudioDeviceChange::DefaultInputChanged
                                                               : PlatformAudioDeviceChange::DefaultOutputChanged);
  }
}

// Settles the list and the default first, then tells the running streams, and the listeners last.
// False means that there was no such device, and nothing is announced.
bool VirtualAudioBackend::removeDevice(PlatformAudioDirection direction, const QString& id) {
  QMutexLocker lock(&m_state->mutex);
  const auto device = m_state->find(direction, id);
  if (!device) return false;
  // Streams still hold this object, and the flag makes their later open() and start() fail. Adding
  // the same id again creates a new device, so old streams stay cut off and new ones have to be
  // created.
  device->present = false;
  m_state->devices.removeOne(device);
  m_state->bump();
  bool defaultMoved = false;
  if (m_state->defaultId(direction) == id) {
    // The next default is the earliest added device left in this direction. With none left it
    // becomes empty, which is announced as a change too.
    QString next;
    for (const auto& other : m_state->devices) {
      if (other->direction == direction) {
        next = other->id;
        break;
      }
    }
    m_state->defaultId(direction) = next;
    defaultMoved = true;
  }
  const auto streams = m_state->streams;
  for (VirtualAudioStream* stream : streams) {
    // An error callback may destroy other streams in the copied list, so membership is checked
    // before the pointer is used.
    if (m_state->streams.contains(stream) && stream->direction() == direction && stream->deviceId() == id) {
      stream->deviceRemoved();
    }
  }
  m_state->notify(PlatformAudioDeviceChange::DeviceListChanged);
  if (defaultMoved) {
    m_state->notify(direction == PlatformAudioDirection::Input ? PlatformAudioDeviceChange::DefaultInputChanged
                                                               : PlatformAudioDeviceChange::DefaultOutputChanged);
  }
  return true;
}

void VirtualAudioBackend::setDefaultDevice(PlatformAudioDirection direction, const QString& id) {
  QMutexLocker lock(&m_state->mutex);
  // An unknown id, or the one that is already the default, changes nothing and tells no one.
  if (!m_state->find(direction, id) || m_state->defaultId(direction) == id) return;
  m_state->defaultId(direction) = id;
  m_state->bump();
  m_state->notify(direction == PlatformAudioDirection::Input ? PlatformAudioDeviceChange::DefaultInputChanged
                                                             : PlatformAudioDeviceChange::DefaultOutputChanged);
}

// Checked at open(); a stream already open keeps its format. Unknown devices are ignored, here and
// in the setters that follow.
void VirtualAudioBackend::setSupportedFormats(PlatformAudioDirection direction, const QString& id,
                                              const QList<PlatformAudioFormat>& formats) {
  QMutexLocker lock(&m_state->mutex);
  if (const auto device = m_state->find(direction, id)) device->formats = formats;
}

void VirtualAudioBackend::setOpenFailure(PlatformAudioDirection direction, const QString& id,
                                         const QString& description) {
  // An empty description lets the device open again.
  QMutexLocker lock(&m_state->mutex);
  if (const auto device = m_state->find(direction, id)) device->openFailure = description;
}

void VirtualAudioBackend::setStartFailure(PlatformAudioDirection direction, const QString& id,
                                          const QString& description) {
  QMutexLocker lock(&m_state->mutex);
  if (const auto device = m_state->find(direction, id)) device->startFailure = description;
}

void VirtualAudioBackend::setPeriodFrames(PlatformAudioDirection direction, const QString& id, int frames) {
  QMutexLocker lock(&m_state->mutex);
  // Read anew for each period, so it also reaches running streams. Zero or a negative number gives
  // the choice back to the stream.
  if (const auto device = m_state->find(direction, id)) device->periodFrames = qMax(0, frames);
}

void VirtualAudioBackend::setMicrophoneSignal(const QString& id, SignalGenerator generator) {
  QMutexLocker lock(&m_state->mutex);
  if (const auto device = m_state->find(PlatformAudioDirection::Input, id)) {
    device->generator = std::move(generator);
    // The generator and the samples replace each other; whichever was set last is heard.
    device->samples.clear();
  }
}

void VirtualAudioBackend::setMicrophoneSamples(const QString& id, const QList<qint16>& samples, bool loop) {
  QMutexLocker lock(&m_state->mutex);
  if (const auto device = m_state->find(PlatformAudioDirection::Input, id)) {
    device->generator = nullptr;
    device->samples = samples;
    device->loopSamples = loop;
  }
}

// Takes the first channel of each frame and drops the others. There is no resampling: one frame of
// the file becomes one microphone frame, whatever rate the stream has. If the file can't be read,
// the microphone keeps its signal.
bool VirtualAudioBackend::setMicrophoneFile(const QString& id, const QString& path, bool loop, QString* error) {
  WavSound sound;
  if (!WavFile::read(path, &sound, error)) return false;
  const int frameBytes = sound.format.bytesPerFrame();
  const qint64 frames = sound.data.size() / frameBytes;
  QList<qint16> samples;
  samples.reserve(frames);
  for (qint64 f = 0; f < frames; ++f) {
    const char* p = sound.data.constData() + f * frameBytes;
    if (sound.format.sampleType == PlatformAudioFormat::SampleType::Float32) {
      float v;
      std::memcpy(&v, p, 4);
      samples.append(qint16(qBound(-32768L, std::lround(double(v) * 32768.0), 32767L)));
    } else {
      qint16 v;
      std::memcpy(&v, p, 2);
      samples.append(v);
    }
  }
  setMicrophoneSamples(id, samples, loop);
  return true;
}

// Moves one stream through the whole step before the next one starts, and sounds come after the
// streams. To interleave them closely, call it with small steps. Zero or negative time does
// nothing.
void VirtualAudioBackend::advance(qint64 millis) {
  if (millis <= 0) return;
  QMutexLocker lock(&m_state->mutex);
  const qint64 micros = millis * 1000;
  // A copy, because callbacks may create or destroy streams. New ones start with the next step,
  // and destroyed ones are skipped by the check in the loop.
  const auto streams = m_state->streams;
  for (VirtualAudioStream* stream : streams) {
    if (m_state->streams.contains(stream)) VirtualAudioStream::advance(m_state, stream, micros);
  }
  // Taken after the streams have run, so a sound started by one of their callbacks already gets
  // this step.
  const auto effects = m_state->effects;
  for (VirtualSoundEffect* effect : effects) {
    if (m_state->effects.contains(effect)) VirtualSoundEffect::advance(m_state, effect, micros);
  }
  m_state->bump();
}

QList<VirtualAudioBackend::Recording> VirtualAudioBackend::recordings(const QString& outputDeviceId) const {
  QMutexLocker lock(&m_state->mutex);
  QList<Recording> result;
  for (const auto& recording : m_state->recordings) {
    // Copies the recording's contents, so a later advance() does not alter what the caller holds.
    if (recording->deviceId == outputDeviceId) result.append(*recording);
  }
  return result;
}

void VirtualAudioBackend::clearRecordings() {
  QMutexLocker lock(&m_state->mutex);
  m_state->recordings.clear();
  // Otherwise a stream would go on writing to its old recording, which is no longer listed.
  for (VirtualAudioStream* stream : m_state->streams) stream->dropRecording();
}

int VirtualAudioBackend::deviceListenerCount() const {
  QMutexLocker lock(&m_state->mutex);
  return int(m_state->listeners.size());
}

// Counts the streams that exist, whether or not they were opened or started; runningStreamCount()
// narrows this to the started ones.
int VirtualAudioBackend::streamCount(PlatformAudioDirection direction, const QString& id) const {
  QMutexLocker lock(&m_state->mutex);
  int count = 0;
  for (const VirtualAudioStream* stream : m_state->streams) {
    if (stream->direction() == direction && stream->deviceId() == id) ++count;
  }
  return count;
}

int VirtualAudioBackend::runningStreamCount(PlatformAudioDirection direction, const QString& id) const {
  QMutexLocker lock(&m_state->mutex);
  int count = 0;
  for (const VirtualAudioStream* stream : m_state->streams) {
    if (stream->direction() == direction && stream->deviceId() == id && stream->isRunning()) ++count;
  }
  return count;
}

void VirtualAudioBackend::setDeviceListingHook(std::function<void()> hook) {
  QMutexLocker lock(&m_state->mutex);
  m_state->listingHook = std::move(hook);
}

QList<PlatformAudioDevice> VirtualAudioBackend::devices(PlatformAudioDirection direction) {
  std::function<void()> hook;
  QList<PlatformAudioDevice> result;
  {
    QMutexLocker lock(&m_state->mutex);
    // Copied under the lock and called without it, so that setDeviceListingHook() may replace the
    // hook meanwhile. The list is already complete by then and shows the devices as they were
    // before the hook ran.
    hook = m_state->listingHook;
    for (const auto& device : m_state->devices) {
      if (device->direction == direction) result.append({device->id, device->description, direction});
    }
  }
  // Outside the lock: a test holds the listing here while other threads use the back end.
  if (hook) hook();
  return result;
}

QString VirtualAudioBackend::defaultDeviceId(PlatformAudioDirection direction) {
  QMutexLocker lock(&m_state->mutex);
  return m_state->defaultId(direction);
}

std::unique_ptr<PlatformAudioStream> VirtualAudioBackend::createStream(PlatformAudioDirection direction,
                                                                       const QString& deviceId, QString* error) {
  QMutexLocker lock(&m_state->mutex);
  // The stream shares the device object found here and does not look the id up again.
  const auto device = m_state->find(direction, deviceId);
  if (!device) {
    if (error) *error = QStringLiteral("No such device: %1").arg(deviceId);
    return nullptr;
  }
  return std::make_unique<VirtualAudioStream>(m_state, device);
}

int VirtualAudioBackend::addDeviceListener(DeviceListener listener) {
  QMutexLocker lock(&m_state->mutex);
  const int id = m_state->nextListenerId++;
  m_state->listeners.insert(id, std::move(listener));
  // Wakes waitForDeviceListenerCount(); removing a listener does so as well, provided the id was
  // known.
  m_state->bump();
  return id;
}

void VirtualAudioBackend::removeDeviceListener(int listenerId) {
  QMutexLocker lock(&m_state->mutex);
  if (m_state->listeners.remove(listenerId)) m_state->bump();
}

bool VirtualAudioBackend::waitForDeviceListenerCount(int count, int timeoutMillis) const {
  return waitUntil([this, count] { return deviceListenerCount() == count; }, timeoutMillis);
}

// Asks the condition again after each change until it holds or the time is up. Only what calls
// bump() wakes it, so a condition on anything else may be noticed late.
bool VirtualAudioBackend::waitUntil(const std::function<bool()>& condition, int timeoutMillis) const {
  QDeadlineTimer deadline(timeoutMillis);
  for (;;) {
    quint64 seen = 0;
    {
      QMutexLocker lock(&m_state->changeMutex);
      // Read before the condition is asked. A change that falls between the two makes the counts
      // differ, so the loop below doesn't sleep through it.
      seen = m_state->changes;
    }
    // Asked without the change mutex: the condition takes the state's mutex, which comes first.
    if (condition()) return true;
    QMutexLocker lock(&m_state->changeMutex);
    // A wait can also wake without a change; comparing the count sends it back to sleep until the
    // deadline.
    while (m_state->changes == seen) {
      if (!m_state->changed.wait(&m_state->changeMutex, deadline)) {
        // Time is up, and the condition gets one last try. The change mutex is released first
        // because the condition may take the state's mutex.
        lock.unlock();
        return condition();
      }
    }
  }
}

// Picks the first output with this description and otherwise the current default. The id is fixed
// here, so a later change of default does not move the sound.
PlatformSoundEffect* VirtualAudioBackend::createSoundEffect(const QString& deviceDescription, QObject* parent) {
  QMutexLocker lock(&m_state->mutex);
  QString deviceId = m_state->defaultOutput;
  for (const auto& device : m_state->devices) {
    if (device->direction == PlatformAudioDirection::Output && device->description == deviceDescription) {
      deviceId = device->id;
      break;
    }
  }
  return new VirtualSoundEffect(m_state, deviceId, parent);
}
