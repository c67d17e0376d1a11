/*
 * Checks the virtual audio back end, whose streams move only when a test calls advance() with a
 * number of milliseconds, so callback counts and byte sizes can be compared exactly. A stream is
 * created for a direction and device id, opened with a format, given its callbacks and then
 * started; advance() then runs the callbacks in whole periods. What a speaker was handed is read
 * back through recordings(). Further tests cover refusals, removal of a device under a running
 * stream, listeners across threads, and sound effects, which play through the same devices and the
 * same clock.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <cstring>
#include <thread>

#include "platform/audio/PlatformAudioStream.h"
#include "platform/audio/PlatformSoundEffect.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/audio/WavFile.h"

namespace {

using Direction = PlatformAudioDirection;
using Type = PlatformAudioFormat::SampleType;

// One frame is 2 bytes here and 4 bytes in the float format; at 48000 Hz a millisecond holds 48
// frames.
const PlatformAudioFormat kMono16(48000, 1, Type::Int16);
const PlatformAudioFormat kMonoFloat(48000, 1, Type::Float32);

// GoogleTest builds a new fixture for each test, so added devices, periods and injected failures
// do not carry over. Streams are locals of the test bodies and are therefore gone before the back
// end is.
class VirtualAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend.addDevice(Direction::Input, "mic", "Microphone");
    backend.addDevice(Direction::Output, "spk", "Speakers");
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
  // the test goes on: the result is null if creation failed, and an unopened stream if only open()
  // failed.
  std::unique_ptr<PlatformAudioStream> openStream(Direction direction, const QString& id,
                                                  const PlatformAudioFormat& format) {
    QString error;
    auto stream = backend.createStream(direction, id, &error);
    EXPECT_TRUE(stream) << error.toStdString();
    if (stream) {
      EXPECT_TRUE(stream->open(format, &error)) << error.toStdString();
    }
    return stream;
  }

  VirtualAudioBackend backend;
};

TEST_F(VirtualAudioBackendTest, CaptureDeliversExactlyTheFramesTimeHoldsInPeriods) {
  const struct {
    PlatformAudioFormat format;
    int period;
    QList<int> steps;
    int callbacks;
  } cases[] = {
      {kMono16, 0, {1000}, 100},                                      // 10 ms periods by default
      {kMono16, 512, {1000}, 93},                                     // 48000 / 512 = 93.75
      {PlatformAudioFormat(44100, 2, Type::Float32), 441, {3, 3, 3, 1}, 1},  // 10 ms in four steps
      {kMono16, 480, {9}, 0},
  };
  for (const auto& c : cases) {
    backend.setPeriodFrames(Direction::Input, "mic", c.period);
    auto stream = openStream(Direction::Input, "mic", c.format);
    QList<int> sizes;
    stream->setCaptureCallback([&sizes](const char*, int size) { sizes.append(size); });
    ASSERT_TRUE(stream->start(nullptr));
    // Fractions of a frame must carry over between steps. At 44100 Hz, 3 ms is 132.3 frames and 1
    // ms is 44.1; rounding each step down would give 3 * 132 + 44 = 440 frames, one short of the
    // 441-frame period, and no callback. In the last case 9 ms is 432 frames, less than a period
    // of 480, so nothing is delivered.
    for (int step : c.steps) backend.advance(step);
    EXPECT_EQ(sizes.size(), c.callbacks) << c.format.toString().toStdString();
    // A period of 0 selects the default of a hundredth of the sample rate, 480 frames at 48000 Hz.
    const int period = c.period > 0 ? c.period : c.format.sampleRate / 100;
    for (int size : sizes) EXPECT_EQ(size, period * c.format.bytesPerFrame());
  }
}

TEST_F(VirtualAudioBackendTest, MicrophonePlaysItsGeneratorOnEveryChannel) {
  backend.setMicrophoneSignal("mic", [](qint64 frame, int) { return frame % 2 ? -0.5 : 0.5; });
  auto stream = openStream(Direction::Input, "mic", PlatformAudioFormat(48000, 2, Type::Int16));
  QByteArray captured;
  stream->setCaptureCallback([&captured](const char* data, int size) { captured.append(data, size); });
  stream->start(nullptr);
  backend.advance(10);
  // 10 ms is 480 frames of two 16-bit channels, 4 bytes each.
  ASSERT_EQ(captured.size(), 480 * 4);
  const auto* samples = reinterpret_cast<const qint16*>(captured.constData());
  // Samples are interleaved: the first two are frame 0 on both channels, the next two frame 1. The
  // signal changes sign with each frame, so a generator advanced per sample instead would give a
  // different pattern.
  EXPECT_EQ(samples[0], 16384);
  EXPECT_EQ(samples[1], 16384);
  EXPECT_EQ(samples[2], -16384);
  EXPECT_EQ(samples[3], -16384);
}

TEST_F(VirtualAudioBackendTest, MicrophoneFileIsPlayedOnceOrLooped) {
  QTemporaryDir dir;
  const QString path = dir.filePath("voice.wav");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray samples;
  for (qint16 v : {100, 200, 300}) samples.append(reinterpret_cast<const char*>(&v), 2);
  file.write(WavFile::encode({kMono16, samples}));
  file.close();

  for (bool loop : {false, true}) {
    ASSERT_TRUE(backend.setMicrophoneFile("mic", path, loop));
    // A period of 5 is longer than the file's 3 samples, so the very first callback runs past the
    // end of the file and shows whether silence or the beginning follows.
    backend.setPeriodFrames(Direction::Input, "mic", 5);
    auto stream = openStream(Direction::Input, "mic", kMono16);
    QList<qint16> captured;
    stream->setCaptureCallback([&captured](const char* data, int size) {
      for (int i = 0; i < size / 2; ++i) captured.append(reinterpret_cast<const qint16*>(data)[i]);
    });
    stream->start(nullptr);
    backend.advance(1);  // 48 frames, 9 whole periods of 5
    ASSERT_EQ(captured.size(), 45);
    // Looped, the period reads 100, 200, 300, 100, 200; played once, it reads 100, 200, 300, 0, 0.
    // The second pass also shows that setting the file again starts it from its first sample.
    EXPECT_EQ(captured.mid(0, 5), (QList<qint16>{100, 200, 300, loop ? qint16(100) : qint16(0), loop ? qint16(200) : qint16(0)}));
  }
  EXPECT_FALSE(backend.setMicrophoneFile("mic", dir.filePath("none.wav"), false));
}

TEST_F(VirtualAudioBackendTest, SpeakerRecordsWhatTheRenderCallbackHandsOver) {
  auto stream = openStream(Direction::Output, "spk", kMonoFloat);
  int calls = 0;
  stream->setRenderCallback([&calls](char* data, int size) {
    ++calls;
    std::memset(data, 0x11, size);
    // Every second callback hands over only half.
    return calls % 2 ? size : size / 2;
  });
  stream->start(nullptr);
  backend.advance(40);
  const auto recordings = backend.recordings("spk");
  ASSERT_EQ(recordings.size(), 1);
  EXPECT_EQ(recordings[0].format, kMonoFloat);
  // 40 ms makes four callbacks of 480 frames * 4 bytes = 1920 bytes. The first and third hand over
  // everything, the second and fourth 960 bytes, 5760 in all: the recording holds only the bytes
  // the callback reported.
  EXPECT_EQ(recordings[0].data.size(), 2 * 1920 + 2 * 960);
  EXPECT_EQ(recordings[0].shortCallbacks, 2);
  // Each byte is 0x11, so no silence was filled in where a callback came up short.
  EXPECT_EQ(recordings[0].data, QByteArray(recordings[0].data.size(), '\x11'));
}

TEST_F(VirtualAudioBackendTest, RefusedFormatsFailuresAndPreferredFormat) {
  const PlatformAudioFormat cd(44100, 2, Type::Int16);
  backend.setSupportedFormats(Direction::Output, "spk", {cd, kMono16});
  QString error;
  auto stream = backend.createStream(Direction::Output, "spk", &error);
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->supportedFormat(kMono16), kMono16);
  // The float format is not in the list, so the first listed format is offered instead. open()
  // below does not make that substitution itself; it refuses.
  EXPECT_EQ(stream->supportedFormat(kMonoFloat), cd);
  EXPECT_FALSE(stream->open(kMonoFloat, &error));
  EXPECT_TRUE(error.contains("does not take"));
  EXPECT_FALSE(stream->start(&error)) << "a stream that was never opened cannot start";

  // The failure belongs to the device and reaches a stream that was created before it was set.
  backend.setOpenFailure(Direction::Output, "spk", "busy");
  EXPECT_FALSE(stream->open(cd, &error));
  EXPECT_EQ(error, "busy");
  // A null string clears the failure, as the successful open() that follows shows.
  backend.setOpenFailure(Direction::Output, "spk", QString());
  ASSERT_TRUE(stream->open(cd, &error));
  backend.setStartFailure(Direction::Output, "spk", "no clock");
  EXPECT_FALSE(stream->start(&error));
  EXPECT_EQ(error, "no clock");
  EXPECT_FALSE(stream->isRunning());

  EXPECT_FALSE(backend.createStream(Direction::Output, "nothing", &error));
  EXPECT_FALSE(backend.createStream(Direction::Input, "spk", &error)) << "directions are separate";
}

TEST_F(VirtualAudioBackendTest, RemovingADeviceStopsItsStreamsMovesTheDefaultAndTellsListeners) {
  backend.addDevice(Direction::Input, "usb", "USB Headset");
  // Done before the listener is added, so neither the new device nor the new default appears among
  // the recorded changes.
  backend.setDefaultDevice(Direction::Input, "usb");
  QList<PlatformAudioDeviceChange> changes;
  const int listener = backend.addDeviceListener([&changes](PlatformAudioDeviceChange c) { changes.append(c); });
  auto stream = openStream(Direction::Input, "usb", kMono16);
  QStringList errors;
  stream->setErrorCallback([&errors](const QString& e) { errors.append(e); });
  ASSERT_TRUE(stream->start(nullptr));

  // The error callback and the listeners have run by the time removeDevice() returns, so the
  // results are checked without waiting.
  EXPECT_TRUE(backend.removeDevice(Direction::Input, "usb"));
  EXPECT_FALSE(stream->isRunning());
  EXPECT_EQ(errors, QStringList{"The device was removed."});
  EXPECT_EQ(backend.defaultDeviceId(Direction::Input), "mic");
  // The order counts: the list change is told first, then the move of the default to the one input
  // left.
  EXPECT_EQ(changes, (QList<PlatformAudioDeviceChange>{PlatformAudioDeviceChange::DeviceListChanged,
                                                        PlatformAudioDeviceChange::DefaultInputChanged}));
  QString error;
  EXPECT_FALSE(stream->start(&error));
  EXPECT_EQ(error, "The device was removed.");
  EXPECT_FALSE(backend.removeDevice(Direction::Input, "usb"));

  backend.removeDeviceListener(listener);
  backend.addDevice(Direction::Output, "hdmi", "HDMI");
  // Still the two changes from the removal: a removed listener hears nothing of the added output.
  EXPECT_EQ(changes.size(), 2);
  EXPECT_EQ(backend.devices(Direction::Output).size(), 2);
}

TEST_F(VirtualAudioBackendTest, AStreamMayBeDestroyedFromItsOwnCallback) {
  auto stream = openStream(Direction::Output, "spk", kMono16);
  int calls = 0;
  stream->setRenderCallback([&](char*, int size) {
    ++calls;
    // Destroys the stream while its own callback is running. The back end must keep the callable
    // alive until it returns and must not touch the stream afterwards.
    stream.reset();
    return size;
  });
  stream->start(nullptr);
  // 100 ms would hold ten default periods; the nine after the first must not be rendered.
  backend.advance(100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(backend.streamCount(Direction::Output, "spk"), 0);
}

TEST_F(VirtualAudioBackendTest, ListenerRemovalWaitsForARunningCall) {
  std::atomic<bool> inListener{false};
  std::atomic<bool> release{false};
  std::atomic<bool> listenerReturned{false};
  const int id = backend.addDeviceListener([&](PlatformAudioDeviceChange) {
    inListener = true;
    while (!release) std::this_thread::yield();
    listenerReturned = true;
  });
  // Needs its own thread: listeners run inside addDevice(), and this one does not return until
  // release is set below.
  std::thread notifier([&] { backend.addDevice(Direction::Output, "hdmi", "HDMI"); });
  while (!inListener) std::this_thread::yield();
  std::thread remover([&] {
    backend.removeDeviceListener(id);
    // The flag is the last thing the listener sets, so it must be true once removal returns,
    // whether removal had to wait or came after the call. Otherwise a caller could free what its
    // listener still uses.
    EXPECT_TRUE(listenerReturned);
  });
  // Must come before the joins, since the notifier cannot finish while the listener spins.
  release = true;
  notifier.join();
  remover.join();
  EXPECT_EQ(backend.deviceListenerCount(), 0);
}

TEST_F(VirtualAudioBackendTest, SoundEffectPlaysItsFileScaledByVolumeOnTheChosenDevice) {
  backend.addDevice(Direction::Output, "hdmi", "HDMI Monitor");
  QTemporaryDir dir;
  const QString path = dir.filePath("beep.wav");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray samples;
  // 4800 samples at 48000 Hz last 100 ms, which the two advances below split into 60 and 40.
  for (int i = 0; i < 4800; ++i) {
    const qint16 v = i % 2 ? -20000 : 20000;
    samples.append(reinterpret_cast<const char*>(&v), 2);
  }
  file.write(WavFile::encode({kMono16, samples}));
  file.close();

  // The effect finds its device by the description, whereas recordings() is asked by the id
  // "hdmi".
  std::unique_ptr<PlatformSoundEffect> effect(backend.createSoundEffect("HDMI Monitor", nullptr));
  QSignalSpy playing(effect.get(), &PlatformSoundEffect::playingChanged);
  effect->setSource(QUrl::fromLocalFile(path));
  effect->setVolume(0.5f);
  effect->play();
  EXPECT_TRUE(effect->isPlaying());
  backend.advance(60);
  EXPECT_TRUE(effect->isPlaying());
  backend.advance(40);
  EXPECT_FALSE(effect->isPlaying());
  // One change for the start and one for the end; the spy is attached before play() so that it
  // sees both.
  EXPECT_EQ(playing.count(), 2);

  const auto recordings = backend.recordings("hdmi");
  ASSERT_EQ(recordings.size(), 1);
  // Equal sizes mean that the recording has no padding after the file's last sample.
  ASSERT_EQ(recordings[0].data.size(), samples.size());
  const auto* out = reinterpret_cast<const qint16*>(recordings[0].data.constData());
  EXPECT_EQ(out[0], 10000);
  EXPECT_EQ(out[1], -10000);
  EXPECT_TRUE(backend.recordings("spk").isEmpty());

  std::unique_ptr<PlatformSoundEffect> broken(backend.createSoundEffect("nothing like it", nullptr));
  QSignalSpy failed(broken.get(), &PlatformSoundEffect::loadFailed);
  broken->setSource(QUrl::fromLocalFile(dir.filePath("missing.wav")));
  broken->play();
  // QSignalSpy::wait() reports only a signal that arrives while it waits, so the failure has to
  // come through the event loop, not from within setSource() or play().
  EXPECT_TRUE(failed.wait(5000));
  EXPECT_FALSE(broken->isPlaying());
}

}  // namespace
