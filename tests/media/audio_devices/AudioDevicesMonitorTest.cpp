#include <QPointer>
#include <QSignalSpy>

#include "VirtualAudioFixture.h"
#include "media/audio_devices/AudioDevicesMonitor.h"
#include "media/audio_devices/impl/AudioDevicesMonitorPool.h"

namespace {

using audio_devices_impl::AudioDevicesMonitorPool;

class AudioDevicesMonitorTest : public VirtualAudioFixture {
 protected:
  void plugInSomething() { backend->addDevice(kIn, QStringLiteral("mic-%1").arg(++m_plugged), "Another microphone"); }

 private:
  int m_plugged = 0;
};

TEST_F(AudioDevicesMonitorTest, StartingTwiceRegistersOnceAndOneStopUnregisters) {
  AudioDevicesMonitor monitor;
  QSignalSpy changes(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
  monitor.start();
  monitor.start();
  EXPECT_EQ(AudioDevicesMonitorPool::global()->monitorCount(), 1);
  waitForListenerCount(1);
  plugInSomething();
  EXPECT_EQ(changes.count(), 1);
  monitor.stop();
  EXPECT_EQ(AudioDevicesMonitorPool::global()->monitorCount(), 0);
  plugInSomething();
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(AudioDevicesMonitorTest, EveryStartedMonitorHearsEachChangeOnce) {
  AudioDevicesMonitor first;
  AudioDevicesMonitor second;
  QSignalSpy firstChanges(&first, &AudioDevicesMonitor::availableAudioDevicesChanged);
  QSignalSpy secondChanges(&second, &AudioDevicesMonitor::availableAudioDevicesChanged);
  first.start();
  second.start();
  waitForListenerCount(1);
  EXPECT_EQ(backend->deviceListenerCount(), 1) << "one platform listener for all monitors";
  plugInSomething();
  backend->removeDevice(kOut, "spk-hdmi");
  EXPECT_EQ(firstChanges.count(), 2);
  EXPECT_EQ(secondChanges.count(), 2);
  first.stop();
  plugInSomething();
  EXPECT_EQ(firstChanges.count(), 2);
  EXPECT_EQ(secondChanges.count(), 3);
  second.stop();
}

TEST_F(AudioDevicesMonitorTest, TheLastStopDeletesThePlatformListenerAndAStartMakesANewOne) {
  auto* pool = AudioDevicesMonitorPool::global();
  AudioDevicesMonitor monitor;
  monitor.start();
  waitForListenerCount(1);
  const AudioDevicesMonitor* platform = pool->platformMonitor();
  ASSERT_NE(platform, nullptr);
  monitor.stop();
  EXPECT_EQ(pool->platformMonitor(), nullptr);
  // The listener's destructor removes it from the back end.
  waitForListenerCount(0);

  monitor.start();
  waitForListenerCount(1);
  EXPECT_NE(pool->platformMonitor(), nullptr);
  EXPECT_EQ(pool->monitorCount(), 1);
  QSignalSpy changes(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
  plugInSomething();
  EXPECT_EQ(changes.count(), 1);
  monitor.stop();
}

TEST_F(AudioDevicesMonitorTest, MonitorsThatNeverStartedOrAreDestroyedLeaveThePoolAlone) {
  auto* pool = AudioDevicesMonitorPool::global();
  { AudioDevicesMonitor idle; }
  EXPECT_EQ(pool->monitorCount(), 0);
  {
    AudioDevicesMonitor running;
    running.start();
    EXPECT_EQ(pool->monitorCount(), 1);
  }
  EXPECT_EQ(pool->monitorCount(), 0) << "destruction unregisters";
}

TEST_F(AudioDevicesMonitorTest, ADefaultOutputChangeReachesOnlyThePlatformListener) {
  AudioDevicesMonitor monitor;
  QSignalSpy available(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
  QSignalSpy defaults(&monitor, &AudioDevicesMonitor::defaultAudioDeviceChanged);
  monitor.start();
  waitForListenerCount(1);
  QSignalSpy platformDefaults(AudioDevicesMonitorPool::global()->platformMonitor(),
                              &AudioDevicesMonitor::defaultAudioDeviceChanged);
  backend->setDefaultDevice(kOut, "spk-hdmi");
  backend->setDefaultDevice(kIn, "mic-usb");
  EXPECT_EQ(platformDefaults.count(), 1) << "the default input is not listened to";
  EXPECT_EQ(defaults.count(), 0);
  EXPECT_EQ(available.count(), 0);
  monitor.stop();
}

}  // namespace
