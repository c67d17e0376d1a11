#include <QMutex>
#include <QSignalSpy>

#include "VirtualAudioFixture.h"
#include "media/audio_devices/AudioFrameSource.h"
#include "media/audio_devices/AudioOutput.h"
#include "support/LogCapture.h"

namespace {

using Type = PlatformAudioFormat::SampleType;

// Frames queued by the test, or an endless stereo tone.
class TestFrameSource : public AudioFrameSource {
 public:
  void queue(const QByteArray& frame) {
    QMutexLocker lock(&m_mutex);
    m_frames.append(frame);
  }
  void playTone(double frequency, double amplitude) {
    QMutexLocker lock(&m_mutex);
    m_tone = tone(frequency, amplitude);
  }
  QByteArray nextAudioFrame() override {
    QMutexLocker lock(&m_mutex);
    if (!m_frames.isEmpty()) return m_frames.takeFirst();
    if (!m_tone) return QByteArray();
    QList<qint16> samples;
    for (int i = 0; i < 480; ++i, ++m_position) {
      const qint16 v = qint16(std::lround(m_tone(m_position, 0) * 32767));
      samples << v << v;
    }
    return int16Bytes(samples);
  }
  bool hasNextAudioFrame() override {
    QMutexLocker lock(&m_mutex);
    return !m_frames.isEmpty() || m_tone;
  }

 private:
  QMutex m_mutex;
  QList<QByteArray> m_frames;
  VirtualAudioBackend::SignalGenerator m_tone;
  qint64 m_position = 0;
};

QByteArray constantStereoFrame(qint16 value) { return int16Bytes(QList<qint16>(960, value)); }

class AudioOutputTest : public VirtualAudioFixture {
 protected:
  VirtualAudioBackend::Recording onlyRecording(const QString& device) {
    const auto recordings = backend->recordings(device);
    EXPECT_EQ(recordings.size(), 1) << device.toStdString();
    return recordings.isEmpty() ? VirtualAudioBackend::Recording() : recordings.first();
  }
  TestFrameSource source;
};

TEST_F(AudioOutputTest, PlaysSilenceWhenTheSourceHasNothing) {
  AudioOutput output(&source);
  QSignalSpy levels(&output, &AudioOutput::speakerSignalLevel);
  ASSERT_TRUE(output.initDevice(AudioDeviceInfo::defaultOutputDevice().id(), 48000, 2, false));
  output.start();
  EXPECT_TRUE(output.isRunning());
  backend->advance(100);
  const auto recording = onlyRecording("spk-builtin");
  EXPECT_EQ(recording.format, PlatformAudioFormat(48000, 1, Type::Float32));
  EXPECT_EQ(recording.data, QByteArray(10 * 1920, '\0'));
  EXPECT_EQ(recording.shortCallbacks, 0) << "the device is never starved";
  ASSERT_EQ(levels.count(), 10);
  for (const auto& args : levels) EXPECT_EQ(args.at(0).toDouble(), 0.0);
}

TEST_F(AudioOutputTest, HandsOverOnlyWhatOneFrameGivesWhenTheDeviceAsksForMore) {
  backend->setPeriodFrames(kOut, "spk-builtin", 512);
  source.queue(constantStereoFrame(16384));
  AudioOutput output(&source);
  QSignalSpy pulled(&output, &AudioOutput::nextAudioFrameReceived);
  output.initDevice("spk-builtin", 48000, 2, false);
  output.start();
  backend->advance(11);
  const auto recording = onlyRecording("spk-builtin");
  EXPECT_EQ(recording.data.size(), 1920);
  EXPECT_EQ(recording.shortCallbacks, 1);
  EXPECT_EQ(pulled.count(), 1);
}

TEST_F(AudioOutputTest, PullsOneSourceFrameEveryTenMilliseconds) {
  source.playTone(1000, 0.5);
  AudioOutput output(&source);
  QSignalSpy pulled(&output, &AudioOutput::nextAudioFrameReceived);
  QSignalSpy levels(&output, &AudioOutput::speakerSignalLevel);
  output.initDevice("spk-builtin", 48000, 2, false);
  output.start();
  backend->advance(1000);
  EXPECT_EQ(pulled.count(), 100);
  for (const auto& args : pulled) ASSERT_EQ(args.at(0).toByteArray().size(), 1920);
  const auto recording = onlyRecording("spk-builtin");
  ASSERT_EQ(recording.data.size(), 48000 * 4);
  EXPECT_NEAR(frequencyOf(floatSamples(recording.data), 1, 0, 48000), 1000.0, 10.0);
  EXPECT_EQ(levels.count(), 100);
  EXPECT_GT(levels.last().at(0).toDouble(), 0.5);
}

TEST_F(AudioOutputTest, VolumeScalesFramesBeforeConversion) {
  AudioOutput output(&source);
  QSignalSpy pulled(&output, &AudioOutput::nextAudioFrameReceived);
  output.initDevice("spk-builtin", 48000, 2, false);
  output.start();
  source.queue(constantStereoFrame(20000));
  backend->advance(10);
  output.setVolume(0.5);
  source.queue(constantStereoFrame(20000));
  backend->advance(10);
  ASSERT_EQ(pulled.count(), 2);
  EXPECT_EQ(pulled[1].at(0).toByteArray(), constantStereoFrame(10000));
  const QList<float> played = floatSamples(onlyRecording("spk-builtin").data);
  ASSERT_EQ(played.size(), 960);
  EXPECT_NEAR(played[480 + 100], played[100] / 2, 1e-4);
}

TEST_F(AudioOutputTest, UnknownDeviceOpensTheDefault) {
  LogCapture log;
  AudioOutput output(&source);
  EXPECT_TRUE(output.initDevice("unplugged", 48000, 2, true));
  output.start();
  backend->advance(10);
  onlyRecording("spk-builtin");
  EXPECT_TRUE(log.contains(QtDebugMsg, "no found. Selcet default audio device."));
}

TEST_F(AudioOutputTest, ASpeakerThatRefusesMonoFloatGetsItsOwnFormat) {
  const PlatformAudioFormat cd(44100, 2, Type::Int16);
  backend->setSupportedFormats(kOut, "spk-hdmi", {cd});
  source.playTone(1000, 0.5);
  AudioOutput output(&source);
  output.initDevice("spk-hdmi", 48000, 2, false);
  output.start();
  backend->advance(1000);
  const auto recording = onlyRecording("spk-hdmi");
  EXPECT_EQ(recording.format, cd);
  EXPECT_GE(recording.data.size(), 44100 * 4 * 98 / 100);
  const QList<qint16> played = int16Samples(recording.data);
  EXPECT_NEAR(frequencyOf(played.mid(8820), 2, 0, 44100), 1000.0, 10.0);
  EXPECT_NEAR(frequencyOf(played.mid(8820), 2, 1, 44100), 1000.0, 10.0);
}

TEST_F(AudioOutputTest, AnOutputThatCannotOpenIsReportedAndStartDoesNothing) {
  const struct {
    const char* name;
    std::function<void()> script;
    const char* warning;
  } cases[] = {
      {"no speakers",
       [this] {
         backend->removeDevice(kOut, "spk-builtin");
         backend->removeDevice(kOut, "spk-hdmi");
       },
       "Can't create HAL unit: There is no output device."},
      {"no format", [this] { backend->setSupportedFormats(kOut, "spk-builtin", {PlatformAudioFormat()}); },
       "Can't set output stream format for HAL unit: "},
      {"open fails", [this] { backend->setOpenFailure(kOut, "spk-builtin", "busy"); },
       "Can't initialize HAL unit: busy"},
  };
  for (const auto& c : cases) {
    SetUp();
    c.script();
    LogCapture log;
    AudioOutput output(&source);
    EXPECT_FALSE(output.initDevice("spk-builtin", 48000, 2, false)) << c.name;
    EXPECT_TRUE(log.contains(QtWarningMsg, c.warning)) << c.name;
    output.start();
    EXPECT_FALSE(output.isRunning()) << c.name;
    EXPECT_EQ(backend->streamCount(kOut, "spk-builtin"), 0) << c.name;
  }
}

TEST_F(AudioOutputTest, AFailedStartIsReportedNotShownAsRunning) {
  backend->setStartFailure(kOut, "spk-builtin", "no clock");
  LogCapture log;
  AudioOutput output(&source);
  QSignalSpy failures(&output, &AudioOutput::deviceFailed);
  ASSERT_TRUE(output.initDevice("spk-builtin", 48000, 2, false));
  output.start();
  EXPECT_FALSE(output.isRunning());
  EXPECT_EQ(failures.count(), 1);
  EXPECT_TRUE(log.contains(QtWarningMsg, "Can't start audio output device: no clock"));
}

TEST_F(AudioOutputTest, ASecondInitReleasesTheFirstDevice) {
  AudioOutput output(&source);
  output.initDevice("spk-builtin", 48000, 2, false);
  EXPECT_EQ(backend->streamCount(kOut, "spk-builtin"), 1);
  output.initDevice("spk-hdmi", 48000, 2, false);
  EXPECT_EQ(backend->streamCount(kOut, "spk-builtin"), 0);
  EXPECT_EQ(backend->streamCount(kOut, "spk-hdmi"), 1);
}

TEST_F(AudioOutputTest, StopKeepsTheDeviceOpen) {
  source.playTone(440, 0.5);
  AudioOutput output(&source);
  QSignalSpy pulled(&output, &AudioOutput::nextAudioFrameReceived);
  output.initDevice("spk-builtin", 48000, 2, false);
  output.start();
  backend->advance(50);
  output.stop();
  EXPECT_FALSE(output.isRunning());
  EXPECT_EQ(backend->streamCount(kOut, "spk-builtin"), 1);
  backend->advance(50);
  EXPECT_EQ(pulled.count(), 5);
  output.start();
  backend->advance(50);
  EXPECT_EQ(pulled.count(), 10);
}

TEST_F(AudioOutputTest, ARemovedSpeakerStopsAndTheDefaultTakesOverAtTheNextDeviceChange) {
  source.playTone(440, 0.5);
  AudioOutput output(&source);
  QSignalSpy failures(&output, &AudioOutput::deviceFailed);
  output.initDevice("spk-hdmi", 48000, 2, false);
  output.start();
  backend->advance(100);
  LogCapture log;
  backend->removeDevice(kOut, "spk-hdmi");
  ASSERT_TRUE(failures.wait(5000));
  EXPECT_TRUE(log.contains(QtWarningMsg, "Audio output device stopped: The device was removed."));
  EXPECT_FALSE(output.isRunning());

  waitForListenerCount(1);
  backend->addDevice(kIn, "mic-bt", "Bluetooth Headset");
  EXPECT_TRUE(output.isRunning());
  backend->advance(100);
  EXPECT_EQ(onlyRecording("spk-builtin").data.size(), 10 * 1920);
}

}  // namespace
