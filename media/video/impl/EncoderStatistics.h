/*
 * Holds the clock readings and averages for one encoder. The begin and finish marks come from one
 * timer started in the constructor, so they can be subtracted from each other, and the next pair
 * overwrites them.
 */
#pragma once
// Moving averages of an encoder's speed and output, logged every 100 frames.
#include <QElapsedTimer>
#include <QList>

#include "media/video/VideoCodecType.h"

class EncodedVideoFrame;

namespace video_stream_kit_impl {

class EncoderStatistics {
 public:
  EncoderStatistics() { m_timer.start(); }

  void encodeBegin() { m_encodeBeginNs = m_timer.nsecsElapsed(); }
  void encodeFinish() { m_encodeFinishNs = m_timer.nsecsElapsed(); }
  void onFramesEncoded(const QList<EncodedVideoFrame>& frames);
  void printStats(VideoCodecType codecType) const;
  void resetStats();

  long long frameCount() const { return m_frameCount; }
  long long bytesEncoded() const { return m_bytesEncoded; }

 private:
  QElapsedTimer m_timer;
  long long m_encodeBeginNs = 0;
  long long m_encodeFinishNs = 0;
  long long m_frameCount = 0;
  long long m_bytesEncoded = 0;
  long long m_previousBeginNs = 0;
  long long m_packetSizeEma = 0;
  // Nanoseconds; 0.0 doubles as the mark that the next call seeds the average.
  double m_encodeTimeEmaNs = 0.0;
  double m_fpsEma = 0.0;
};

}  // namespace video_stream_kit_impl
