/*
 * Bundles one encoded video frame with its stream index, timing and auxiliary data. Timestamps and
 * duration are kept as raw numbers beside their time base, with no conversion here.
 */
#include "model_types/QueldaVideoFrame.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

// Duration, presentation and decompression timestamps are adjacent qint64 values, so a swapped
// pair compiles unnoticed.
QueldaVideoFrame::QueldaVideoFrame(VideoCodingFormat videoCodingFormat, const QByteArray& encodedData,
                                   qint32 streamIndex, bool isKeyFrame, qint64 duration,
                                   qint64 presentationTimestamp, qint64 decompressionTimestamp,
                                   const QSize& timestampsTimeBase, const QByteArray& auxiliaryData)
    : m_isNull(false),
      m_videoCodingFormat(videoCodingFormat),
      m_encodedData(encodedData),
      m_streamIndex(streamIndex),
      m_isKeyFrame(isKeyFrame),
      m_duration(duration),
      m_presentationTimestamp(presentationTimestamp),
      m_decompressionTimestamp(decompressionTimestamp),
      m_timestampsTimeBase(timestampsTimeBase),
      m_auxiliaryData(auxiliaryData) {}

QString QueldaVideoFrame::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_videoCodingFormat.name()", m_videoCodingFormat.name());
  helper.append("m_encodedData.size()", m_encodedData.size());
  helper.append("m_streamIndex", m_streamIndex);
  helper.append("m_isKeyFrame", m_isKeyFrame);
  helper.append("m_duration", m_duration);
  helper.append("m_presentationTimestamp", m_presentationTimestamp);
  helper.append("m_decompressionTimestamp", m_decompressionTimestamp);
  helper.append("m_timestampsTimeBase", m_timestampsTimeBase);
  helper.append("m_auxiliaryData.size()", m_auxiliaryData.size());
  return helper.toString();
}
