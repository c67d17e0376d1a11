/*
 * Prints one layer of a video frame, giving the size of its data in place of the data itself.
 */
#include "model_types/SvcVideoFrameLayer.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

QString SvcVideoFrameLayer::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_resolution", m_resolution);
  helper.append("m_bitrate", m_bitrate);
  helper.append("m_data.size()", m_data.size());
  return helper.toString();
}
