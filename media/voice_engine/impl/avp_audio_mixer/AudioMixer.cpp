#include "media/voice_engine/impl/avp_audio_mixer/AudioMixer.h"

#include <QDebug>

#include <array>

namespace avp_audio_mixer {

namespace {

constexpr int kMixerMonoSamples = DecodedAudioFrame::OneChanelFrameSamplesCount;

}  // namespace

void AudioMixer::addAudioFrame(Source source, const DecodedAudioFrame& frame) {
  m_sources.insert(source, frame);
}

void AudioMixer::removeAudioFramesSource(Source source) {
  m_sources.remove(source);
}

short AudioMixer::FloatS16ToS16(float value) {
  if (value > 0) {
    return value >= 32766.5f ? short(32767) : short(value + 0.5f);
  }
  return value <= -32767.5f ? short(-32768) : short(value - 0.5f);
}

DecodedAudioFrame AudioMixer::mix(bool stereo) {
  if (m_sources.isEmpty()) {
    return DecodedAudioFrame(kSamplingRate48000, stereo ? kStereo : kMono, kSampleSizeInt16, kFrameLength10ms);
  }
  // Exact for fewer than 512 sources: sums of 16-bit values stay within the float mantissa.
  std::array<float, kMixerMonoSamples> accumulators{};
  bool hasVoice = false;
  for (auto it = m_sources.begin(); it != m_sources.end(); ++it) {
    DecodedAudioFrame& frame = it.value();
    if (frame.isEmpty()) {
      continue;
    }
    hasVoice = hasVoice || frame.hasVoice();
    for (int i = 0; i < kMixerMonoSamples; ++i) {
      accumulators[i] += frame.getIntSample(i);
    }
  }
  std::array<qint16, kMixerMonoSamples> samples{};
  for (int i = 0; i < kMixerMonoSamples; ++i) {
    samples[i] = FloatS16ToS16(accumulators[i]);
  }
  DecodedAudioFrame result(samples.data(), kMixerMonoSamples, kSamplingRate48000, kMono, kFrameLength10ms);
  result.setVoice(hasVoice);
  for (auto it = m_sources.begin(); it != m_sources.end(); ++it) {
    it.value().clear();
  }
  if (stereo) {
    monoToStereo(&result);
  }
  return result;
}

void AudioMixer::monoToStereo(DecodedAudioFrame* frame) {
  if (frame->channelsCount() != kMono) {
    qWarning() << "Number of chanels should be equal to 1.";
    return;
  }
  QList<qint16> samples(2 * kMixerMonoSamples);
  for (int k = 0; k < kMixerMonoSamples; ++k) {
    samples[2 * k] = samples[2 * k + 1] = frame->getIntSample(k);
  }
  frame->setData(samples, kSamplingRate48000, kStereo, kFrameLength10ms);
}

}  // namespace avp_audio_mixer

#include "media/voice_engine/impl/avp_audio_mixer/moc_AudioMixer.cpp"
