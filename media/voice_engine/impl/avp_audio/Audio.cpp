#include "media/voice_engine/impl/avp_audio/Audio.h"

#include <QDebug>
#include <QMetaType>
#include <QMutexLocker>

#include <atomic>
#include <cstring>

#include "core/time/UtcClock.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/FarEndMicrophoneInfo.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio_mixer/AudioMixer.h"

namespace avp_audio {

namespace {

// The highest number stamped in the process. A new engine continues from it, so that recreating
// the engine never makes the far end see the numbers go back; from then on each engine counts on
// its own, because a receiver takes every number missing from a sender's run for a lost frame and
// conceals it: two engines at once (two profiles in calls) drawing from one counter would each
// leave gaps in the other's run and fill their listeners' buffers with made-up sound.
std::atomic<qint64> highestSequenceNumber{0};

constexpr int kAudioMonoSamples = DecodedAudioFrame::OneChanelFrameSamplesCount;
constexpr int kStereoSamples = DecodedAudioFrame::TwoChanelFrameSamplesCount;

qint16 sampleAt(const QByteArray& pcm, int index) {
  if ((index + 1) * 2 > pcm.size()) {
    return 0;
  }
  qint16 value;
  std::memcpy(&value, pcm.constData() + index * 2, sizeof(value));
  return value;
}

QByteArray monoToStereo(const QByteArray& mono) {
  QByteArray stereo(kStereoSamples * 2, Qt::Uninitialized);
  auto* out = reinterpret_cast<qint16*>(stereo.data());
  for (int i = 0; i < kAudioMonoSamples; ++i) {
    out[2 * i] = out[2 * i + 1] = sampleAt(mono, i);
  }
  return stereo;
}

}  // namespace

Audio::Audio(QObject* parent) : QObject(parent), m_userChanels(m_systemTimeOffset) {
  qRegisterMetaType<AudioFrame>("AudioFrame");
  qRegisterMetaType<FarEndMicrophoneInfo>("FarEndMicrophoneInfo");
  connect(&m_userChanels, &UserChanels::farEndMicrophoneSignalLevelEstimated, this,
          &Audio::farEndMicrophoneSignalLevelEstimated);
  connect(&m_encoderThread, &avp_audio_coding::EncoderThread::encodedFrame, this, &Audio::stampEncodedFrame,
          Qt::QueuedConnection);
}

Audio::~Audio() {
  stop();
}

bool Audio::start(const VoipConfig& config) {
  QMutexLocker locker(&m_lock);
  if (!m_encoderThread.startThread(config.audioEncoderConfig())) {
    qCritical() << "Can't initialize audio coding module.";
    return false;
  }
  if (!m_audioProcessor.initialize(config)) {
    qCritical() << "Can't initialize audio processing module.";
    return false;
  }
  if (!m_userChanels.initialize(config)) {
    qCritical() << "Can't initialize user channels.";
    return false;
  }
  return true;
}

void Audio::stop() {
  QMutexLocker locker(&m_lock);
  m_encoderThread.stopThread();
  m_userChanels.clear();
  m_recordingQueue.clear();
}

void Audio::processNearEndFrame(const QByteArray& pcm) {
  QMutexLocker locker(&m_lock);
  DecodedAudioFrame frame(pcm, kSamplingRate48000, kMono, kSampleSizeInt16, kFrameLength10ms);
  m_audioProcessor.processFrame(&frame);
  emit nearEndMicrophoneSignalLevelEstimated(frame.estimateSignalLevel());
  m_recordingQueue.enqueue(frame.dataAsByteArray());
  if (m_recordingQueue.size() > kMaxRecordingQueueSize) {
    // Nobody pulls the render path: the recording would lose the microphone, so it gets the
    // whole backlog at once.
    while (!m_recordingQueue.isEmpty()) {
      emit nextAudioFrameAvailable(monoToStereo(m_recordingQueue.dequeue()));
    }
  }
  m_encoderThread.encode(frame);
}

void Audio::processFarEndFrame(qint64 userId, int channelId, const AudioFrame& frame) {
  QMutexLocker locker(&m_lock);
  m_userChanels.addFrame(userId, channelId, frame);
}

DecodedAudioFrame Audio::nextFrameForRendering() {
  QMutexLocker locker(&m_lock);
  DecodedAudioFrame result =
      m_userChanels.framesAvailable()
          ? m_userChanels.getFrame()
          : DecodedAudioFrame(QList<qint16>(kStereoSamples, 0), kSamplingRate48000, kStereo, kFrameLength10ms);
  m_audioProcessor.analyzeFrame(result);
  emit nearEndSpeakerSignalLevelEstimated(result.estimateSignalLevel());
  emit nextAudioFrameAvailable(m_recordingQueue.isEmpty()
                                   ? result.dataAsByteArray()
                                   : mixForRecording(m_recordingQueue.dequeue(), result.dataAsByteArray()));
  return result;
}

bool Audio::hasFrameForRendering() {
  QMutexLocker locker(&m_lock);
  return m_encoderThread.isRunning();
}

QByteArray Audio::mixForRecording(const QByteArray& nearEndMono, const QByteArray& farEndStereo) {
  const QByteArray nearEnd = monoToStereo(nearEndMono);
  QByteArray recording(kStereoSamples * 2, Qt::Uninitialized);
  auto* out = reinterpret_cast<qint16*>(recording.data());
  for (int i = 0; i < kStereoSamples; ++i) {
    out[i] = avp_audio_mixer::AudioMixer::FloatS16ToS16(float(sampleAt(nearEnd, i)) + float(sampleAt(farEndStereo, i)));
  }
  return recording;
}

qint64 Audio::lastSequenceNumber() {
  return highestSequenceNumber.load();
}

void Audio::stampEncodedFrame(const AudioFrame& encoded) {
  AudioFrame frame = encoded;
  frame.setTimeStamp(UtcClock::nowMillis() + m_systemTimeOffset);
  m_lastSequenceNumber = m_lastSequenceNumber == 0 ? highestSequenceNumber.load() + 1 : m_lastSequenceNumber + 1;
  // Raised, never lowered: another engine may be ahead of this one.
  qint64 highest = highestSequenceNumber.load();
  while (highest < m_lastSequenceNumber &&
         !highestSequenceNumber.compare_exchange_weak(highest, m_lastSequenceNumber)) {
  }
  frame.setSeqNumber(m_lastSequenceNumber);
  emit nearEndProcessedAudioFrameAvailable(frame);
}

}  // namespace avp_audio

#include "media/voice_engine/impl/avp_audio/moc_Audio.cpp"
