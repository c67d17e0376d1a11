#include <QCoreApplication>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>

#include "VirtualAudioFixture.h"
#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/impl/AudioSignalLevelEstimator.h"
#include "support/LogCapture.h"

namespace {

using Type = PlatformAudioFormat::SampleType;

class AudioInputTest : public VirtualAudioFixture {
 protected:
  // Every frame the input handed on, in order.
  QList<QByteArray> framesOf(const QSignalSpy& spy) const {
    QList<QByteArray> frames;
    for (const auto& args : spy) frames.append(args.at(0).toByteArray());
    return frames;
  }
  QList<qint16> samplesOf(const QSignalSpy& spy) const {
    QList<qint16> samples;
    for (const QByteArray& frame : framesOf(spy)) samples += int16Samples(frame);
    return samples;
  }
  // A ramp that names each sample by its position.
  QList<qint16> ramp(int count) const {
    QList<qint16> samples;
    for (int i = 0; i < count; ++i) samples << qint16(i);
    return samples;
  }
};

TEST_F(AudioInputTest, DeliversExactTenMillisecondFramesAtTheRightRate) {
  const auto signal = tone(1000, 0.5);
  backend->setMicrophoneSignal("mic-builtin", signal);
  AudioInput input;
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  QSignalSpy levels(&input, &AudioInput::microphoneSignalLevel);
  ASSERT_TRUE(input.initDevice(AudioDeviceInfo::defaultInputDevice().id(), QString()));
  input.start();
  EXPECT_TRUE(input.isRunning());

  backend->advance(5);
  EXPECT_EQ(frames.count(), 0);
  backend->advance(5);
  EXPECT_EQ(frames.count(), 1);
  backend->advance(990);
  ASSERT_EQ(frames.count(), 100);
  for (const QByteArray& frame : framesOf(frames)) EXPECT_EQ(frame.size(), 960);

  // Unchanged at the initial volume: the microphone's own samples.
  const QList<qint16> samples = samplesOf(frames);
  for (int i = 0; i < samples.size(); ++i) {
    ASSERT_EQ(samples[i], qint16(std::lround(signal(i, 0) * 32768))) << i;
  }
  ASSERT_EQ(levels.count(), 100);
  // Every frame holds ten whole periods with a peak of half scale.
  EXPECT_NEAR(levels.last().at(0).toDouble(), 0.852, 0.001);
}

TEST_F(AudioInputTest, CutsFramesFromCallbacksOfAnySize) {
  backend->setMicrophoneSamples("mic-builtin", ramp(30000), true);
  backend->setPeriodFrames(kIn, "mic-builtin", 512);
  AudioInput input;
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  input.initDevice("mic-builtin", QString());
  input.start();
  backend->advance(11);  // one callback: one frame, 64 bytes kept
  EXPECT_EQ(frames.count(), 1);
  backend->advance(11);  // another: one frame, 128 bytes kept
  EXPECT_EQ(frames.count(), 2);
  EXPECT_EQ(samplesOf(frames), ramp(960)) << "the kept bytes lead the next frame";

  backend->setPeriodFrames(kIn, "mic-builtin", 1440);
  AudioInput big;
  QSignalSpy bigFrames(&big, &AudioInput::newCapturedFrame);
  big.initDevice("mic-builtin", QString());
  big.start();
  backend->advance(30);
  EXPECT_EQ(bigFrames.count(), 3) << "three frames from one callback of 1440 frames";
}

TEST_F(AudioInputTest, VolumeScalesSamplesAndLevel) {
  backend->setMicrophoneSamples("mic-builtin", QList<qint16>(480, 20000), true);
  AudioInput input;
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  QSignalSpy levels(&input, &AudioInput::microphoneSignalLevel);
  input.initDevice("mic-builtin", QString());
  input.start();
  backend->advance(10);
  input.setVolume(0.5);
  backend->advance(10);
  input.setVolume(0.0);
  backend->advance(10);
  ASSERT_EQ(frames.count(), 3);
  EXPECT_EQ(int16Samples(frames[0].at(0).toByteArray()), QList<qint16>(480, 20000));
  EXPECT_EQ(int16Samples(frames[1].at(0).toByteArray()), QList<qint16>(480, 10000));
  EXPECT_EQ(frames[2].at(0).toByteArray(), QByteArray(960, '\0'));
  EXPECT_EQ(levels[2].at(0).toDouble(), 0.0);
  EXPECT_NEAR(levels[1].at(0).toDouble(),
              audio_devices_impl::AudioSignalLevelEstimator::estimate(int16Bytes(QList<qint16>(1, 10000)), 48000, 2),
              1e-12);
}

TEST_F(AudioInputTest, BothProcessingModesCaptureFromTheChosenMicrophone) {
  const struct {
    QString output;
    const char* line;
  } cases[] = {
      {QString(), "Init Core Audio input audio device without system audio processing."},
      {"DefaultOutputDevice", "Init Core Audio input audio device with system audio processing."},
      {"spk-hdmi", "Init Core Audio input audio device with system audio processing."},
  };
  for (const auto& c : cases) {
    LogCapture log;
    AudioInput input;
    QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
    input.initDevice("mic-usb", c.output);
    input.start();
    backend->advance(10);
    EXPECT_EQ(frames.count(), 1);
    EXPECT_EQ(backend->runningStreamCount(kIn, "mic-usb"), 1);
    EXPECT_TRUE(log.contains(QtDebugMsg, c.line));
  }
}

TEST_F(AudioInputTest, AnUnknownMicrophoneFallsBackToTheDefault) {
  LogCapture log;
  AudioInput input;
  input.initDevice("unplugged", QString());
  input.start();
  EXPECT_TRUE(input.isRunning());
  EXPECT_EQ(backend->runningStreamCount(kIn, "mic-builtin"), 1);
  EXPECT_TRUE(log.contains(QtDebugMsg, "no found. Selcet default audio device."));
}

TEST_F(AudioInputTest, AMicrophoneThatRefusesTheVoiceFormatIsConverted) {
  const PlatformAudioFormat cd(44100, 2, Type::Int16);
  backend->setSupportedFormats(kIn, "mic-builtin", {cd});
  backend->setMicrophoneSignal("mic-builtin", tone(1000, 0.5, 44100));
  LogCapture log;
  AudioInput input;
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  input.initDevice("mic-builtin", QString());
  input.start();
  backend->advance(1000);
  EXPECT_GE(frames.count(), 98);
  EXPECT_LE(frames.count(), 100);
  for (const QByteArray& frame : framesOf(frames)) ASSERT_EQ(frame.size(), 960);
  EXPECT_NEAR(frequencyOf(samplesOf(frames).mid(960), 1, 0, 48000), 1000.0, 10.0);
  EXPECT_TRUE(log.contains(QtInfoMsg, "44100 Hz, 2 channels, Int16"));
}

TEST_F(AudioInputTest, SetupAndStartFailuresAreReportedAndNothingRuns) {
  const struct {
    const char* name;
    std::function<void()> script;
    const char* warning;
  } cases[] = {
      {"no microphone",
       [this] {
         backend->removeDevice(kIn, "mic-builtin");
         backend->removeDevice(kIn, "mic-usb");
       },
       "Can't create VPIO unit: There is no input device."},
      {"no format", [this] { backend->setSupportedFormats(kIn, "mic-builtin", {PlatformAudioFormat()}); },
       "Can't set capturing stream format for VPIO unit: "},
      {"open fails", [this] { backend->setOpenFailure(kIn, "mic-builtin", "busy"); }, "Can't initialize VPIO unit: busy"},
      {"start fails", [this] { backend->setStartFailure(kIn, "mic-builtin", "no clock"); },
       "Can't start audio input device: no clock"},
  };
  for (const auto& c : cases) {
    SetUp();
    c.script();
    LogCapture log;
    AudioInput input;
    QSignalSpy failures(&input, &AudioInput::deviceFailed);
    QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
    input.initDevice("mic-builtin", QString());
    input.start();
    EXPECT_FALSE(input.isRunning()) << c.name;
    EXPECT_EQ(failures.count(), 1) << c.name;
    EXPECT_TRUE(log.contains(QtWarningMsg, c.warning)) << c.name;
    backend->advance(100);
    EXPECT_EQ(frames.count(), 0) << c.name;
    input.stop();
    waitForListenerCount(0);
  }
}

TEST_F(AudioInputTest, ARemovedMicrophoneStopsAndTheDefaultTakesOverAtTheNextDeviceChange) {
  backend->setMicrophoneSignal("mic-usb", tone(500, 0.25));
  backend->setMicrophoneSignal("mic-builtin", tone(2000, 0.25));
  AudioInput input;
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  QSignalSpy failures(&input, &AudioInput::deviceFailed);
  input.initDevice("mic-usb", QString());
  input.start();
  backend->advance(100);
  ASSERT_EQ(frames.count(), 10);

  LogCapture log;
  backend->removeDevice(kIn, "mic-usb");
  ASSERT_TRUE(failures.wait(5000));
  EXPECT_EQ(failures.first().at(0).toString(), "The device was removed.");
  EXPECT_TRUE(log.contains(QtWarningMsg,
                           "Can't capture captured data form audio unit to Core Audio  buffer. The device was removed."));
  EXPECT_FALSE(input.isRunning());
  backend->advance(100);
  EXPECT_EQ(frames.count(), 10);

  // The input waits for the monitor's next report of the device list.
  waitForListenerCount(1);
  backend->addDevice(kOut, "spk-bt", "Bluetooth Speaker");
  EXPECT_TRUE(input.isRunning());
  EXPECT_EQ(backend->runningStreamCount(kIn, "mic-builtin"), 1);
  frames.clear();
  backend->advance(100);
  ASSERT_EQ(frames.count(), 10);
  EXPECT_NEAR(frequencyOf(samplesOf(frames), 1, 0, 48000), 2000.0, 20.0);
}

TEST_F(AudioInputTest, AStoppedInputDoesNotComeBackAfterADeviceChange) {
  AudioInput input;
  QSignalSpy failures(&input, &AudioInput::deviceFailed);
  input.initDevice("mic-usb", QString());
  input.start();
  backend->removeDevice(kIn, "mic-usb");
  ASSERT_TRUE(failures.wait(5000));
  waitForListenerCount(1);
  input.stop();
  backend->addDevice(kIn, "mic-usb", "USB Headset");
  EXPECT_FALSE(input.isRunning());
  EXPECT_EQ(backend->streamCount(kIn, "mic-usb"), 0);
}

TEST_F(AudioInputTest, StartingAgainDropsTheBytesOfAPartialFrame) {
  backend->setMicrophoneSamples("mic-builtin", ramp(30000), true);
  backend->setPeriodFrames(kIn, "mic-builtin", 512);
  AudioInput input;
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  input.initDevice("mic-builtin", QString());
  input.start();
  backend->advance(11);  // samples 0..511: one frame, 32 samples kept
  input.start();         // already running: the kept samples go
  backend->advance(11);  // samples 512..1023
  ASSERT_EQ(frames.count(), 2);
  EXPECT_EQ(int16Samples(frames[1].at(0).toByteArray()), ramp(992).mid(512));

  input.stop();  // a new device after a stop: nothing of before survives
  input.start();
  backend->advance(11);
  ASSERT_EQ(frames.count(), 3);
  EXPECT_EQ(int16Samples(frames[2].at(0).toByteArray()), ramp(480));
}

TEST_F(AudioInputTest, FramesFromTheAudioThreadArriveInTheInputsThread) {
  AudioInput input;
  QList<QThread*> threads;
  QObject::connect(&input, &AudioInput::newCapturedFrame, &input, [&threads] { threads.append(QThread::currentThread()); });
  QSignalSpy frames(&input, &AudioInput::newCapturedFrame);
  input.initDevice("mic-builtin", QString());
  input.start();
  std::unique_ptr<QThread> audioThread(QThread::create([this] { backend->advance(30); }));
  audioThread->start();
  while (frames.count() < 3) ASSERT_TRUE(frames.wait(5000));
  audioThread->wait();
  EXPECT_EQ(threads, QList<QThread*>(3, QThread::currentThread()));
}

TEST_F(AudioInputTest, DestroyingAnInputWaitsForADeviceListingInProgress) {
  std::atomic<bool> listing{false};
  std::atomic<bool> releaseListing{false};
  std::atomic<bool> inputReady{false};
  std::atomic<bool> destroy{false};
  std::atomic<bool> destroying{false};
  QMutex orderMutex;
  QStringList order;
  auto record = [&](const QString& event) {
    QMutexLocker lock(&orderMutex);
    order.append(event);
  };
  backend->setDeviceListingHook([&] {
    // The listing asks for the inputs and for the outputs; the first holds until released.
    if (QThread::currentThread()->objectName() != "lister") return;
    listing = true;
    while (!releaseListing) std::this_thread::yield();
    record("listed");
  });

  std::thread owner([&] {
    auto* input = new AudioInput;
    input->initDevice("mic-builtin", QString());
    input->start();
    inputReady = true;
    while (!destroy) std::this_thread::yield();
    destroying = true;
    delete input;
    record("input destroyed");
  });
  while (!inputReady) std::this_thread::yield();
  std::thread lister([&] {
    QThread::currentThread()->setObjectName("lister");
    AudioInput::availableInputAudioDevices();
  });
  while (!listing) std::this_thread::yield();
  destroy = true;
  while (!destroying) std::this_thread::yield();
  releaseListing = true;
  lister.join();
  owner.join();
  EXPECT_EQ(order, (QStringList{"listed", "listed", "input destroyed"}));
}

}  // namespace
