/*
 * Folds the begin and finish times of one encode call, and the sizes of the frames it gave, into
 * averages where a new sample weighs 1 percent. The caller marks begin, then finish, then hands
 * over the frames. An empty list still updates the timing but not the sizes.
 */
#include "media/video/impl/EncoderStatistics.h"

#include <QDebug>

#include <cmath>

#include "media/video/EncodedVideoFrame.h"

namespace video_stream_kit_impl {

void EncoderStatistics::onFramesEncoded(const QList<EncodedVideoFrame>& frames) {
  const long long begin = m_encodeBeginNs;
  const long long duration = m_encodeFinishNs - begin;
  // Zero means no sample yet: the first call seeds the average and skips the rate, which has no
  // earlier begin to measure from.
  if (m_encodeTimeEmaNs != 0.0) {
    m_encodeTimeEmaNs = 0.01 * double(duration) + 0.99 * m_encodeTimeEmaNs;
    const long long interval = begin - m_previousBeginNs;
    // 1e7 is 0.01 times the nanoseconds in a second. An interval of 33333333 ns adds 0.3, which
    // settles at 30 fps after a slow climb from 0.
    if (interval > 0) m_fpsEma = 0.99 * m_fpsEma + 1e7 / double(interval);
  } else {
    m_encodeTimeEmaNs = double(duration);
  }
  m_previousBeginNs = begin;
  for (const EncodedVideoFrame& frame : frames) {
    long long bytes = 0;
    for (const EncodedVideoFrameSVCLayer& layer : frame.layers()) bytes += layer.data().size();
    m_bytesEncoded += bytes;
    m_packetSizeEma = m_packetSizeEma == 0 ? bytes : int(std::floor(0.01 * double(bytes) + 0.99 * double(m_packetSizeEma)));
    ++m_frameCount;
    if (m_frameCount % 100 == 0) printStats(frame.codecType());
  }
}

void EncoderStatistics::printStats(VideoCodecType codecType) const {
  qDebug(
      "%s encoder statistics (last 100 frames): {\n    FPS EMA: %.1f\n    Bytes encoded: %lld\n    Packet size EMA: "
      "%lld\n    Encode time EMA, ms: %.3f\n    Bitrate EMA (kbit/s): %d\n}",
      codecType.toString().toUtf8().constData(), m_fpsEma, m_bytesEncoded, m_packetSizeEma,
      m_encodeTimeEmaNs * 0.000001, int(std::floor(double(m_packetSizeEma) * m_fpsEma * 0.0078125)));
}

void EncoderStatistics::resetStats() {
  m_frameCount = 0;
  m_bytesEncoded = 0;
  m_previousBeginNs = 0;
  m_packetSizeEma = 0;
  m_encodeTimeEmaNs = 0.0;
  m_fpsEma = 0.0;
}

}  // namespace video_stream_kit_impl
