#include "media/voice_engine/impl/VoipStatistician.h"

#include <QTimer>

#include <algorithm>

#include "core/time/MonotonicClock.h"

namespace avp_voip_impl {

namespace {
// A NaN from a broken estimate counts as silence rather than poisoning the statistics.
double clampLevel(double level) {
  return level >= 0 ? std::min(level, 1.0) : 0.0;
}
}  // namespace

VoipStatistician::VoipStatistician(QObject* parent)
    : QObject(parent), m_farEndFramesCounts(kFramesCountsHistorySize, 0), m_timer(new QTimer(this)) {
  qRegisterMetaType<FarEndMicrophoneInfo>("FarEndMicrophoneInfo");
  qRegisterMetaType<VoipStats>("VoipStats");
  m_timer->setInterval(kServiceIntervalMillis);
  connect(m_timer, &QTimer::timeout, this, &VoipStatistician::onServiceTimerTimeout);
  m_timer->start();
}

void VoipStatistician::onFarEndAudioFrame() {
  if (m_farEndFramesCounts.isEmpty()) {
    m_farEndFramesCounts.append(0);
  }
  ++m_farEndFramesCounts.last();
}

void VoipStatistician::onNearEndMicrophoneSignalLevelEstimated(double level) {
  m_nearEndMicrophoneSignalLevel = clampLevel(level);
}

void VoipStatistician::onNearEndSpeakerSignalLevelEstimated(double level) {
  m_nearEndSpeakerSignalLevel = clampLevel(level);
}

void VoipStatistician::onFarEndMicrophoneSignalLevelEstimated(const FarEndMicrophoneInfo& info) {
  m_farEndMicrophoneInfos.insert(info);
}

void VoipStatistician::onServiceTimerTimeout() {
  const qint64 now = MonotonicClock::nowMillis();
  for (const FarEndMicrophoneInfo& info : m_farEndMicrophoneInfos.values()) {
    if (info.localTimeStampUtcInMillis() + kFarEndInfoLifetimeMillis < now) {
      m_farEndMicrophoneInfos.remove(info.userId(), info.chanelId());
    }
  }
  m_stats = VoipStats(m_farEndFramesCounts, m_nearEndMicrophoneSignalLevel, m_nearEndSpeakerSignalLevel,
                      m_farEndMicrophoneInfos);
  emit voipStatsChanged();
  m_farEndFramesCounts.append(0);
  while (m_farEndFramesCounts.size() > kFramesCountsHistorySize) {
    m_farEndFramesCounts.removeFirst();
  }
}

}  // namespace avp_voip_impl

#include "media/voice_engine/impl/moc_VoipStatistician.cpp"
