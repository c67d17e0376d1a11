// Checks the system's audio back end by hand on a machine with a sound server (not a test: CI
// machines have no sound card). Lists the devices, captures a second from the default microphone,
// plays the speaker test through the default output, plays the built-in sound effect and watches
// the device list for a few seconds. Usage: audio_devices_probe [seconds to watch devices]
#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include "media/audio_devices/AudioDevicesMonitor.h"
#include "media/audio_devices/AudioFrameSource.h"
#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "media/audio_devices_test_kit/AudioOutputTester.h"

namespace {

class SilentSource : public AudioFrameSource {
 public:
  QByteArray nextAudioFrame() override { return QByteArray(1920, '\0'); }
  bool hasNextAudioFrame() override { return true; }
};

void printDevices() {
  for (const AudioDeviceInfo& device : AudioInput::availableInputAudioDevices()) qInfo() << device.toString();
  for (const AudioDeviceInfo& device : AudioOutput::availableOutputAudioDevices()) qInfo() << device.toString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int watchSeconds = argc > 1 ? QString(argv[1]).toInt() : 3;
  printDevices();

  auto* input = new AudioInput(&app);
  int frames = 0;
  double peakLevel = 0;
  QObject::connect(input, &AudioInput::newCapturedFrame, [&frames](const QByteArray& frame) {
    if (frame.size() == 960) ++frames;
  });
  QObject::connect(input, &AudioInput::microphoneSignalLevel, [&peakLevel](double l) { peakLevel = qMax(peakLevel, l); });
  QObject::connect(input, &AudioInput::deviceFailed, [](const QString& d) { qInfo() << "input failed:" << d; });
  input->initDevice(AudioDeviceInfo::defaultInputDevice().id(), QString());
  input->start();

  QTimer::singleShot(3000, &app, [&] {
    input->stop();
    qInfo() << "captured" << frames << "frames of 960 bytes in 3 s, highest level" << peakLevel;
    auto* tester = new AudioOutputTester(AudioDeviceInfo::defaultOutputDevice().id(), 48000, 2, false, &app);
    auto* levels = new QList<double>;
    QObject::connect(tester, &AudioOutputTester::signalLevelChanged, [levels](double l) { levels->append(l); });
    tester->playTestSound();
    tester->start();
    QTimer::singleShot(2200, &app, [&app, tester, levels, watchSeconds] {
      double highest = 0;
      for (double l : *levels) highest = qMax(highest, l);
      qInfo() << "speaker test:" << levels->size() << "level reports, highest" << highest;
      delete tester;
      delete levels;
      SoundEffectPlayer::play(SoundEffectPlayer::kTestSound, QString(), 80);
      // Silence plays on the default output while the devices are watched, to see a removal.
      static SilentSource silence;
      auto* output = new AudioOutput(&silence, &app);
      QObject::connect(output, &AudioOutput::deviceFailed, [](const QString& d) { qInfo() << "output failed:" << d; });
      output->initDevice(AudioDeviceInfo::defaultOutputDevice().id(), 48000, 2, false);
      output->start();
      auto* monitor = new AudioDevicesMonitor(&app);
      QObject::connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, [output] {
        qInfo() << "devices changed; output running:" << output->isRunning();
        printDevices();
      });
      monitor->start();
      QTimer::singleShot(watchSeconds * 1000, &app, [&app, output] {
        qInfo() << "end of watch; output running:" << output->isRunning();
        app.quit();
      });
    });
  });
  return app.exec();
}
