// The Qt Multimedia back end against a PipeWire daemon of this program's own with pipewire-pulse
// beside it (Qt Multimedia 6.4 plays and records through PulseAudio on Linux), and a test session
// manager that links streams to devices: the devices as the system lists them, a tone played to
// the speaker and heard back by a microphone in the room, a device unplugged under a running
// stream, and the refusals.
#include <gtest/gtest.h>

#include <QMutex>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/audio/LinuxQtAudioBackend.h"
#include "platform/audio/PlatformAudioStream.h"
#include "support/pipewire/PrivatePipeWire.h"
#include "support/pipewire/TestSessionManager.h"

namespace linux_qt_audio_test {

using Direction = PlatformAudioDirection;
using Type = PlatformAudioFormat::SampleType;
using pipewire_test::PipeWireSetup;
using pipewire_test::PrivatePipeWire;
using pipewire_test::TestSessionManager;

const QString kSpeaker = QStringLiteral("quelda-test-speaker");
const QString kHeadset = QStringLiteral("quelda-test-headset");
const QString kLineIn = QStringLiteral("quelda-test-line-in");
const QString kMicrophone = QStringLiteral("quelda-test-microphone");
const QString kUsbSpeaker = QStringLiteral("quelda-test-usb-speaker");

constexpr int kFlowMillis = 20000;
// What the test plays to the speaker: a 1 kHz tone at half scale.
constexpr double kPlayedHz = 1000.0;
constexpr double kPlayedAmplitude = 0.5;

// The sound devices of a desktop: two speakers and two inputs, each default device made after the
// other of its direction, so that the system lists it second. The microphone hears the speaker,
// as in a room (the session manager below links them). The speakers drive their graphs.
QByteArray deviceConfig() {
  return R"(
    { factory = adapter args = { factory.name = support.null-audio-sink node.name = quelda-test-speaker
        node.description = "Test Speaker" media.class = Audio/Sink audio.position = [ FL FR ]
        node.driver = true priority.session = 1000 object.linger = true
        adapter.auto-port-config = { mode = dsp monitor = true position = preserve } } }
    { factory = adapter args = { factory.name = support.null-audio-sink node.name = quelda-test-headset
        node.description = "Test Headset" media.class = Audio/Sink audio.position = [ FL FR ]
        node.driver = true priority.session = 2000 object.linger = true
        adapter.auto-port-config = { mode = dsp monitor = true position = preserve } } }
    { factory = adapter args = { factory.name = support.null-audio-sink node.name = quelda-test-line-in
        node.description = "Test Line In" media.class = Audio/Source/Virtual audio.position = [ FL FR ]
        priority.session = 2500 object.linger = true
        adapter.auto-port-config = { mode = dsp monitor = true position = preserve } } }
    { factory = adapter args = { factory.name = support.null-audio-sink node.name = quelda-test-microphone
        node.description = "Test Microphone" media.class = Audio/Source audio.position = [ FL FR ]
        priority.session = 3000 object.linger = true
        adapter.auto-port-config = { mode = dsp monitor = true position = preserve } } }
)";
}

// Started before any test touches Qt Multimedia: its PulseAudio connection is made once.
class PipeWireSoundSystem : public ::testing::Environment {
 public:
  static inline TestSessionManager* manager = nullptr;
  static inline QString missingReason;

  void SetUp() override {
    m_daemon = std::make_unique<PrivatePipeWire>();
    if (!m_daemon->start(&missingReason, PipeWireSetup{deviceConfig(), true})) return;
    m_daemon->exportToThisProcess();
    m_manager = std::make_unique<TestSessionManager>(m_daemon->connect());
    if (!m_manager->isConnected()) {
      missingReason = QStringLiteral("the test session manager cannot connect to the daemon");
      return;
    }
    m_manager->addRoute(kSpeaker, kMicrophone);
    // The sound server learns of the devices a moment after it listens, one by one, and names
    // the defaults as they come: the tests start once it has settled, as a desktop's has.
    LinuxQtAudioBackend backend;
    if (!QTest::qWaitFor(
            [&] {
              return backend.defaultDeviceId(Direction::Output) == kHeadset &&
                     backend.devices(Direction::Input).size() == 2;
            },
            kFlowMillis)) {
      missingReason = QStringLiteral("the sound server did not settle on its default devices");
      return;
    }
    manager = m_manager.get();
  }

  void TearDown() override {
    manager = nullptr;
    m_manager.reset();
    m_daemon.reset();
  }

 private:
  std::unique_ptr<PrivatePipeWire> m_daemon;
  std::unique_ptr<TestSessionManager> m_manager;
};

const auto* const kSoundSystem = ::testing::AddGlobalTestEnvironment(new PipeWireSoundSystem);

double sampleAt(const char* bytes, Type type) {
  if (type == Type::Int16) {
    qint16 value = 0;
    std::memcpy(&value, bytes, sizeof(value));
    return value / 32768.0;
  }
  float value = 0;
  std::memcpy(&value, bytes, sizeof(value));
  return value;
}

void putSample(char* bytes, Type type, double value) {
  if (type == Type::Int16) {
    const auto sample = qint16(std::lround(value * 32767));
    std::memcpy(bytes, &sample, sizeof(sample));
  } else {
    const auto sample = float(value);
    std::memcpy(bytes, &sample, sizeof(sample));
  }
}

// The first channel of what a capture stream gave, from its audio thread, in [-1, 1].
class Recording {
 public:
  explicit Recording(const PlatformAudioFormat& format) : m_format(format) {}

  void append(const char* data, int size) {
    QMutexLocker lock(&m_mutex);
    m_pending.append(data, size);
    const int frameBytes = m_format.bytesPerFrame();
    qsizetype offset = 0;
    for (; offset + frameBytes <= m_pending.size(); offset += frameBytes) {
      m_samples.append(sampleAt(m_pending.constData() + offset, m_format.sampleType));
    }
    m_pending.remove(0, offset);
  }
  // Everything from the first loud sample on (a stream starts with silence while it is linked).
  QList<double> sound() {
    QMutexLocker lock(&m_mutex);
    while (m_firstLoud < m_samples.size() && std::abs(m_samples[m_firstLoud]) < 0.05) ++m_firstLoud;
    return m_samples.mid(m_firstLoud);
  }
  qsizetype soundFrames() { return sound().size(); }

 private:
  PlatformAudioFormat m_format;
  QMutex m_mutex;
  QByteArray m_pending;
  QList<double> m_samples;
  qsizetype m_firstLoud = 0;
};

struct Tone {
  double peak = 0;
  double hz = 0;
};

// The loudest sample, and the tone's frequency from the typical distance between upward zero
// crossings: a stream may lose a moment to an underrun (silence, no crossings), which must not
// count as a slower tone. A crossing counts only after the tone went well below zero: the
// resampler rings faintly around zero after each underrun, and on a loaded machine those many
// tiny crossings outnumbered the tone's.
Tone measure(const QList<double>& samples, int sampleRate) {
  Tone tone;
  QList<qsizetype> crossings;
  bool belowZero = false;
  for (qsizetype i = 0; i < samples.size(); ++i) {
    tone.peak = std::max(tone.peak, std::abs(samples[i]));
    if (samples[i] < -kPlayedAmplitude * 0.25) belowZero = true;
    if (belowZero && i > 0 && samples[i - 1] < 0 && samples[i] >= 0) {
      crossings.append(i);
      belowZero = false;
    }
  }
  QList<qsizetype> periods;
  for (qsizetype i = 1; i < crossings.size(); ++i) periods.append(crossings[i] - crossings[i - 1]);
  if (periods.isEmpty()) return tone;
  std::nth_element(periods.begin(), periods.begin() + periods.size() / 2, periods.end());
  tone.hz = double(sampleRate) / double(periods[periods.size() / 2]);
  return tone;
}

class LinuxQtAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PipeWireSoundSystem::manager) {
      if (PrivatePipeWire::isRequired()) FAIL() << PipeWireSoundSystem::missingReason.toStdString();
      GTEST_SKIP() << PipeWireSoundSystem::missingReason.toStdString();
    }
  }

  std::unique_ptr<PlatformAudioStream> makeStream(Direction direction, const QString& id) {
    QString error;
    auto stream = backend.createStream(direction, id, &error);
    EXPECT_TRUE(stream) << error.toStdString();
    return stream;
  }

  LinuxQtAudioBackend backend;
};

TEST_F(LinuxQtAudioTest, DevicesAreListedAsTheSystemNamesThemWithTheDefaultFirst) {
  EXPECT_EQ(backend.devices(Direction::Output),
            (QList<PlatformAudioDevice>{{kHeadset, QStringLiteral("Test Headset"), Direction::Output},
                                        {kSpeaker, QStringLiteral("Test Speaker"), Direction::Output}}));
  EXPECT_EQ(backend.defaultDeviceId(Direction::Output), kHeadset);
  // Monitors of speakers are no microphones. (Qt Multimedia 6.4 marks no input of pipewire-pulse
  // as the default, so the inputs keep the system's order.)
  EXPECT_EQ(backend.devices(Direction::Input),
            (QList<PlatformAudioDevice>{{kLineIn, QStringLiteral("Test Line In"), Direction::Input},
                                        {kMicrophone, QStringLiteral("Test Microphone"), Direction::Input}}));
}

TEST_F(LinuxQtAudioTest, AToneRenderedToTheSpeakerIsHeardByTheMicrophoneInTheAskedFormats) {
  const struct {
    PlatformAudioFormat played;
    PlatformAudioFormat heard;
  } cases[] = {
      {PlatformAudioFormat(48000, 2, Type::Int16), PlatformAudioFormat(48000, 2, Type::Int16)},
      {PlatformAudioFormat(44100, 1, Type::Float32), PlatformAudioFormat(16000, 1, Type::Int16)},
      {PlatformAudioFormat(48000, 2, Type::Float32), PlatformAudioFormat(44100, 1, Type::Float32)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(("played " + c.played.toString() + ", heard " + c.heard.toString()).toStdString());
    auto speaker = makeStream(Direction::Output, kSpeaker);
    auto microphone = makeStream(Direction::Input, kMicrophone);
    ASSERT_TRUE(speaker && microphone);
    EXPECT_EQ(speaker->direction(), Direction::Output);
    EXPECT_EQ(microphone->deviceId(), kMicrophone);
    EXPECT_EQ(speaker->supportedFormat(c.played), c.played);
    EXPECT_EQ(microphone->supportedFormat(c.heard), c.heard);

    std::atomic<qint64> renderedFrames{0};
    const PlatformAudioFormat played = c.played;
    speaker->setRenderCallback([&renderedFrames, played](char* data, int size) {
      const int frames = size / played.bytesPerFrame();
      for (int i = 0; i < frames; ++i) {
        const double t = double(renderedFrames + i) / played.sampleRate;
        const double value = kPlayedAmplitude * std::sin(2 * M_PI * kPlayedHz * t);
        for (int channel = 0; channel < played.channelCount; ++channel) {
          putSample(data + i * played.bytesPerFrame() + channel * played.bytesPerSample(), played.sampleType, value);
        }
      }
      renderedFrames += frames;
      return frames * played.bytesPerFrame();
    });
    speaker->setCaptureCallback([](const char*, int) { ADD_FAILURE() << "a playback stream captured"; });
    Recording recording(c.heard);
    microphone->setCaptureCallback([&](const char* data, int size) { recording.append(data, size); });
    microphone->setRenderCallback([](char*, int) -> int {
      ADD_FAILURE() << "a capture stream rendered";
      return 0;
    });

    QString error;
    ASSERT_TRUE(microphone->open(c.heard, &error)) << error.toStdString();
    ASSERT_TRUE(speaker->open(c.played, &error)) << error.toStdString();
    EXPECT_EQ(microphone->format(), c.heard);
    ASSERT_TRUE(microphone->start(&error)) << error.toStdString();
    ASSERT_TRUE(speaker->start(&error)) << error.toStdString();
    EXPECT_TRUE(speaker->isRunning() && microphone->isRunning());
    // A quarter of a second of the tone heard and played: the speaker keeps pulling all the while.
    // Both are waited for, since what the microphone hears first may still be the previous case's
    // tone, which the sound server had buffered.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return recording.soundFrames() >= c.heard.sampleRate / 4 && renderedFrames >= c.played.sampleRate / 4;
        },
        kFlowMillis))
        << "rendered frames: " << renderedFrames << ", heard frames: " << recording.soundFrames();
    speaker->stop();
    microphone->stop();
    EXPECT_FALSE(speaker->isRunning() || microphone->isRunning());
    EXPECT_GE(renderedFrames, c.played.sampleRate / 4);
    // The tone at the asked rate tells that the samples are in the asked layout. Mixing channels
    // down or up changes its level by some 3 dB either way; it stays well below full scale.
    const Tone tone = measure(recording.sound(), c.heard.sampleRate);
    EXPECT_NEAR(tone.hz, kPlayedHz, kPlayedHz * 0.05);
    EXPECT_GT(tone.peak, kPlayedAmplitude * 0.5);
    EXPECT_LT(tone.peak, 0.9);
  }
}

TEST_F(LinuxQtAudioTest, AnUnpluggedSpeakerStopsItsStreamWithTheReasonAndTheListenersHear) {
  QMutex mutex;
  QList<PlatformAudioDeviceChange> changes;
  const int listener = backend.addDeviceListener([&](PlatformAudioDeviceChange change) {
    QMutexLocker lock(&mutex);
    changes.append(change);
  });
  const auto listChanges = [&] {
    QMutexLocker lock(&mutex);
    return changes.count(PlatformAudioDeviceChange::DeviceListChanged);
  };
  const auto listed = [&] {
    for (const PlatformAudioDevice& device : backend.devices(Direction::Output)) {
      if (device.id == kUsbSpeaker) return true;
    }
    return false;
  };

  ASSERT_TRUE(PipeWireSoundSystem::manager->addNode(
      QStringLiteral("adapter"),
      {{"factory.name", "support.null-audio-sink"},
       {"node.name", kUsbSpeaker},
       {"node.description", "USB Speaker"},
       {"media.class", "Audio/Sink"},
       {"audio.position", "FL,FR"},
       {"node.driver", "true"},
       {"adapter.auto-port-config", "{ mode = dsp monitor = true position = preserve }"}},
      kFlowMillis));
  ASSERT_TRUE(QTest::qWaitFor([&] { return listChanges() >= 1 && listed(); }, kFlowMillis));

  const PlatformAudioFormat format(48000, 1, Type::Int16);
  auto stream = makeStream(Direction::Output, kUsbSpeaker);
  ASSERT_TRUE(stream);
  std::atomic<int> renders{0};
  std::atomic<int> errors{0};
  QString reason;
  stream->setRenderCallback([&](char* data, int size) {
    std::memset(data, 0, size_t(size));
    ++renders;
    return size;
  });
  stream->setErrorCallback([&](const QString& description) {
    QMutexLocker lock(&mutex);
    reason = description;
    ++errors;
  });
  QString error;
  ASSERT_TRUE(stream->open(format, &error)) << error.toStdString();
  ASSERT_TRUE(stream->start(&error)) << error.toStdString();
  // Pulled again and again: the stream runs on the device.
  ASSERT_TRUE(QTest::qWaitFor([&] { return renders > 10; }, kFlowMillis)) << renders;

  const int changesBefore = listChanges();
  PipeWireSoundSystem::manager->removeNode(kUsbSpeaker);
  ASSERT_TRUE(QTest::qWaitFor([&] { return errors > 0; }, kFlowMillis));
  {
    QMutexLocker lock(&mutex);
    EXPECT_EQ(reason, QStringLiteral("The device was removed."));
  }
  EXPECT_FALSE(stream->isRunning());
  EXPECT_TRUE(QTest::qWaitFor([&] { return listChanges() > changesBefore; }, kFlowMillis));
  EXPECT_FALSE(listed());
  // Gone for good: a new start is refused with the same words.
  EXPECT_FALSE(stream->start(&error));
  EXPECT_EQ(error, QStringLiteral("The device was removed."));
  EXPECT_EQ(errors, 1);
  backend.removeDeviceListener(listener);
}

TEST_F(LinuxQtAudioTest, MissingDevicesAndUnusableFormatsAreRefusedWithAReason) {
  QString error;
  EXPECT_EQ(backend.createStream(Direction::Output, QStringLiteral("quelda-no-such-speaker"), &error), nullptr);
  EXPECT_EQ(error, QStringLiteral("No such device: quelda-no-such-speaker"));
  // A speaker is no input, not even by its monitor.
  EXPECT_EQ(backend.createStream(Direction::Input, kSpeaker, &error), nullptr);
  EXPECT_EQ(error, QStringLiteral("No such device: ") + kSpeaker);

  auto stream = makeStream(Direction::Output, kSpeaker);
  ASSERT_TRUE(stream);
  EXPECT_FALSE(stream->start(&error));
  EXPECT_EQ(error, QStringLiteral("The stream is not open."));
  EXPECT_FALSE(stream->open(PlatformAudioFormat(), &error));
  EXPECT_EQ(error, QStringLiteral("The device does not take 0 Hz, 0 channels, Unknown."));
  EXPECT_FALSE(stream->format().isValid());
  EXPECT_FALSE(stream->isRunning());
}

}  // namespace linux_qt_audio_test
