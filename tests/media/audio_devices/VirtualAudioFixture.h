#pragma once
// Every test of the audio devices runs on a virtual sound system: two microphones and two
// speakers, a clock that moves only when the test says so.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"

class VirtualAudioFixture : public ::testing::Test {
 protected:
  static constexpr auto kIn = PlatformAudioDirection::Input;
  static constexpr auto kOut = PlatformAudioDirection::Output;

  void SetUp() override {
    backend = std::make_shared<VirtualAudioBackend>();
    backend->addDevice(kIn, "mic-builtin", "Built-in Microphone");
    backend->addDevice(kIn, "mic-usb", "  USB Headset  ");
    backend->addDevice(kOut, "spk-builtin", "Built-in Speakers");
    backend->addDevice(kOut, "spk-hdmi", "HDMI Monitor");
    PlatformAudio::setBackend(backend);
  }

  void TearDown() override {
    // Monitors drop their platform listener on the pool's worker thread.
    waitForListenerCount(0);
    // Never the system's back end, not even for what a test leaves behind.
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  // The platform listener of the devices monitors comes and goes on the pool's worker thread.
  void waitForListenerCount(int count) { ASSERT_TRUE(backend->waitForDeviceListenerCount(count, 5000)); }

  std::shared_ptr<VirtualAudioBackend> backend;
};

inline VirtualAudioBackend::SignalGenerator tone(double frequency, double amplitude, int sampleRate = 48000) {
  return [=](qint64 frame, int) { return amplitude * std::sin(2 * M_PI * frequency * double(frame) / sampleRate); };
}

inline QList<qint16> int16Samples(const QByteArray& bytes) {
  QList<qint16> result(bytes.size() / 2);
  std::memcpy(result.data(), bytes.constData(), size_t(result.size()) * 2);
  return result;
}

inline QList<float> floatSamples(const QByteArray& bytes) {
  QList<float> result(bytes.size() / 4);
  std::memcpy(result.data(), bytes.constData(), size_t(result.size()) * 4);
  return result;
}

inline QByteArray int16Bytes(const QList<qint16>& samples) {
  return QByteArray(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2);
}

// Upward zero crossings per second of one channel: the frequency of a clean tone.
template <typename T>
double frequencyOf(const QList<T>& samples, int channels, int channel, int sampleRate) {
  int crossings = 0;
  for (qsizetype i = channel + channels; i < samples.size(); i += channels) {
    if (samples[i - channels] < 0 && samples[i] >= 0) ++crossings;
  }
  return crossings * double(sampleRate) / (double(samples.size()) / channels);
}
