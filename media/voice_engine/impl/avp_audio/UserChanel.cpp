/*
 * Ties one jitter buffer to an activity clock: arriving frames enter the buffer and renew the
 * clock, while the owner pulls decoded frames and drops the channel once isActive turns false.
 */
#include "media/voice_engine/impl/avp_audio/UserChanel.h"

#include <QDebug>

#include "core/time/MonotonicClock.h"

namespace avp_audio {

UserChanel::UserChanel(int channelId, long long userId, const int& systemTimeOffset)
    : m_channelId(channelId), m_userId(userId), m_jitterBuffer(systemTimeOffset, userId, channelId) {
  connect(&m_jitterBuffer, &avp_jitter_buffer::JitterBuffer::farEndMicrophoneSignalLevelEstimated, this,
          &UserChanel::farEndMicrophoneSignalLevelEstimated);
}

bool UserChanel::initialize(const JitterBufferConfig& config) {
  if (!m_jitterBuffer.initialize(config)) {
    qCritical() << "Can't create jitter buffer.";
    return false;
  }
  // Counts as activity, so a new channel survives until its first frame; without it isActive would
  // be false at once.
  m_lastActivityTime = MonotonicClock::nowMillis();
  return true;
}

bool UserChanel::isActive() const {
  // Exactly 5000 ms of silence is still active, 5001 ms is not.
  return MonotonicClock::nowMillis() - m_lastActivityTime <= kInactivityTimeoutMillis;
}

void UserChanel::addFrame(const AudioFrame& frame) {
  m_lastActivityTime = MonotonicClock::nowMillis();
  m_jitterBuffer.addFrame(frame);
}

bool UserChanel::hasNextFrame() const {
  return m_jitterBuffer.isReady();
}

DecodedAudioFrame UserChanel::nextFrame() {
  return m_jitterBuffer.nextFrame();
}

}  // namespace avp_audio

#include "media/voice_engine/impl/avp_audio/moc_UserChanel.cpp"
