/*
 * Encodes 10 ms frames of 48000 Hz mono 16-bit PCM into Opus packets. A call to initialize creates
 * the encoder, applies the settings through configure and only then allocates the output buffer.
 * After that, encode checks each frame against the fixed format, compresses it into the shared
 * buffer and copies the packet out. Because encode is const but changes both that buffer and the
 * encoder's state, frames must come one at a time and in capture order.
 */
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"

#include <QDebug>

#include "media/voice_engine/impl/avp_audio_coding/codecs/opus/OpusInterface.h"

namespace avp_audio_coding {

namespace {
// WebRtcOpus_EncoderCreate has its own numbering, in which 0 selects OPUS_APPLICATION_VOIP; this
// is not the libopus constant.
constexpr int32_t kOpusApplicationVoip = 0;
// OPUS_BANDWIDTH_FULLBAND.
constexpr int32_t kOpusFullBand = 1105;
}  // namespace

AudioEncoder::AudioEncoder() = default;

AudioEncoder::~AudioEncoder() {
  freeAllResources();
}

bool AudioEncoder::initialize(const AudioEncoderConfig& config) {
  freeAllResources();
  m_channelsCount = kMono;
  m_frameLength = kFrameLength10ms;
  if (WebRtcOpus_EncoderCreate(&m_encoder, size_t(m_channelsCount), kOpusApplicationVoip) != 0) {
    m_encoder = nullptr;
    qCritical() << "Can't create OPUS encoder.";
    return false;
  }
  // A half-configured encoder is released, so isInitialized is true only when every mandatory
  // setting was accepted.
  if (!configure(config.opusEncoderConfig())) {
    freeAllResources();
    return false;
  }
  m_outputBuffer = QByteArray(AudioFrame::MaxAudioDataSize * m_channelsCount, '\0');
  return true;
}

// Needs a created encoder and stops at the first refused setting. Each call returns 0 on success.
bool AudioEncoder::configure(const OpusEncoderConfig& config) {
  if (WebRtcOpus_Set10msFrame(m_encoder) != 0) {
    qCritical() << "Error occured while setting 10 ms frame length.";
    return false;
  }
  if (WebRtcOpus_SetBitRate(m_encoder, config.bitPerSecRate()) != 0) {
    qCritical() << "Error occured while setting bitrate.";
    return false;
  }
  if (WebRtcOpus_SetMaxPlaybackRate(m_encoder, config.maxPlaybackRateHz()) != 0) {
    qCritical() << "Error occured while setting max playback rate.";
    return false;
  }
  // libopus takes a percentage from 0 to 100 here. The expected loss also steers error correction:
  // at 0 the encoder adds no redundancy even when the feature is enabled below.
  if (WebRtcOpus_SetPacketLossRate(m_encoder, config.packetLossRate()) != 0) {
    qCritical() << "Error occured while setting packet loss rate.";
    return false;
  }
  if (WebRtcOpus_SetComplexity(m_encoder, config.qualityLevel()) != 0) {
    qCritical() << "Error occured while quality.";
    return false;
  }
  if (config.isForwardErrorCorrectionEnabled()) {
    if (WebRtcOpus_EnableFec(m_encoder) != 0) {
      qCritical() << "Error occured while enabling forward error correction.";
      return false;
    }
  } else if (WebRtcOpus_DisableFec(m_encoder) != 0) {
    qCritical() << "Error occured while disabling forward error correction.";
    return false;
  }
  // Both branches make a call, so the result depends on the config alone and not on libopus
  // defaults.
  if (config.isDiscontinuousTransmissionEnabled()) {
    if (WebRtcOpus_EnableDtx(m_encoder) != 0) {
      qCritical() << "Error occured while enabling discontinuous transmission.";
      return false;
    }
  } else if (WebRtcOpus_DisableDtx(m_encoder) != 0) {
    qCritical() << "Error occured while disabling discontinuous transmission.";
    return false;
  }
  if (config.isConstantBitrateEnabled()) {
    if (WebRtcOpus_EnableCbr(m_encoder) != 0) {
      qCritical() << "Error occured while enabling constant bitrate.";
      return false;
    }
  } else if (WebRtcOpus_DisableCbr(m_encoder) != 0) {
    qCritical() << "Error occured while disabling constant bitrate.";
    return false;
  }
  // Best effort: a libopus that refuses these still encodes within the limits set above.
  WebRtcOpus_SetBandwidth(m_encoder, kOpusFullBand);
  WebRtcOpus_SetForceChannels(m_encoder, size_t(m_channelsCount));
  return true;
}

AudioFrame AudioEncoder::encode(const DecodedAudioFrame& frame) const {
  // The encoder is set up for exactly one format; anything else would be cut or misread by libopus.
  const bool formatMatches = frame.sampleSize() == kSampleSizeInt16 && frame.samplingRate() == kSamplingRate48000 &&
                             frame.channelsCount() == m_channelsCount && frame.frameLangth() == m_frameLength &&
                             frame.dataSize() == calcAudioDataSize(kSamplingRate48000, m_channelsCount,
                                                                   m_frameLength, kSampleSizeInt16);
  // For 10 ms the frame must hold exactly 480 samples, or 960 bytes. This check also guards the
  // division and the sample count passed on below.
  if (m_encoder == nullptr || !formatMatches) {
    qCritical() << "Can't encode audio frame. Error occured.";
    return AudioFrame();
  }
  // The local list keeps the samples alive while libopus reads through its raw pointer.
  const QList<qint16> samples = frame.dataAsVector();
  const int encodedBytes = WebRtcOpus_Encode(m_encoder, samples.constData(), size_t(samples.size() / m_channelsCount),
                                             size_t(m_outputBuffer.size()),
                                             reinterpret_cast<uint8_t*>(m_outputBuffer.data()));
  // Only negative values are errors. During silence the result can be 0, and the frame returned
  // then has an empty payload but a full Opus header, unlike the default frame returned on
  // failure.
  if (encodedBytes < 0) {
    qCritical() << "Can't encode audio frame. Error occured.";
    return AudioFrame();
  }
  // QByteArray copies the bytes, so the next encode can overwrite the output buffer without
  // changing this packet.
  return AudioFrame(QByteArray(m_outputBuffer.constData(), encodedBytes), kCodecOpus, kSamplingRate48000,
                    m_channelsCount, m_frameLength, frame.hasVoice());
}

void AudioEncoder::freeAllResources() {
  if (m_encoder != nullptr && WebRtcOpus_EncoderFree(m_encoder) == -1) {
    qCritical() << "Error occured while freeing OPUS encoder resources.";
  }
  // Clearing the pointer makes isInitialized false and a second call harmless.
  m_encoder = nullptr;
}

}  // namespace avp_audio_coding

#include "media/voice_engine/impl/avp_audio_coding/moc_AudioEncoder.cpp"
