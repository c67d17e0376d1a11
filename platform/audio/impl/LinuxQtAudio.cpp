/*
 * Plays and captures through Qt Multimedia, watches the device lists and plays short sounds. A
 * LinuxQtAudioStream passes open, start and stop to a LinuxQtStreamWorker on the stream's own
 * thread and waits for the result. For output, a timer on that thread has RenderFeed fetch audio
 * from the render callback and writes it to the sink; for input, the source writes into a
 * CapturePushDevice, which calls the capture callback. Errors while running go through fail(),
 * which stops the stream before it reports. Callbacks and the period are handed over in open(), so
 * they have to be set before it.
 */
#include "platform/audio/impl/LinuxQtAudio.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstring>

#include "platform/audio/impl/AudioTexts.h"

namespace platform_audio_impl {

namespace {

// Frames of audio the device may hold ahead, in periods.
constexpr int kBufferPeriods = 4;
// The sink is fed this many times a period, so that a late turn of the audio thread still finds
// audio queued.
constexpr int kFeedsPerPeriod = 2;

// NoError has a text of its own because onStateChanged() asks for one whenever a running stream
// stops, even if Qt names no error.
QString describe(QAudio::Error error) {
  switch (error) {
    case QAudio::NoError:
      return QStringLiteral("The stream stopped.");
    case QAudio::OpenError:
      return QStringLiteral("The device could not be opened.");
    case QAudio::IOError:
      return QStringLiteral("Reading from or writing to the device failed.");
    case QAudio::UnderrunError:
      return QStringLiteral("The device was not given audio fast enough.");
    case QAudio::FatalError:
      return QStringLiteral("The device is no longer available.");
  }
  return QStringLiteral("Unknown audio error %1.").arg(int(error));
}

// Asks Qt for the current list on each call, so a device unplugged since the stream was created is
// noticed.
bool isPresent(PlatformAudioDirection direction, const QByteArray& id) {
  for (const QAudioDevice& device : qtDevices(direction)) {
    if (device.id() == id) return true;
  }
  return false;
}

}  // namespace

QAudioFormat toQtFormat(const PlatformAudioFormat& format) {
  QAudioFormat result;
  result.setSampleRate(format.sampleRate);
  result.setChannelCount(format.channelCount);
  // Names the speaker positions usual for this number of channels, such as left and right for 2.
  result.setChannelConfig(QAudioFormat::defaultChannelConfigForChannelCount(format.channelCount));
  switch (format.sampleType) {
    case PlatformAudioFormat::SampleType::Int16:
      result.setSampleFormat(QAudioFormat::Int16);
      break;
    case PlatformAudioFormat::SampleType::Float32:
      result.setSampleFormat(QAudioFormat::Float);
      break;
    case PlatformAudioFormat::SampleType::Unknown:
      result.setSampleFormat(QAudioFormat::Unknown);
      break;
  }
  return result;
}

PlatformAudioFormat fromQtFormat(const QAudioFormat& format) {
  PlatformAudioFormat::SampleType type = PlatformAudioFormat::SampleType::Unknown;
  if (format.sampleFormat() == QAudioFormat::Int16) type = PlatformAudioFormat::SampleType::Int16;
  if (format.sampleFormat() == QAudioFormat::Float) type = PlatformAudioFormat::SampleType::Float32;
  const PlatformAudioFormat result(format.sampleRate(), format.channelCount(), type);
  // An unmapped sample type costs the rate and the channels too: 48000 Hz stereo in 32-bit
  // integers comes back as a default format. supportedFormat() therefore reads those two from the
  // Qt format itself in that case.
  return result.isValid() ? result : PlatformAudioFormat();
}

QList<QAudioDevice> qtDevices(PlatformAudioDirection direction) {
  return direction == PlatformAudioDirection::Input ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
}

// Ids travel outside as UTF-8 text and are compared here as Qt's raw bytes. Without a match the
// result is a null device, which callers test with isNull().
QAudioDevice findQtDevice(PlatformAudioDirection direction, const QString& id) {
  const QByteArray rawId = id.toUtf8();
  for (const QAudioDevice& device : qtDevices(direction)) {
    if (device.id() == rawId) return device;
  }
  return QAudioDevice();
}

// --- RenderFeed

RenderFeed::RenderFeed(PlatformAudioStream::RenderCallback callback, int bytesPerFrame)
    : m_callback(std::move(callback)), m_bytesPerFrame(qMax(1, bytesPerFrame)) {}

// Both the request and the answer are cut to whole frames, so channels can't slip. With 4-byte
// frames and room for 1026 bytes the callback is asked for 1024; if it returns 1022, 1020 are
// passed on. A short answer is not padded, but zero or a negative one is replaced by silence of
// the full length.
qint64 RenderFeed::render(char* data, qint64 maxBytes) {
  const qint64 whole = maxBytes / m_bytesPerFrame * m_bytesPerFrame;
  if (whole <= 0) return 0;
  const int got = m_callback ? m_callback(data, int(whole)) : 0;
  if (got > 0) return qMin<qint64>(got, whole) / m_bytesPerFrame * m_bytesPerFrame;
  std::memset(data, 0, size_t(whole));
  return whole;
}

// Reports the whole block as taken even without a callback, so the source never sees a short
// write.
qint64 CapturePushDevice::writeData(const char* data, qint64 size) {
  if (m_callback && size > 0) m_callback(data, int(size));
  return size;
}

// --- LinuxQtStreamWorker

LinuxQtStreamWorker::LinuxQtStreamWorker(PlatformAudioDirection direction, const QAudioDevice& device)
    : m_direction(direction), m_device(device) {}

// Has to run on the audio thread, where the sink, the source and the timers live; the stream's
// destructor sees to that.
LinuxQtStreamWorker::~LinuxQtStreamWorker() { closeAudio(); }

// Builds the Qt objects for one direction but starts nothing. Opening again replaces what was
// there, and a refused format leaves the worker closed, so that start() then says the stream is
// not open.
bool LinuxQtStreamWorker::open(const PlatformAudioFormat& format, int periodFrames,
                               PlatformAudioStream::CaptureCallback capture, PlatformAudioStream::RenderCallback render,
                               PlatformAudioStream::ErrorCallback error, QString* description) {
  closeAudio();
  const QAudioFormat qtFormat = toQtFormat(format);
  if (!format.isValid() || !m_device.isFormatSupported(qtFormat)) {
    *description = QStringLiteral("The device does not take %1.").arg(format.toString());
    return false;
  }
  m_errorCallback = std::move(error);
  // Without a period given, 10 ms are used: 48000 Hz makes 480 frames, or 1920 bytes in 16-bit
  // stereo, and the device buffer of four periods below is then 7680 bytes.
  const int period = periodFrames > 0 ? periodFrames : format.sampleRate / 100;
  const int periodBytes = period * format.bytesPerFrame();
  if (m_direction == PlatformAudioDirection::Output) {
    m_sink = std::make_unique<QAudioSink>(m_device, qtFormat);
    m_sink->setBufferSize(periodBytes * kBufferPeriods);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &LinuxQtStreamWorker::onStateChanged);
    m_feed = std::make_unique<RenderFeed>(std::move(render), format.bytesPerFrame());
    // Made here because open() runs on the audio thread, while the constructor runs on the thread
    // that creates the stream. The timer is kept when the stream is opened again; a second
    // connection would feed the sink twice a tick.
    if (!m_feedTimer) {
      m_feedTimer = new QTimer(this);
      m_feedTimer->setTimerType(Qt::PreciseTimer);
      connect(m_feedTimer, &QTimer::timeout, this, &LinuxQtStreamWorker::feedSink);
    }
    // 480 frames at 48000 Hz are 10 ms, so the timer fires every 5 ms. A period of 48 frames would
    // come out as 0, which makes a QTimer fire on every turn of the event loop, hence the minimum
    // of 1.
    m_feedTimer->setInterval(qMax(1, period * 1000 / format.sampleRate / kFeedsPerPeriod));
  } else {
    m_source = std::make_unique<QAudioSource>(m_device, qtFormat);
    m_source->setBufferSize(periodBytes * kBufferPeriods);
    connect(m_source.get(), &QAudioSource::stateChanged, this, &LinuxQtStreamWorker::onStateChanged);
    m_io = std::make_unique<CapturePushDevice>(std::move(capture));
  }
  // Also guards m_presenceTimer: the two are created together, once, and belong to the worker from
  // then on.
  if (!m_mediaDevices) {
    m_mediaDevices = new QMediaDevices(this);
    connect(m_mediaDevices, &QMediaDevices::audioInputsChanged, this, &LinuxQtStreamWorker::onDevicesChanged);
    connect(m_mediaDevices, &QMediaDevices::audioOutputsChanged, this, &LinuxQtStreamWorker::onDevicesChanged);
    m_presenceTimer = new QTimer(this);
    m_presenceTimer->setInterval(kDevicePollMillis);
    connect(m_presenceTimer, &QTimer::timeout, this, &LinuxQtStreamWorker::onDevicesChanged);
  }
  return true;
}

// Failures during the start come back as the return value and the description; the error callback
// is for a stream that was already running. Starting a running stream succeeds and changes
// nothing.
bool LinuxQtStreamWorker::start(QString* description) {
  if (!m_sink && !m_source) {
    *description = QStringLiteral("The stream is not open.");
    return false;
  }
  if (m_running) return true;
  if (!isPresent(m_direction, m_device.id())) {
    *description = kDeviceRemoved;
    return false;
  }
  m_stopping = true;  // state changes during the start are the start's own business
  QAudio::Error error = QAudio::NoError;
  if (m_sink) {
    // The sink is written to rather than left to pull: Qt's PulseAudio sink pulls only a whole
    // period of its own at a time, and after an underrun the server waits for its prebuffer to
    // fill before it plays again; when the room left in the buffer is less than that period the
    // two wait for each other and the speaker stays silent for good (seen on a loaded machine).
    // Written to, the sink takes any amount the server has room for.
    m_sinkInput = m_sink->start();
    error = m_sink->error();
  } else {
    // stop() closes this device, so it is opened anew for each start; a closed QIODevice takes no
    // writes.
    m_io->open(QIODevice::WriteOnly);
    m_source->start(m_io.get());
    error = m_source->error();
  }
  m_stopping = false;
  // A start can end in the stopped state without an error code. That counts as a failure to open,
  // since "The stream stopped." would tell the caller little.
  const QAudio::State state = m_sink ? m_sink->state() : m_source->state();
  if (error != QAudio::NoError || state == QAudio::StoppedState) {
    *description = describe(error == QAudio::NoError ? QAudio::OpenError : error);
    // Clears what the failed start left behind, m_sinkInput included, so that the stream can be
    // started again.
    stop();
    return false;
  }
  // From here on onStateChanged() and onDevicesChanged() report a loss through the error callback.
  m_running = true;
  m_presenceTimer->start();
  if (m_sinkInput) {
    // Fills the sink at once; the first timer tick is half a period away.
    feedSink();
    m_feedTimer->start();
  }
  return true;
}

// Asks for as much as the sink has room for, not for one period. The render callback therefore has
// to cope with varying sizes, up to the whole device buffer right after a start.
void LinuxQtStreamWorker::feedSink() {
  if (!m_sinkInput || !m_feed) return;
  const qint64 room = m_sink->bytesFree();
  if (room < m_feed->bytesPerFrame()) return;
  // Grows to the largest room seen and is then reused, which keeps allocations out of steady
  // playback.
  if (m_feedBuffer.size() < room) m_feedBuffer.resize(room);
  const qint64 rendered = m_feed->render(m_feedBuffer.data(), room);
  if (rendered > 0) m_sinkInput->write(m_feedBuffer.constData(), rendered);
}

// Works in any state, also before the first open(), because each object is checked. The Qt objects
// stay, so start() may follow without another open().
void LinuxQtStreamWorker::stop() {
  if (m_presenceTimer) m_presenceTimer->stop();
  if (m_feedTimer) m_feedTimer->stop();
  // Stopping the sink or the source changes its state; without the flag onStateChanged() could
  // take that for a failure.
  m_stopping = true;
  // Cleared before the sink stops, because the device it points to belongs to the sink and must
  // not be written to afterwards.
  m_sinkInput = nullptr;
  if (m_sink) m_sink->stop();
  if (m_source) m_source->stop();
  if (m_io && m_io->isOpen()) m_io->close();
  m_running = false;
  m_stopping = false;
}

// Active and idle are normal while running, for example idle when the sink has run dry. Only the
// stopped state ends the stream.
void LinuxQtStreamWorker::onStateChanged() {
  if (m_stopping || !m_running) return;
  const QAudio::State state = m_sink ? m_sink->state() : m_source->state();
  if (state != QAudio::StoppedState) return;
  fail(describe(m_sink ? m_sink->error() : m_source->error()));
}

// Called by both device signals and by the poll. fail() clears m_running, so one removal is
// reported once however many of them follow.
void LinuxQtStreamWorker::onDevicesChanged() {
  if (m_running && !isPresent(m_direction, m_device.id())) fail(kDeviceRemoved);
}

// Stops first, so the callback already sees a stream that is not running. The callback is called
// on the audio thread.
void LinuxQtStreamWorker::fail(const QString& description) {
  stop();
  if (m_errorCallback) m_errorCallback(description);
}

// The source goes before m_io, since it holds a plain pointer to that device.
void LinuxQtStreamWorker::closeAudio() {
  stop();
  m_sink.reset();
  m_source.reset();
  m_io.reset();
  m_feed.reset();
}

// --- LinuxQtAudioStream

LinuxQtAudioStream::LinuxQtAudioStream(PlatformAudioDirection direction, const QAudioDevice& device)
    : m_direction(direction), m_device(device) {
  m_thread.setObjectName(QStringLiteral("LinuxQtAudioStream"));
  // Created without a parent, because QObject refuses to move a child to another thread. The
  // destructor therefore deletes it by hand.
  m_worker = new LinuxQtStreamWorker(direction, device);
  m_worker->moveToThread(&m_thread);
  m_thread.start(QThread::TimeCriticalPriority);
}

// The worker is deleted on the audio thread, where its timers and audio objects belong. Only then
// is the thread ended and waited for, as a QThread must not be destroyed while it runs.
LinuxQtAudioStream::~LinuxQtAudioStream() {
  runOnAudioThread([this] {
    delete m_worker;
    m_worker = nullptr;
  });
  m_thread.quit();
  m_thread.wait();
}

// Blocks until the function has run, which is why callers may capture locals by reference. On the
// audio thread itself, as in a callback that calls stop(), it runs directly: a blocking queued
// call to one's own thread would deadlock.
template <typename Function>
void LinuxQtAudioStream::runOnAudioThread(Function function) {
  if (QThread::currentThread() == &m_thread) {
    function();
  } else {
    QMetaObject::invokeMethod(m_worker, function, Qt::BlockingQueuedConnection);
  }
}

QString LinuxQtAudioStream::deviceId() const { return QString::fromUtf8(m_device.id()); }

// Tries formats from the closest to the furthest, giving up the sample type first, then the
// channels and the rate last. If 44100 Hz mono Float32 is wanted and the device prefers 48000 Hz
// stereo, the order is 44100 mono Float32, 44100 mono Int16, the same two in stereo, then 48000
// stereo in both types.
PlatformAudioFormat LinuxQtAudioStream::supportedFormat(const PlatformAudioFormat& wanted) const {
  using Type = PlatformAudioFormat::SampleType;
  const PlatformAudioFormat preferred = fromQtFormat(m_device.preferredFormat());
  const int preferredRate = preferred.isValid() ? preferred.sampleRate : m_device.preferredFormat().sampleRate();
  const int preferredChannels =
      preferred.isValid() ? preferred.channelCount : m_device.preferredFormat().channelCount();
  const Type other = wanted.sampleType == Type::Float32 ? Type::Int16 : Type::Float32;
  const QList<PlatformAudioFormat> candidates = {
      wanted,
      PlatformAudioFormat(wanted.sampleRate, wanted.channelCount, other),
      PlatformAudioFormat(wanted.sampleRate, preferredChannels, wanted.sampleType),
      PlatformAudioFormat(wanted.sampleRate, preferredChannels, other),
      PlatformAudioFormat(preferredRate, preferredChannels, wanted.sampleType),
      PlatformAudioFormat(preferredRate, preferredChannels, other),
  };
  for (const PlatformAudioFormat& candidate : candidates) {
    if (candidate.isValid() && m_device.isFormatSupported(toQtFormat(candidate))) return candidate;
  }
  return PlatformAudioFormat();
}

bool LinuxQtAudioStream::open(const PlatformAudioFormat& format, QString* error) {
  bool opened = false;
  QString description;
  runOnAudioThread([&] {
    // The callbacks are copied into the worker, so one that is set later takes effect at the next
    // open().
    opened = m_worker->open(format, m_periodFrames, m_capture, m_render, m_error, &description);
  });
  if (!opened) {
    if (error) *error = description;
    return false;
  }
  QMutexLocker lock(&m_mutex);
  m_format = format;
  return true;
}

PlatformAudioFormat LinuxQtAudioStream::format() const {
  QMutexLocker lock(&m_mutex);
  return m_format;
}

bool LinuxQtAudioStream::start(QString* error) {
  bool started = false;
  QString description;
  runOnAudioThread([&] { started = m_worker->start(&description); });
  if (!started && error) *error = description;
  return started;
}

void LinuxQtAudioStream::stop() {
  runOnAudioThread([this] { m_worker->stop(); });
}

// Reads the worker's atomic flag directly and so, unlike start() and stop(), does not wait for the
// audio thread.
bool LinuxQtAudioStream::isRunning() const { return m_worker && m_worker->isRunning(); }

// --- LinuxQtDeviceNotifier

LinuxQtDeviceNotifier::LinuxQtDeviceNotifier() {
  m_thread.setObjectName(QStringLiteral("LinuxQtDeviceNotifier"));
  m_context = new QObject;
  m_context->moveToThread(&m_thread);
  m_thread.start(QThread::LowPriority);
  // The watcher objects are created on m_thread so that their signals and timer fire there. The
  // call blocks, so the snapshot to compare with exists before a listener can be added.
  QMetaObject::invokeMethod(
      m_context,
      [this] {
        auto* mediaDevices = new QMediaDevices(m_context);
        QObject::connect(mediaDevices, &QMediaDevices::audioInputsChanged, m_context, [this] { onDevicesChanged(); });
        QObject::connect(mediaDevices, &QMediaDevices::audioOutputsChanged, m_context, [this] { onDevicesChanged(); });
        auto* poll = new QTimer(m_context);
        QObject::connect(poll, &QTimer::timeout, m_context, [this] { onDevicesChanged(); });
        poll->start(kDevicePollMillis);
        m_snapshot = takeSnapshot();
      },
      Qt::BlockingQueuedConnection);
}

LinuxQtDeviceNotifier::~LinuxQtDeviceNotifier() {
  // Takes the QMediaDevices, the timer and their connections along as children of m_context, on
  // the thread they live on. No comparison can start after this.
  QMetaObject::invokeMethod(m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
  m_thread.quit();
  m_thread.wait();
}

int LinuxQtDeviceNotifier::addListener(PlatformAudioBackend::DeviceListener listener) {
  QMutexLocker lock(&m_listenersMutex);
  const int id = m_nextId++;
  m_listeners.insert(id, std::move(listener));
  return id;
}

void LinuxQtDeviceNotifier::removeListener(int id) {
  // notify() holds the same mutex while it calls listeners, and that makes this wait for a call in
  // progress. Being recursive, the mutex still lets a listener remove itself.
  QMutexLocker lock(&m_listenersMutex);
  m_listeners.remove(id);
}

LinuxQtDeviceNotifier::Snapshot LinuxQtDeviceNotifier::takeSnapshot() {
  Snapshot snapshot;
  for (PlatformAudioDirection direction : {PlatformAudioDirection::Input, PlatformAudioDirection::Output}) {
    QList<PlatformAudioDevice>& list =
        direction == PlatformAudioDirection::Input ? snapshot.inputs : snapshot.outputs;
    QString& defaultId = direction == PlatformAudioDirection::Input ? snapshot.defaultInput : snapshot.defaultOutput;
    for (const QAudioDevice& device : qtDevices(direction)) {
      list.append({QString::fromUtf8(device.id()), device.description(), direction});
      if (device.isDefault()) defaultId = QString::fromUtf8(device.id());
    }
  }
  return snapshot;
}

// Signals and the poll both end here, and what they found is decided by comparing snapshots, so a
// change seen twice is announced once. m_snapshot is used on m_thread alone and needs no lock.
void LinuxQtDeviceNotifier::onDevicesChanged() {
  const Snapshot now = takeSnapshot();
  const bool listChanged = now.inputs != m_snapshot.inputs || now.outputs != m_snapshot.outputs;
  const bool inputDefaultChanged = now.defaultInput != m_snapshot.defaultInput;
  const bool outputDefaultChanged = now.defaultOutput != m_snapshot.defaultOutput;
  m_snapshot = now;
  if (listChanged) notify(PlatformAudioDeviceChange::DeviceListChanged);
  if (inputDefaultChanged) notify(PlatformAudioDeviceChange::DefaultInputChanged);
  if (outputDefaultChanged) notify(PlatformAudioDeviceChange::DefaultOutputChanged);
}

void LinuxQtDeviceNotifier::notify(PlatformAudioDeviceChange change) {
  QMutexLocker lock(&m_listenersMutex);
  // Iterates over a copy because a listener may add or remove others. One removed during the round
  // is skipped by the check below; one added has to wait for the next change.
  const auto listeners = m_listeners;
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    if (m_listeners.contains(it.key())) it.value()(change);
  }
}

// --- LinuxQtSoundEffect

LinuxQtSoundEffect::LinuxQtSoundEffect(const QString& deviceDescription, QObject* parent)
    : PlatformSoundEffect(parent) {
  // The device is chosen by its description, not its id; the first match wins, and without one
  // Qt's default output is used.
  for (const QAudioDevice& device : QMediaDevices::audioOutputs()) {
    if (device.description() == deviceDescription) {
      m_effect = new QSoundEffect(device, this);
      break;
    }
  }
  if (!m_effect) m_effect = new QSoundEffect(this);
  connect(m_effect, &QSoundEffect::playingChanged, this, &PlatformSoundEffect::playingChanged);
  connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
    // Other status changes, such as loading and ready, are not passed on.
    if (m_effect->status() == QSoundEffect::Error) {
      emit loadFailed(QStringLiteral("Cannot load %1.").arg(m_effect->source().toString()));
    }
  });
}

void LinuxQtSoundEffect::setSource(const QUrl& source) { m_effect->setSource(source); }
void LinuxQtSoundEffect::setLoopCount(int loopCount) { m_effect->setLoopCount(loopCount); }
void LinuxQtSoundEffect::setVolume(float volume) { m_effect->setVolume(volume); }
bool LinuxQtSoundEffect::isPlaying() const { return m_effect->isPlaying(); }
void LinuxQtSoundEffect::play() { m_effect->play(); }

}  // namespace platform_audio_impl

#include "platform/audio/impl/moc_LinuxQtAudio.cpp"
#include "platform/audio/moc_PlatformSoundEffect.cpp"
