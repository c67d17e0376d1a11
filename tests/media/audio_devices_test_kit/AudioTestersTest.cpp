/*
 * Runs the microphone and speaker testers against the virtual sound system, first through their
 * servants on the test's own thread and then as complete testers with a thread of their own. For
 * the complete testers two clocks matter: backend->advance() moves the sound, while level reports
 * cross threads and need the real event loop. A test therefore waits until the stream runs before
 * it moves the sound clock, and waits again after deleting the tester until the device is
 * released.
 */
#include <QSignalSpy>
#include <QTimer>

#include <cmath>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "media/audio_devices/VirtualAudioFixture.h"
#include "media/audio_devices_test_kit/AudioInputTester.h"
#include "media/audio_devices_test_kit/AudioOutputTester.h"
#include "media/audio_devices_test_kit/impl/AudioInputHandler.h"
#include "media/audio_devices_test_kit/impl/AudioOutputHandler.h"
#include "support/LogCapture.h"

namespace {

using audio_devices_test_kit_impl::AudioInputHandlerServant;
using audio_devices_test_kit_impl::AudioOutputHandlerServant;

// A limit in real time for work on other threads; it has nothing to do with the virtual clock.
constexpr int kWaitMillis = 5000;

class AudioTestersTest : public VirtualAudioFixture {
 protected:
  // Moves the clock in 20 ms steps, letting the tester's reports come in, until one satisfies the
  // check or the steps run out.
  bool advanceUntilReport(QSignalSpy& reports, const std::function<bool(double)>& check, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
      backend->advance(20);
      const qsizetype seen = reports.count();
      // Waiting runs the event loop, which delivers reports queued from the tester's thread. No
      // report in real time after a step counts as failure.
      if (!reports.wait(kWaitMillis)) return false;
      for (qsizetype i = seen; i < reports.count(); ++i) {
        if (check(reports.at(i).at(0).toDouble())) return true;
      }
    }
    return false;
  }
  bool waitForRunning(PlatformAudioDirection direction, const QString& id, int count) {
    // The stream is started and stopped on another thread, so its state is polled rather than
    // checked once.
    return backend->waitUntil([this, direction, id, count] { return backend->runningStreamCount(direction, id) == count; }, kWaitMillis);
  }
};

TEST_F(AudioTestersTest, LevelsAreAveragedPerReportAndZeroWithoutReports) {
  AudioInputHandlerServant input;
  AudioOutputHandlerServant output;
  // Both servants follow the same rules. Calling their slots by name through QObject lets one loop
  // test the two unrelated types.
  for (QObject* servant : {static_cast<QObject*>(&input), static_cast<QObject*>(&output)}) {
    QSignalSpy reports(servant, SIGNAL(signalLevelChanged(double)));
    QMetaObject::invokeMethod(servant, "onService");
    QMetaObject::invokeMethod(servant, "onSignalLevelChanged", Q_ARG(double, 0.2));
    QMetaObject::invokeMethod(servant, "onSignalLevelChanged", Q_ARG(double, 0.4));
    QMetaObject::invokeMethod(servant, "onService");
    // No level came in since the last report, so this one must be 0.0. The three reports are 0.0
    // with nothing received, (0.2 + 0.4) / 2 = 0.3, and 0.0 again because the average starts
    // afresh.
    QMetaObject::invokeMethod(servant, "onService");
    ASSERT_EQ(reports.count(), 3);
    EXPECT_EQ(reports[0].at(0).toDouble(), 0.0);
    EXPECT_NEAR(reports[1].at(0).toDouble(), 0.3, 1e-12);
    EXPECT_EQ(reports[2].at(0).toDouble(), 0.0);
  }
}

TEST_F(AudioTestersTest, AnOutputThatCannotOpenIsLoggedAndNeverReports) {
  backend->setOpenFailure(kOut, "spk-builtin", "busy");
  LogCapture log;
  AudioOutputHandlerServant servant;
  servant.create("spk-builtin", 8000, 1, false);
  EXPECT_TRUE(log.contains(QtWarningMsg, "Can't initialize audio output device."));
  // Without a timer nothing can trigger the periodic reports.
  EXPECT_EQ(servant.findChild<QTimer*>(), nullptr);
  // Starting and playing after the failed creation must do nothing, so the speaker records no
  // stream.
  servant.start();
  servant.playTestSound();
  backend->advance(100);
  EXPECT_TRUE(backend->recordings("spk-builtin").isEmpty());
}

TEST_F(AudioTestersTest, TheMicrophoneTesterReportsTheMicrophonesLevelFromItsOwnThread) {
  backend->setMicrophoneSignal("mic-usb", tone(1000, 0.5));
  auto* tester = new AudioInputTester("mic-usb");
  QSignalSpy reports(tester, &AudioInputTester::signalLevelChanged);
  tester->start();
  // The clock must not move before the stream runs, or the first steps would pass without any
  // sound being captured.
  ASSERT_TRUE(waitForRunning(kIn, "mic-usb", 1));
  // Every frame of the tone has the level of a half-scale peak, and so has their average.
  EXPECT_TRUE(advanceUntilReport(reports, [](double level) { return std::abs(level - 0.852) < 0.001; }, 100));

  // Frames captured before the change may still be part of the next average, so the level is given
  // up to 100 steps to reach exactly zero.
  tester->setVolume(0.0);
  EXPECT_TRUE(advanceUntilReport(reports, [](double level) { return level == 0.0; }, 100));
  tester->setVolume(1.0);
  EXPECT_TRUE(advanceUntilReport(reports, [](double level) { return level > 0.8; }, 100));

  tester->stop();
  // Stopping ends the running stream but the check goes no further; the release of the device is
  // checked after the deletion.
  ASSERT_TRUE(waitForRunning(kIn, "mic-usb", 0));
  delete tester;
  // The device is released on the tester's thread shortly after the tester is gone.
  EXPECT_TRUE(backend->waitUntil([this] { return backend->streamCount(kIn, "mic-usb") == 0; }, kWaitMillis));
}

TEST_F(AudioTestersTest, TheSpeakerTesterPlaysTheTestSoundInStereoAt48000HzWhateverItWasAskedFor) {
  // The pseudo-device's id is passed, and the sound must still arrive at the real default speaker.
  auto* tester = new AudioOutputTester(AudioDeviceInfo::defaultOutputDevice().id(), 8000, 1, true);
  QSignalSpy reports(tester, &AudioOutputTester::signalLevelChanged);
  tester->playTestSound();
  tester->start();
  ASSERT_TRUE(waitForRunning(kOut, "spk-builtin", 1));
  EXPECT_TRUE(advanceUntilReport(reports, [](double level) { return level > 0.8; }, 50));
  // The tone lasts about 1.73 s, so two more seconds play it to its end.
  backend->advance(2000);

  const auto recordings = backend->recordings("spk-builtin");
  ASSERT_EQ(recordings.size(), 1);
  const QList<float> played = floatSamples(recordings[0].data);
  // After the tone the stream goes on with silence. Trailing zeros are stripped to find where the
  // sound stopped.
  qsizetype end = played.size();
  while (end > 0 && played[end - 1] == 0.0f) --end;
  EXPECT_NEAR(double(end), 83115.0, 100.0) << "about 1.73 s of sound, then silence";
  // Equal channels averaged into one: the mono device plays the tone's own samples.
  double amplitude = 32767 * 0.8;
  double phase = 0;
  for (int k = 0; k < 480; ++k) {
    const qint16 sample = qint16(std::trunc(amplitude * (std::sin(phase) + 0.2 * std::sin(0.991 * phase))));
    // The expected samples are 16-bit values scaled to float, so the tolerance covers float
    // rounding alone. A stream at 8000 Hz would drift away from the formula within a few samples.
    ASSERT_NEAR(played[k], sample / 32768.0, 1e-6) << k;
    amplitude *= 0.999933;
    phase += 0.0666667;
  }
  delete tester;
  EXPECT_TRUE(backend->waitUntil([this] { return backend->streamCount(kOut, "spk-builtin") == 0; }, kWaitMillis));
}

}  // namespace
