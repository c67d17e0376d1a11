#pragma once
#include <QObject>
#include <QPointer>

#include "media/audio_devices/AudioFrameSource.h"
#include "network/AudioSetConfig.h"
#include "network/NetworkIntercomSummary.h"

class AudioInput;
class AudioOutput;
class Voip;

namespace network_impl {

// What the speaker pulls: the voice engine's mixed far-end audio, while the engine lives.
class FarEndFramesSource : public QObject, public AudioFrameSource {
  Q_OBJECT

 public:
  explicit FarEndFramesSource(Voip* voip);

  QByteArray nextAudioFrame() override;
  bool hasNextAudioFrame() override;

 private:
  QPointer<Voip> m_voip;
};

// The microphone and the speaker of the voice link: feeds captured frames to the voice engine,
// lets the speaker pull the engine's output, and runs each device as the intercom summary says
// (listening: speaker; talking: microphone). Lives on the voice thread.
class AudioSet : public QObject {
  Q_OBJECT

 public:
  static constexpr int OutputSamplingRate = 48000;
  static constexpr int OutputChannelCount = 2;

  // The voice engine is not owned and must outlive the audio set.
  AudioSet(const AudioSetConfig& config, const NetworkIntercomSummary& summary, Voip* voip, QObject* parent = nullptr);

  void setAudioSetConfig(const AudioSetConfig& config);
  void setNetworkIntercomSummary(const NetworkIntercomSummary& summary);

  // For tests.
  AudioInput* audioInput() const { return m_audioInput; }
  AudioOutput* audioOutput() const { return m_audioOutput; }

 private:
  void recreateAudioOutput();
  void recreateAudioInput();
  void applyNetworkIntercomSummary();

  AudioSetConfig m_config;
  NetworkIntercomSummary m_summary;
  Voip* m_voip;
  AudioOutput* m_audioOutput = nullptr;
  AudioInput* m_audioInput = nullptr;
};

}  // namespace network_impl
