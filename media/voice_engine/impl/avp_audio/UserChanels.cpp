/*
 * Routes each received frame to the channel of its (user, channel) pair, creating that channel on
 * first use, and on render pulls one frame from each ready channel into the mixer. A channel and
 * its mixer source share one key and are removed together. Apart from construction and
 * destruction, the public methods take m_lock; the private helpers expect it held and must not
 * lock again, since the mutex is not recursive. initialize has to precede the first frame, because
 * a new channel takes its jitter buffer settings from the stored configuration.
 */
#include "media/voice_engine/impl/avp_audio/UserChanels.h"

#include <QDebug>
#include <QMutexLocker>

#include <iterator>

#include "core/time/MonotonicClock.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/FarEndMicrophoneInfo.h"
#include "media/voice_engine/impl/avp_audio/UserChanel.h"

namespace avp_audio {

UserChanels::UserChanels(const int& systemTimeOffset) : m_systemTimeOffset(systemTimeOffset) {}

UserChanels::~UserChanels() {
  qDeleteAll(m_chanels);
}

bool UserChanels::initialize(const VoipConfig& config) {
  QMutexLocker locker(&m_lock);
  m_config = config;
  return true;
}

void UserChanels::clear() {
  QMutexLocker locker(&m_lock);
  // The keys are needed to drop the mixer's sources, so this runs before the table is emptied.
  for (auto it = m_chanels.begin(); it != m_chanels.end(); ++it) {
    m_mixer.removeAudioFramesSource(it.key());
  }
  qDeleteAll(m_chanels);
  m_chanels.clear();
  m_reportedRefusals.clear();
}

void UserChanels::addFrame(long long userId, int channelId, const AudioFrame& frame) {
  QMutexLocker locker(&m_lock);
  const qint64 now = MonotonicClock::nowMillis();
  if (now - m_lastSweepTime >= kSweepIntervalMillis) {
    m_lastSweepTime = now;
    removeInactiveChanels();
  }
  const Key key(userId, channelId);
  auto found = m_chanels.find(key);
  if (found != m_chanels.end()) {
    found.value()->addFrame(frame);
    return;
  }
  // Sweeps again whatever the interval, so that channels already silent don't use up the caps and
  // keep a new one out.
  removeInactiveChanels();
  if (!hasRoomFor(userId, channelId)) {
    return;
  }
  UserChanel* chanel = createChanel(userId, channelId);
  if (!chanel) {
    qCritical() << "User chanel initialization failed.";
    return;
  }
  // Stored only once initialised, so the table holds no half-built channel; after a failure the
  // pair's next frame tries again.
  m_chanels.insert(key, chanel);
  chanel->addFrame(frame);
}

bool UserChanels::framesAvailable() const {
  QMutexLocker locker(&m_lock);
  for (const UserChanel* chanel : m_chanels) {
    if (chanel->isActive() && chanel->hasNextFrame()) {
      return true;
    }
  }
  return false;
}

DecodedAudioFrame UserChanels::getFrame() {
  QMutexLocker locker(&m_lock);
  collectFramesFromUserChanels();
  return m_mixer.mix(true);
}

int UserChanels::chanelsCount() const {
  QMutexLocker locker(&m_lock);
  return int(m_chanels.size());
}

qint64 UserChanels::refusedFramesCount() const {
  QMutexLocker locker(&m_lock);
  return m_refusedFramesCount;
}

void UserChanels::collectFramesFromUserChanels() {
  for (auto it = m_chanels.begin(); it != m_chanels.end();) {
    UserChanel* chanel = it.value();
    if (!chanel->isActive()) {
      // Already yields the next entry, so the increment at the loop's end is skipped.
      it = removeChanel(it);
      continue;
    }
    if (chanel->hasNextFrame()) {
      // Only the samples travel on: the mixer's copy is neither an empty nor a voice frame.
      const DecodedAudioFrame decoded = chanel->nextFrame();
      m_mixer.addAudioFrame(it.key(), DecodedAudioFrame(decoded.dataAsVector(), kSamplingRate48000, kMono,
                                                        kFrameLength10ms));
    }
    ++it;
  }
}

UserChanel* UserChanels::createChanel(long long userId, int channelId) {
  auto* chanel = new UserChanel(channelId, userId, m_systemTimeOffset);
  connect(chanel, &UserChanel::farEndMicrophoneSignalLevelEstimated, this,
          &UserChanels::farEndMicrophoneSignalLevelEstimated);
  if (!chanel->initialize(m_config.jitterBufferConfig())) {
    delete chanel;
    return nullptr;
  }
  return chanel;
}

// A user with four channels gets a fifth refused even when the table has room. The total of 64 is
// tested first, so it names the reason when both caps are reached.
bool UserChanels::hasRoomFor(long long userId, int channelId) {
  if (m_chanels.size() >= kMaxChanelsCount) {
    refuse("Too many audio chanels; frame of a new chanel dropped.", userId, channelId);
    return false;
  }
  int ofUser = 0;
  for (auto it = m_chanels.cbegin(); it != m_chanels.cend(); ++it) {
    ofUser += it.key().first == userId ? 1 : 0;
  }
  if (ofUser >= kMaxChanelsPerUser) {
    refuse("Too many audio chanels of one user; frame of a new chanel dropped.", userId, channelId);
    return false;
  }
  return true;
}

void UserChanels::removeInactiveChanels() {
  for (auto it = m_chanels.begin(); it != m_chanels.end();) {
    it = it.value()->isActive() ? std::next(it) : removeChanel(it);
  }
}

QHash<UserChanels::Key, UserChanel*>::iterator UserChanels::removeChanel(QHash<Key, UserChanel*>::iterator it) {
  // The key lives in the table entry, so the mixer source has to go before erase.
  m_mixer.removeAudioFramesSource(it.key());
  delete it.value();
  return m_chanels.erase(it);
}

void UserChanels::refuse(const char* reason, long long userId, int channelId) {
  ++m_refusedFramesCount;
  // Each refusal is counted above, but the set stops at 64 entries, so many different user ids
  // can't grow it without limit; from then on new combinations are counted without a warning.
  if (m_reportedRefusals.size() < 64) {
    const QByteArray key = QByteArray(reason) + ' ' + QByteArray::number(userId);
    if (!m_reportedRefusals.contains(key)) {
      m_reportedRefusals.insert(key);
      qWarning() << reason << "user:" << userId << "chanel:" << channelId;
    }
  }
}

}  // namespace avp_audio

#include "media/voice_engine/impl/avp_audio/moc_UserChanels.cpp"
