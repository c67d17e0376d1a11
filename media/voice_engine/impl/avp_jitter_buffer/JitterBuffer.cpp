#include "media/voice_engine/impl/avp_jitter_buffer/JitterBuffer.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"

namespace avp_jitter_buffer {

namespace {

constexpr float kJitterSmoothing = 0.0625f;
constexpr double kJitterToFramesFactor = 3.0;

// b − a without overflow: sequence numbers and time stamps come from the network and may be anything.
qint64 saturatingDifference(qint64 b, qint64 a) {
  qint64 result = 0;
  if (__builtin_sub_overflow(b, a, &result)) {
    return b > a ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
  }
  return result;
}

qint64 saturatingSum(qint64 a, qint64 b) {
  qint64 result = 0;
  if (__builtin_add_overflow(a, b, &result)) {
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
  }
  return result;
}

DecodedAudioFrame emptyFrame() {
  return DecodedAudioFrame(kSamplingRate48000, kMono, kSampleSizeInt16, kFrameLength10ms);
}

}  // namespace

JitterBuffer::JitterBuffer(const int& systemTimeOffset, long long userId, int channelId)
    : QObject(nullptr), m_systemTimeOffset(systemTimeOffset), m_userId(userId), m_channelId(channelId) {
  qRegisterMetaType<FarEndMicrophoneInfo>("FarEndMicrophoneInfo");
}

bool JitterBuffer::initialize(const JitterBufferConfig& config) {
  if (!m_decoder.initialize()) {
    qCritical() << "Can't initialize audio decoder.";
    return false;
  }
  const int minimum = config.minJitterBufferFramesCount();
  const int maximum = config.maxJitterBufferFramesCount();
  if (minimum >= maximum) {
    qWarning() << "Can't initialize jitter buffer. Min and max buffer sizes are incorrect: " << minimum << maximum;
    return false;
  }
  m_minFramesCount = minimum;
  m_maxFramesCount = maximum;
  m_ready = false;
  m_optimalBufferLength = (minimum + maximum) / 2;
  m_frames.clear();
  m_decodedFrames.clear();
  m_initialized = true;
  return true;
}

void JitterBuffer::addFrame(const AudioFrame& frame) {
  if (!m_initialized) {
    qCritical() << "Jitter buffer is not initialized.";
    return;
  }
  // What the header claims decides how much audio the packet may produce; a header the decoder
  // cannot honour is refused before it touches any state.
  if (!avp_audio_coding::AudioDecoder::isSupportedFormat(frame)) {
    qWarning() << "Audio frame format is not supported:" << frame.toString();
    return;
  }
  calculateJitter(frame);
  calculateOptimalBufferLength(frame);

  const qint64 seqNumber = frame.seqNumber();
  const bool hasReference = !m_frames.isEmpty() || m_hasLastDecodedSeqNumber;
  const qint64 reference = !m_frames.isEmpty() ? m_frames.firstKey() : m_lastDecodedSeqNumber;
  if (hasReference && saturatingDifference(reference, seqNumber) > kResyncDistanceFrames) {
    // Far behind everything known: the sender started counting anew. What is waiting still plays,
    // then the new numbers are followed.
    qInfo() << "Audio frame sequence number jumped back; jitter buffer resynchronised:" << reference << seqNumber;
    decodeAllWaitingFrames();
    m_hasLastDecodedSeqNumber = false;
  } else if ((!m_frames.isEmpty() && m_frames.firstKey() > seqNumber) ||
             (m_hasLastDecodedSeqNumber && seqNumber < m_lastDecodedSeqNumber)) {
    qWarning() << "Audio frame has come to late.";
    return;
  }
  if (m_frames.contains(seqNumber) || (m_hasLastDecodedSeqNumber && seqNumber == m_lastDecodedSeqNumber)) {
    qWarning() << "Audio frame was duplicated.";
    return;
  }
  m_frames.insert(seqNumber, frame);

  if (bufferedFramesCount() > m_minFramesCount) {
    m_ready = true;
  }
  if (bufferedFramesCount() > m_optimalBufferLength && isTimeToCompress()) {
    compressBuffer(true);
  }
  if (bufferedFramesCount() >= m_maxFramesCount) {
    qWarning() << "Jitter buffer is full. Purge buffer";
    decodeAllWaitingFrames();
    compressBuffer(false);
  }
}

DecodedAudioFrame JitterBuffer::nextFrame() {
  if (!m_initialized) {
    qCritical() << "Jitter buffer is not initialized.";
    return emptyFrame();
  }
  if (!m_ready) {
    return emptyFrame();
  }
  if (m_decodedFrames.isEmpty()) {
    decodeFrame();
    if (m_decodedFrames.isEmpty()) {
      m_ready = false;
      return emptyFrame();
    }
  }
  return m_decodedFrames.dequeue();
}

void JitterBuffer::compressBufferGently() {
  if (isTimeToCompress()) {
    compressBuffer(true);
  }
}

void JitterBuffer::compressBufferRough() {
  decodeAllWaitingFrames();
  compressBuffer(false);
}

void JitterBuffer::compressBuffer(bool gently) {
  if (m_decodedFrames.size() < 2) {
    return;
  }
  for (qsizetype i = 1; i < m_decodedFrames.size(); i += 2) {
    if (gently && !(m_decodedFrames[i - 1].hasVoice() && m_decodedFrames[i].hasVoice())) {
      continue;
    }
    m_decimator.decimateAndCombine(m_decodedFrames[i - 1], m_decodedFrames[i]);
    m_decodedFrames.removeAt(i);
  }
}

bool JitterBuffer::isTimeToCompress() {
  // Time that passed: a wall clock set back would hold the gentle compression off for as long.
  const qint64 now = MonotonicClock::nowMillis();
  if (m_lastCompressTime < 0) {
    m_lastCompressTime = now;
  }
  if (saturatingDifference(now, m_lastCompressTime) < kCompressIntervalMillis) {
    return false;
  }
  m_lastCompressTime = now;
  return true;
}

void JitterBuffer::calculateJitter(const AudioFrame& frame) {
  const qint64 tripTime =
      saturatingDifference(saturatingSum(UtcClock::nowMillis(), m_systemTimeOffset), frame.timeStamp());
  if (tripTime >= 0 && tripTime <= kMaxNetworkTripTimeMillis && m_lastNetworkTripTime != -1) {
    const float change = float(std::abs(double(tripTime) - double(m_lastNetworkTripTime)));
    m_jitter = m_jitter + (change - m_jitter) * kJitterSmoothing;
  }
  m_lastNetworkTripTime = tripTime;
}

void JitterBuffer::calculateOptimalBufferLength(const AudioFrame& frame) {
  Q_UNUSED(frame);
  if (!m_ready) {
    return;
  }
  // Clamped before the conversion: a wild time stamp can make the estimate huge for a while.
  const double frames = std::clamp(std::trunc(double(m_jitter) * kJitterToFramesFactor), double(m_minFramesCount),
                                   double(m_maxFramesCount));
  m_optimalBufferLength = int(frames);
}

void JitterBuffer::decodeFrame() {
  if (m_frames.isEmpty()) {
    qWarning() << "There are no frames for decoding.";
    return;
  }
  const AudioFrame frame = m_frames.take(m_frames.firstKey());
  qint64 gap = 0;
  if (m_hasLastDecodedSeqNumber) {
    gap = saturatingDifference(frame.seqNumber(), m_lastDecodedSeqNumber) - 1;
  }
  m_lastDecodedSeqNumber = frame.seqNumber();
  m_hasLastDecodedSeqNumber = true;

  if (gap > kResyncDistanceFrames) {
    qInfo() << "Audio frame sequence number jumped ahead; jitter buffer resynchronised:" << gap;
    gap = 0;
  }
  if (gap > 0 && frame.codec() == kCodecOpus) {
    const QVector<DecodedAudioFrame> restored =
        m_decoder.hasFrameForwardErrorCorrectionData(&frame)
            ? m_decoder.decodeFec(&frame)
            : m_decoder.decodePacketLossConcealment(int(gap));
    for (const DecodedAudioFrame& restoredFrame : restored) {
      m_decodedFrames.enqueue(restoredFrame);
    }
  }
  const QVector<DecodedAudioFrame> decoded = m_decoder.decode(&frame);
  for (const DecodedAudioFrame& decodedFrame : decoded) {
    emit farEndMicrophoneSignalLevelEstimated(FarEndMicrophoneInfo(m_userId, m_channelId,
                                                                   decodedFrame.estimateSignalLevel(),
                                                                   decodedFrame.hasVoice(), MonotonicClock::nowMillis()));
    m_decodedFrames.enqueue(decodedFrame);
  }
}

void JitterBuffer::decodeAllWaitingFrames() {
  while (!m_frames.isEmpty()) {
    decodeFrame();
  }
}

}  // namespace avp_jitter_buffer

#include "media/voice_engine/impl/avp_jitter_buffer/moc_JitterBuffer.cpp"
