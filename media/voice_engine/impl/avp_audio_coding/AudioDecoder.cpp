/*
 * Decodes Opus packets through the WebRtcOpus functions and returns the PCM as a list of 10 ms
 * frames. A packet passes a header check, then a check of its own stated duration, then one of the
 * decoded count, before its samples are cut up. Error correction and concealment skip the header
 * check but end in the same cutting step. The decoding methods are const, yet they write to member
 * buffers and advance the Opus state, so calls on one object must not overlap. Until initialize
 * succeeds they return an empty list.
 */
#include "media/voice_engine/impl/avp_audio_coding/AudioDecoder.h"

#include <QDebug>

#include "media/voice_engine/impl/avp_audio_coding/codecs/opus/OpusInterface.h"

namespace avp_audio_coding {

namespace {
const uint8_t* payloadOf(const AudioFrame* frame) {
  return reinterpret_cast<const uint8_t*>(frame->constData());
}
}  // namespace

// Sizing the buffers once here lets the const decoding methods write into them without allocating.
// The decoder itself comes from initialize.
AudioDecoder::AudioDecoder()
    : m_decodedBuffer(kMaxDecodedSamplesCount, 0),
      m_correctedDataBuffer(kMaxDecodedSamplesCount, 0),
      m_generatedDataBuffer(kMaxDecodedSamplesCount, 0) {}

AudioDecoder::~AudioDecoder() {
  freeAllResources();
}

bool AudioDecoder::initialize() {
  // Makes a repeated initialize possible: the old decoder goes first, along with the signal
  // history it holds.
  freeAllResources();
  if (WebRtcOpus_DecoderCreate(&m_decoder, size_t(kMono)) != 0) {
    m_decoder = nullptr;
    qCritical() << "Can't create OPUS decoder.";
    freeAllResources();
    return false;
  }
  WebRtcOpus_DecoderInit(m_decoder);
  return true;
}

void AudioDecoder::freeAllResources() {
  // The null check keeps a repeated call quiet, since the free function returns -1 for null.
  // Clearing the pointer afterwards stops the destructor from freeing the decoder twice.
  if (m_decoder != nullptr && WebRtcOpus_DecoderFree(m_decoder) != 0) {
    qCritical() << "Error occured while freeing OPUS decoder resources.";
  }
  m_decoder = nullptr;
}

bool AudioDecoder::isSupportedFormat(const AudioFrame& frame) {
  const FrameLength length = frame.frameLength();
  return frame.codec() == kCodecOpus && frame.samplingRate() == kSamplingRate48000 &&
         frame.channelsCount() == kMono &&
         (length == kFrameLength10ms || length == kFrameLength20ms || length == kFrameLength40ms ||
          length == kFrameLength60ms);
}

QVector<DecodedAudioFrame> AudioDecoder::decode(const AudioFrame* frame) const {
  if (m_decoder == nullptr) {
    qWarning() << "Audio decoder was not initialized.";
    return {};
  }
  if (frame == nullptr || !isSupportedFormat(*frame)) {
    qCritical() << "Can't decode the frame. Unsupported audio frame format:"
                << (frame != nullptr ? frame->toString() : QStringLiteral("null"));
    return {};
  }
  // A 20 ms header expects 48 samples per millisecond, 960 in all.
  const int expected = calcSamplesCount(kMono, kSamplingRate48000, frame->frameLength());
  // The packet's own account of its length is checked before anything is decoded, so a header
  // that lies about the length never reaches the decoder.
  const int announced = WebRtcOpus_DurationEst(m_decoder, payloadOf(frame), size_t(frame->dataSize()));
  if (announced != expected) {
    qCritical() << "OPUS can't decode the frame. Decoded samples count mismath: " << announced << " and "
                << expected;
    return {};
  }
  int16_t audioType = 0;
  const int decoded = WebRtcOpus_Decode(m_decoder, payloadOf(frame), size_t(frame->dataSize()),
                                        m_decodedBuffer.data(), m_decodedBuffer.size(), &audioType);
  if (decoded == -1) {
    qCritical() << "Can't decode the frame. Internal OPUS decoder error";
    return {};
  }
  if (decoded != expected) {
    qCritical() << "OPUS can't decode the frame. Decoded samples count mismath: " << decoded << " and " << expected;
    return {};
  }
  return cutIntoFrames(m_decodedBuffer.data(), decoded);
}

// Rebuilds the audio lost just before this packet from the copy carried inside it, so it has to
// run before the same packet goes to decode. A packet without such a copy gives a count of 0 and
// therefore an empty list, with nothing logged.
QVector<DecodedAudioFrame> AudioDecoder::decodeFec(const AudioFrame* frame) const {
  if (m_decoder == nullptr || frame == nullptr) {
    return {};
  }
  int16_t audioType = 0;
  const int decoded = WebRtcOpus_DecodeFec(m_decoder, payloadOf(frame), size_t(frame->dataSize()),
                                           m_correctedDataBuffer.data(), m_correctedDataBuffer.size(), &audioType);
  if (decoded == -1) {
    qCritical() << "Can't decode FEC. Internal OPUS decoder error";
    return {};
  }
  return cutIntoFrames(m_correctedDataBuffer.data(), decoded);
}

QVector<DecodedAudioFrame> AudioDecoder::decodePacketLossConcealment(int lostFramesCount) const {
  if (lostFramesCount > kMaxConcealedFramesCount) {
    qWarning() << "Can't applay PLC. To mutch frames lost: " << lostFramesCount;
    return {};
  }
  if (m_decoder == nullptr || lostFramesCount <= 0) {
    return {};
  }
  // The length follows the last decoded packet: 3 lost after a 20 ms packet ask for 3 * 960 = 2880
  // samples, which is six frames. 5 lost after a 60 ms packet would be 14400 samples and are
  // capped at 5760, twelve frames.
  const int generated =
      WebRtcOpus_DecodePlc(m_decoder, m_generatedDataBuffer.data(), m_generatedDataBuffer.size(), lostFramesCount);
  if (generated == -1) {
    qCritical() << "Can't generate PLC. Internal OPUS decoder error";
    return {};
  }
  return cutIntoFrames(m_generatedDataBuffer.data(), generated);
}

// Reads only the packet bytes, so it works before initialize too.
bool AudioDecoder::hasFrameForwardErrorCorrectionData(const AudioFrame* frame) const {
  return frame != nullptr && WebRtcOpus_PacketHasFec(payloadOf(frame), size_t(frame->dataSize())) != 0;
}

QVector<DecodedAudioFrame> AudioDecoder::cutIntoFrames(const qint16* samples, int samplesCount) {
  QVector<DecodedAudioFrame> frames;
  const int frameSamples = DecodedAudioFrame::OneChanelFrameSamplesCount;
  // A partial frame at the end is dropped, and a count of 0 gives an empty list. The second bound
  // keeps reads inside the member buffers whatever count is passed.
  for (int offset = 0; offset + frameSamples <= samplesCount && offset + frameSamples <= kMaxDecodedSamplesCount;
       offset += frameSamples) {
    frames.append(DecodedAudioFrame(samples + offset, frameSamples, kSamplingRate48000, kMono, kFrameLength10ms));
  }
  return frames;
}

}  // namespace avp_audio_coding
