#pragma once
// Gathers the voice engine's levels and far-end frame counts and publishes them every 100 ms as
// one VoipStats value. Lives on the engine's thread; level reports from other threads arrive queued.
#include <QObject>

#include "media/voice_engine/FarEndMicrophoneInfoMap.h"
#include "media/voice_engine/VoipStats.h"

class QTimer;

namespace avp_voip_impl {

class VoipStatistician : public QObject {
  Q_OBJECT

 public:
  static constexpr int kServiceIntervalMillis = 100;
  static constexpr int kFramesCountsHistorySize = 100;
  // A remote microphone stays in the statistics this long after its last report.
  static constexpr qint64 kFarEndInfoLifetimeMillis = 500;

  explicit VoipStatistician(QObject* parent = nullptr);

  const VoipStats& voipStats() const { return m_stats; }

 public slots:
  void onFarEndAudioFrame();
  void onNearEndMicrophoneSignalLevelEstimated(double level);
  void onNearEndSpeakerSignalLevelEstimated(double level);
  void onFarEndMicrophoneSignalLevelEstimated(const FarEndMicrophoneInfo& info);
  // One 100 ms step; the timer calls it, tests may call it directly with a manual clock.
  void onServiceTimerTimeout();

 signals:
  void voipStatsChanged();

 private:
  QList<int> m_farEndFramesCounts;
  double m_nearEndMicrophoneSignalLevel = 0;
  double m_nearEndSpeakerSignalLevel = 0;
  FarEndMicrophoneInfoMap m_farEndMicrophoneInfos;
  VoipStats m_stats;
  QTimer* m_timer = nullptr;
};

}  // namespace avp_voip_impl
