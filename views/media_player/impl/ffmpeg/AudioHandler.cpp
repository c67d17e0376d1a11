/*
 * Decodes a media file's audio, plays it and derives the playback position from it. An
 * AudioDecoder yields frames in the output format, an AudioBuffer serves them as a QIODevice, and
 * an AudioOutput pulls from that device. The pull also drives time: readData() reports the next
 * frame's time less the sound still held. AudioHandler owns one buffer and one output and rebuilds
 * the pair on a seek. If no device can be found or started, a clock-paced output consumes the
 * sound instead, so positions go on being reported.
 */
#include "views/media_player/impl/ffmpeg/AudioHandler.h"

#include <QAudioSink>
#include <QDebug>
#include <QMediaDevices>
#include <QTimer>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include "core/time/MonotonicClock.h"
#include "media/video/AVDecoder.h"
#include "platform/audio/PlatformAudioBackend.h"
#include "platform/audio/PlatformAudioStream.h"

namespace media_player_impl {

namespace {

// Null selects Qt's QAudioSink. The pointer is read when an output is created, so a change does
// not reach outputs that already exist, and nothing here deletes the back end.
PlatformAudioBackend* g_mediaPlayerAudioBackend = nullptr;

class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput(const AudioFormat& format, QObject* parent)
      : AudioOutput(parent),
        m_sink(new QAudioSink(QMediaDevices::defaultAudioOutput(), AudioFormatUtil::toQAudioFormat(format), this)) {}

  void start(QIODevice* device) override { m_sink->start(device); }
  void suspend() override { m_sink->suspend(); }
  void resume() override { m_sink->resume(); }
  void stop() override { m_sink->stop(); }
  QAudio::State state() const override { return m_sink->state(); }
  qsizetype bufferSize() const override { return m_sink->bufferSize(); }
  void setBufferSize(qsizetype bytes) override { m_sink->setBufferSize(bytes); }
  qsizetype bytesFree() const override { return m_sink->bytesFree(); }
  void setVolume(qreal volume) override { m_sink->setVolume(volume); }
  qreal volume() const override { return m_sink->volume(); }
  void callAfterHeldSound(qint64 extraBytes, QObject* receiver, const char* slot) override {
    // extraBytes is what the current readData() call is about to hand over and the sink does not
    // count yet. At 48000 Hz, stereo, 16 bit, 38400 held bytes give 200000 microseconds, so the
    // timer runs for 200 ms.
    const qint64 held = m_sink->bufferSize() - m_sink->bytesFree() + extraBytes;
    QTimer::singleShot(int(m_sink->format().durationForBytes(qint32(held)) / 1000), receiver, slot);
  }

 private:
  QAudioSink* m_sink;
};

// Holds up to the buffer size of sound, refilled from the device on the output's own thread; what
// plays the held sound takes from it (on any thread), so the played time is exactly what was taken.
class HeldSoundOutput : public AudioOutput {
 public:
  HeldSoundOutput(const AudioFormat& format, QObject* parent) : AudioOutput(parent), m_format(format) {}

  QAudio::State state() const override {
    QMutexLocker locker(&m_mutex);
    return m_state;
  }
  qsizetype bufferSize() const override { return m_bufferSize; }
  void setBufferSize(qsizetype bytes) override { m_bufferSize = bytes; }
  qsizetype bytesFree() const override {
    QMutexLocker locker(&m_mutex);
    return m_bufferSize - m_held.size();
  }
  void setVolume(qreal volume) override {
    QMutexLocker locker(&m_mutex);
    m_volume = volume;
  }
  qreal volume() const override {
    QMutexLocker locker(&m_mutex);
    return m_volume;
  }
  void callAfterHeldSound(qint64 extraBytes, QObject* receiver, const char* slot) override {
    QMutexLocker locker(&m_mutex);
    // The call is due at an absolute count of played bytes: 100000 played, 20000 held and 3000
    // extra make 123000. A take() in between moves bytes from held to played and leaves that sum
    // unchanged.
    m_calls.append({m_played + m_held.size() + extraBytes, receiver, slot});
  }

 protected:
  void setStateLocked(QAudio::State state) {
    QMutexLocker locker(&m_mutex);
    m_state = state;
  }

  // Dropping the pending calls matters as much as dropping the bytes: an end report from the
  // stopped sound would otherwise come due in the next playback. m_played runs on, since due
  // positions are computed from it.
  void forgetHeldSound() {
    QMutexLocker locker(&m_mutex);
    m_state = QAudio::StoppedState;
    m_held.clear();
    m_calls.clear();
    m_device = nullptr;
  }

  // On the output's thread: what the device gives goes into the held sound.
  void refill() {
    if (state() != QAudio::ActiveState || !m_device) return;
    const qsizetype free = bytesFree();
    if (free <= 0) return;
    // Read without the mutex: the device's readData() calls back into bytesFree() and
    // callAfterHeldSound(), which lock it. The render thread can only shrink the held sound
    // meanwhile, so a chunk of at most free bytes still fits.
    const QByteArray chunk = m_device->read(free);
    QMutexLocker locker(&m_mutex);
    m_held.append(chunk);
  }

  // Plays up to size bytes of the held sound, into data at the volume, or to nobody when data is
  // null; returns how many were played.
  int take(char* data, int size) {
    QList<PendingCall> due;
    int taken = 0;
    {
      QMutexLocker locker(&m_mutex);
      if (m_state != QAudio::ActiveState) return 0;
      taken = int(qMin<qsizetype>(size, m_held.size()));
      if (data) {
        std::memcpy(data, m_held.constData(), size_t(taken));
        auto* samples = reinterpret_cast<qint16*>(data);
        // Treats the bytes as 16-bit samples, which PlatformStreamAudioOutput::start() ensures;
        // the clock-paced output passes no data and skips this. At volume 0.5 a sample of 20000
        // becomes 10000.
        for (int i = 0; i < taken / 2; ++i) samples[i] = qint16(samples[i] * m_volume);
      }
      m_held.remove(0, taken);
      m_played += taken;
      // Runs even when nothing was taken, so a call registered with no sound left still comes due.
      // After takeAt() the next entry slides into index i, so i moves on only past entries that
      // stay.
      for (qsizetype i = 0; i < m_calls.size();) {
        if (m_calls[i].playedBytes <= m_played) {
          due.append(m_calls.takeAt(i));
        } else {
          ++i;
        }
      }
    }
    // take() may run on the render thread, while the device and its decoder belong to the output's
    // thread, so the refill is queued there.
    QMetaObject::invokeMethod(this, [this] { refill(); }, Qt::QueuedConnection);
    for (const PendingCall& call : due) {
      // SLOT() puts a digit before the signature: "1finalizePts()" loses its first character and
      // its last two to give the bare name invokeMethod() wants. This works only for slots without
      // parameters.
      if (call.receiver) QMetaObject::invokeMethod(call.receiver, QByteArray(call.slot + 1).chopped(2).constData(), Qt::QueuedConnection);
    }
    return taken;
  }

  const AudioFormat m_format;
  QIODevice* m_device = nullptr;

 private:
  struct PendingCall {
    qint64 playedBytes;
    QPointer<QObject> receiver;
    const char* slot;
  };

  qsizetype m_bufferSize = 0;
  mutable QMutex m_mutex;
  QAudio::State m_state = QAudio::StoppedState;
  QByteArray m_held;
  qint64 m_played = 0;
  qreal m_volume = 1.0;
  QList<PendingCall> m_calls;
};

// The back end's render calls (on the back end's thread) play the held sound.
class PlatformStreamAudioOutput : public HeldSoundOutput {
 public:
  PlatformStreamAudioOutput(PlatformAudioBackend* backend, const AudioFormat& format, QObject* parent)
      : HeldSoundOutput(format, parent) {
    QString error;
    m_stream = backend->createStream(PlatformAudioDirection::Output,
                                     backend->defaultDeviceId(PlatformAudioDirection::Output), &error);
    // Without a stream, start() leaves the state stopped, which AudioHandler::startOutput() takes
    // as its cue to switch to the clock.
    if (!m_stream) qWarning().noquote() << "Media player audio output unavailable: " + error;
  }

  // Stops the stream while the base's mutex and held sound still exist, since the render callback
  // uses both.
  ~PlatformStreamAudioOutput() override { stop(); }

  void start(QIODevice* device) override {
    stop();
    if (!m_stream || m_format.isNull() || m_format.sampleSize() != 16) return;
    m_device = device;
    m_stream->setRenderCallback([this](char* data, int size) { return take(data, size); });
    QString error;
    const PlatformAudioFormat format(m_format.sampleRate(), m_format.channelCount(),
                                     PlatformAudioFormat::SampleType::Int16);
    if (!m_stream->open(format, &error) || !m_stream->start(&error)) {
      qWarning().noquote() << "Media player audio output failed: " + error;
      m_device = nullptr;
      return;
    }
    // The stream may already ask for sound, but take() gives it 0 bytes until this line.
    setStateLocked(QAudio::ActiveState);
    refill();
  }
  // The stream itself keeps running; take() returns 0 while suspended, and the held sound waits
  // for resume().
  void suspend() override {
    if (state() == QAudio::ActiveState) setStateLocked(QAudio::SuspendedState);
  }
  void resume() override {
    if (state() != QAudio::SuspendedState) return;
    setStateLocked(QAudio::ActiveState);
    refill();
  }
  void stop() override {
    if (m_stream && m_stream->isRunning()) m_stream->stop();
    forgetHeldSound();
  }

 private:
  std::unique_ptr<PlatformAudioStream> m_stream;
};

// Plays the held sound to nobody at the pace of the monotonic clock, so that the player's time,
// and the pictures that follow it, go on where no output device can be opened.
class ClockPacedAudioOutput : public HeldSoundOutput {
 public:
  static constexpr int kTickMillis = 10;

  ClockPacedAudioOutput(const AudioFormat& format, QObject* parent)
      : HeldSoundOutput(format, parent), m_ticker(new QTimer(this)) {
    m_ticker->setInterval(kTickMillis);
    connect(m_ticker, &QTimer::timeout, this, [this] { tick(); });
  }

  void start(QIODevice* device) override {
    stop();
    if (m_format.isNull()) return;
    m_device = device;
    m_elapsedMicros = 0;
    m_framesPlayed = 0;
    setStateLocked(QAudio::ActiveState);
    runClock();
    refill();
  }
  void suspend() override {
    if (state() != QAudio::ActiveState) return;
    setStateLocked(QAudio::SuspendedState);
    m_ticker->stop();
  }
  void resume() override {
    if (state() != QAudio::SuspendedState) return;
    setStateLocked(QAudio::ActiveState);
    runClock();
    refill();
  }
  void stop() override {
    m_ticker->stop();
    forgetHeldSound();
  }

 private:
  void runClock() {
    // Taking a fresh reading keeps the time spent suspended out of the next tick.
    m_lastTickMillis = MonotonicClock::nowMillis();
    m_ticker->start();
  }

  // Time that passed is played once, on the monotonic clock: a change of the wall clock neither
  // plays the held sound at once nor holds it back, and time beyond the held sound (a stalled
  // thread) is not made up later.
  void tick() {
    const qint64 now = MonotonicClock::nowMillis();
    m_elapsedMicros += (now - m_lastTickMillis) * 1000;
    m_lastTickMillis = now;
    // Frames come from the total elapsed time, so fractions are not lost from tick to tick: at
    // 22050 Hz, 10 ms is 220.5 frames, and the first tick plays 220, the second 221.
    const qint64 frames = m_elapsedMicros * m_format.sampleRate() / 1000000;
    const qint64 dueBytes = (frames - m_framesPlayed) * m_format.bytesPerFrame();
    m_framesPlayed = frames;
    // The cap keeps the count within int after a long stall and loses nothing, as no more than a
    // buffer can be held.
    if (dueBytes > 0) take(nullptr, int(qMin<qint64>(dueBytes, bufferSize())));
  }

  QTimer* m_ticker;
  qint64 m_lastTickMillis = 0;
  qint64 m_elapsedMicros = 0;
  qint64 m_framesPlayed = 0;
};

// Maps to packed formats only, one plane for all channels, as readData() copies data[0] alone.
// Other combinations, such as 24 bit, have no match and yield AV_SAMPLE_FMT_NONE.
int audioHandlerSampleFormatFor(const AudioFormat& format) {
  if (format.sampleType() == AudioFormat::SignedInt && format.sampleSize() == 32) return AV_SAMPLE_FMT_S32;
  if (format.sampleType() == AudioFormat::Float && format.sampleSize() == 32) return AV_SAMPLE_FMT_FLT;
  if (format.sampleType() == AudioFormat::SignedInt && format.sampleSize() == 16) return AV_SAMPLE_FMT_S16;
  if (format.sampleType() == AudioFormat::UnsignedInt && format.sampleSize() == 8) return AV_SAMPLE_FMT_U8;
  return AV_SAMPLE_FMT_NONE;
}

}  // namespace

// --- MediaPlayer's audio back end

}  // namespace media_player_impl

void MediaPlayer::setAudioBackend(PlatformAudioBackend* backend) { media_player_impl::g_mediaPlayerAudioBackend = backend; }
PlatformAudioBackend* MediaPlayer::audioBackend() { return media_player_impl::g_mediaPlayerAudioBackend; }

namespace media_player_impl {

// Null means there is no default output device, and the caller has to pick the clock. A non-null
// result is no promise: the device can still fail in start().
AudioOutput* AudioOutput::create(const AudioFormat& format, QObject* parent) {
  if (g_mediaPlayerAudioBackend) {
    if (g_mediaPlayerAudioBackend->defaultDeviceId(PlatformAudioDirection::Output).isEmpty()) return nullptr;
    return new PlatformStreamAudioOutput(g_mediaPlayerAudioBackend, format, parent);
  }
  if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
  return new QtAudioOutput(format, parent);
}

AudioOutput* AudioOutput::createClockPaced(const AudioFormat& format, QObject* parent) {
  return new ClockPacedAudioOutput(format, parent);
}

QAudioFormat AudioFormatUtil::toQAudioFormat(const AudioFormat& format) {
  QAudioFormat result;
  result.setSampleRate(format.sampleRate());
  result.setChannelCount(format.channelCount());
  QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
  if (format.sampleType() == AudioFormat::SignedInt && format.sampleSize() == 32) sample = QAudioFormat::Int32;
  else if (format.sampleType() == AudioFormat::Float && format.sampleSize() == 32) sample = QAudioFormat::Float;
  else if (format.sampleType() == AudioFormat::SignedInt && format.sampleSize() == 16) sample = QAudioFormat::Int16;
  else if (format.sampleType() == AudioFormat::UnsignedInt && format.sampleSize() == 8) sample = QAudioFormat::UInt8;
  result.setSampleFormat(sample);
  return result;
}

// --- AudioDecoder

AudioDecoder::AudioDecoder(MediaContext* context, QObject* parent) : QObject(parent), m_context(context) {
  m_decoder.reset(ffmpeg_toolkit::AVDecoder::openFromUrl(context->mediaInfo().name().toUtf8().constData(),
                                                          AVMEDIA_TYPE_AUDIO));
  setAudioFormat(defaultAudioFormat());
}

AudioDecoder::~AudioDecoder() { av_frame_free(&m_pending); }

AudioFormat AudioDecoder::defaultAudioFormat() {
  return AudioFormat("audio/pcm", AudioFormat::defaultAudioFormat().byteOrder(), AudioFormat::SignedInt, 48000, 2, 16);
}

void AudioDecoder::setAudioFormat(const AudioFormat& format) {
  if (!m_decoder) return;
  m_resampler.reset();
  m_passThrough = false;
  const int sampleFormat = audioHandlerSampleFormatFor(format);
  if (sampleFormat == AV_SAMPLE_FMT_NONE) return;
  const AVCodecContext* context = m_decoder->codecContext();
  // A stream already in the output format needs no conversion: its frames pass unchanged.
  m_passThrough = context->ch_layout.nb_channels == format.channelCount() &&
                  context->sample_rate == format.sampleRate() && context->sample_fmt == sampleFormat;
  // Planar streams differ in sample_fmt from their packed twins (S16P against S16), so they go
  // through the resampler even at the right rate and channel count.
  if (!m_passThrough)
    m_resampler.reset(ffmpeg_toolkit::AVResampler::createFromParameters(
        context->ch_layout.nb_channels, context->sample_rate, context->sample_fmt, format.channelCount(),
        format.sampleRate(), sampleFormat));
  m_outputFormat = format;
}

AVFrame* AudioDecoder::convert(const AVFrame* decoded) const {
  if (m_passThrough) return av_frame_clone(decoded);
  return m_resampler ? m_resampler->resample(decoded) : nullptr;
}

// A look ahead: the frame stays in m_pending and belongs to the decoder, so repeated calls return
// the same one until takeNextFrame() or seek(). takeNextFrame() passes it to the caller, who then
// frees it.
AVFrame* AudioDecoder::nextFrame() {
  if (!m_decoder || !canConvert()) return nullptr;
  if (m_pending) return m_pending;
  AVFrame* decoded = m_decoder->next();
  if (!decoded) return nullptr;
  m_pending = convert(decoded);
  av_frame_free(&decoded);
  return m_pending;
}

AVFrame* AudioDecoder::takeNextFrame() {
  AVFrame* frame = nextFrame();
  m_pending = nullptr;
  return frame;
}

void AudioDecoder::seek(qint64 msecs) {
  if (!m_decoder || !canConvert()) return;
  AVFrame* found = m_decoder->seek(msecs);
  if (!found) return;
  // The frame decoded ahead belongs to the old position and would be heard first.
  av_frame_free(&m_pending);
  m_pending = convert(found);
  av_frame_free(&found);
}

qint64 AudioDecoder::framePts(const AVFrame* frame) const {
  if (!m_decoder || !frame) return -1;
  // The time base turns stamps into milliseconds: in units of 1/48000 s, 96000 becomes 2000.
  const qint64 stamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
  return qint64(double(stamp) * m_decoder->streamTimeBaseInMs());
}

AudioFormat AudioDecoder::audioFormat() const {
  if (m_passThrough) return m_outputFormat;
  if (!m_resampler) return {};
  const AudioFormat fallback = AudioFormat::defaultAudioFormat();
  AudioFormat::SampleType type = fallback.sampleType();
  int size = fallback.sampleSize();
  switch (m_resampler->outputSampleFormat()) {
    case AV_SAMPLE_FMT_U8:
      type = AudioFormat::UnsignedInt;
      size = 8;
      break;
    case AV_SAMPLE_FMT_S16:
      type = AudioFormat::SignedInt;
      size = 16;
      break;
    case AV_SAMPLE_FMT_S32:
      type = AudioFormat::SignedInt;
      size = 32;
      break;
    case AV_SAMPLE_FMT_FLT:
      type = AudioFormat::Float;
      size = 32;
      break;
    default:
      break;
  }
  return AudioFormat("audio/pcm", fallback.byteOrder(), type, m_resampler->outputSampleRate(),
                     m_resampler->outputChannelCount(), size);
}

int AudioDecoder::audioFrameSizeInBytes(const AVFrame* frame) {
  if (!frame) return 0;
  return frame->ch_layout.nb_channels * frame->nb_samples * av_get_bytes_per_sample(AVSampleFormat(frame->format));
}

// --- AudioBuffer

AudioBuffer::AudioBuffer(AudioHandler* handler, QObject* parent) : QIODevice(parent), m_handler(handler) {}

bool AudioBuffer::open(OpenMode mode) {
  if (isOpen()) return true;
  if (m_decoder) m_decoder->deleteLater();
  m_decoder = new AudioDecoder(m_handler->context(), this);
  // Unbuffered: every read reaches readData, so the clock is taken at each pull.
  return QIODevice::open(mode | QIODevice::Unbuffered);
}

void AudioBuffer::close() {
  if (!isOpen()) return;
  if (m_decoder) m_decoder->deleteLater();
  QIODevice::close();
}

AudioFormat AudioBuffer::audioFormat() const { return isOpen() && m_decoder ? m_decoder->audioFormat() : AudioFormat(); }

// pos is in milliseconds, not bytes as elsewhere in QIODevice. Clearing the flag lets the end be
// reported again after the move.
bool AudioBuffer::seek(qint64 pos) {
  m_endScheduled = false;
  if (m_decoder) m_decoder->seek(pos);
  return true;
}

qint64 AudioBuffer::bytesAvailable() const {
  if (!isOpen() || !m_decoder) return 0;
  return AudioDecoder::audioFrameSizeInBytes(m_decoder->nextFrame());
}

qint64 AudioBuffer::bufferedMsecs(qint64 extraBytes) const {
  const AudioOutput* output = m_handler->output();
  if (!output) return 0;
  // What the output still holds, in time: 38400 bytes of buffer with 9600 free leave 28800, or 150
  // ms at the default format.
  const qint64 bytes = output->bufferSize() + extraBytes - output->bytesFree();
  return audioFormat().durationForBytes(int(bytes)) / 1000;
}

qint64 AudioBuffer::readData(char* data, qint64 maxSize) {
  if (!isOpen() || !m_decoder) return 0;
  // The next frame will be heard only after the held sound, so the position now is its time less
  // that: 5000 ms with 150 ms held reports 4850.
  if (const AVFrame* next = m_decoder->nextFrame()) emit ptsChanged(int(m_decoder->framePts(next) - bufferedMsecs(0)));
  qint64 copied = 0;
  while (const AVFrame* next = m_decoder->nextFrame()) {
    const int size = AudioDecoder::audioFrameSizeInBytes(next);
    // Frames are never split. With room for 10000 bytes, two frames of 4096 go out and the third
    // stays pending for the next read, so the output's buffer must be larger than one frame.
    if (copied + size > maxSize) return copied;
    AVFrame* frame = m_decoder->takeNextFrame();
    std::memcpy(data + copied, frame->data[0], size_t(size));
    av_frame_free(&frame);
    copied += size;
  }
  // The end is reported once: the sink keeps pulling from an ended stream.
  if (AudioOutput* output = m_handler->output(); output && !m_endScheduled) {
    // Reached only when the decoder has no further frame. The end is due after the held sound and
    // the copied bytes, which the output does not count yet.
    m_endScheduled = true;
    output->callAfterHeldSound(copied, this, SLOT(finalizePts()));
  }
  return copied;
}

qint64 AudioBuffer::writeData(const char*, qint64) { return 0; }

// The exact product that MediaPlayerImpl::atPlaybackEnd() compares with; the last frame's time
// alone could fall short of it.
void AudioBuffer::finalizePts() { emit ptsChanged(int(m_handler->context()->mediaInfo().duration() * 1000)); }

// --- AudioHandler

AudioHandler::AudioHandler(MediaContext* context, QObject* parent) : MediaInterface(parent), m_context(context) {}

AudioHandler::~AudioHandler() {
  if (m_state != Paused) {
    m_state = Paused;
    if (m_output) m_output->suspend();
  }
  teardown();
}

void AudioHandler::teardown() {
  if (m_output) {
    // The output stops first because it pulls from the buffer. deleteLater() keeps both objects
    // alive until control returns to the event loop, in case this call came from one of their
    // signals.
    m_output->stop();
    m_output->deleteLater();
    m_output = nullptr;
  }
  if (m_buffer) {
    // A replaced buffer's late end report must not reach the new position.
    m_buffer->disconnect(this);
    m_buffer->close();
    m_buffer->deleteLater();
    m_buffer = nullptr;
  }
}

void AudioHandler::setup() {
  teardown();
  m_buffer = new AudioBuffer(this, this);
  m_buffer->open(QIODevice::ReadOnly);
  connect(m_buffer, &AudioBuffer::ptsChanged, this, [this](int pts) { emit ptsChanged(pts); });
  m_output = AudioOutput::create(m_buffer->audioFormat(), this);
  m_outputIsClockPaced = !m_output;
  // Sound off is set here but never cleared: only a device that starts in startOutput() shows that
  // sound is back.
  if (m_outputIsClockPaced) {
    m_output = AudioOutput::createClockPaced(m_buffer->audioFormat(), this);
    setSoundOff(true);
  }
  configureOutput();
}

void AudioHandler::configureOutput() {
  // 200000 microseconds: 38400 bytes at the default format. Each new output needs this again, as
  // size and volume belong to the output.
  m_output->setBufferSize(m_buffer->audioFormat().bytesForDuration(200000));
  m_output->setVolume(m_volume / 100.0);
}

void AudioHandler::setState(State state) {
  if (state == m_state) return;
  m_state = state;
  if (!m_output) return;
  if (state == Paused) {
    m_output->suspend();
  } else if (m_output->state() == QAudio::SuspendedState) {
    m_output->resume();
  } else {
    // A new output, as after a seek, is stopped rather than suspended and has to be started with
    // the buffer.
    startOutput();
  }
}

void AudioHandler::startOutput() {
  m_output->start(m_buffer);
  if (m_outputIsClockPaced) return;
  if (m_output->state() != QAudio::StoppedState) {
    setSoundOff(false);
    return;
  }
  // Sound that cannot be decoded is no fault of the device: it stays silent without a clock.
  if (m_buffer->audioFormat().isNull()) return;
  m_output->stop();
  m_output->deleteLater();
  m_output = AudioOutput::createClockPaced(m_buffer->audioFormat(), this);
  m_outputIsClockPaced = true;
  configureOutput();
  setSoundOff(true);
  // Started directly, since m_state is already Playing and setState() would return early. The same
  // buffer goes on serving.
  m_output->start(m_buffer);
}

void AudioHandler::setSoundOff(bool off) {
  if (off == m_soundOff) return;
  m_soundOff = off;
  if (off) qWarning() << "Media player has no audio output it can open: playing without sound on the system clock";
  emit soundOffChanged(off);
}

void AudioHandler::seek(int msecs) {
  const State before = m_state;
  pause();
  if (m_state != Paused) return;
  // Replacing the pair discards the sound held from the old position, up to 200 ms of it.
  teardown();
  setup();
  // Must come before start(), which may pull the first frames at once.
  m_buffer->seek(msecs);
  if (before == Playing) start();
}

void AudioHandler::setVolume(int volume) {
  if (volume == m_volume) return;
  // Remembered even without an output; configureOutput() applies it to the next one.
  m_volume = volume;
  if (m_output) m_output->setVolume(volume / 100.0);
}

}  // namespace media_player_impl

#include "views/media_player/impl/ffmpeg/moc_AudioHandler.cpp"
