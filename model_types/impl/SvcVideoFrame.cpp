/*
 * Builds a non-null video frame from its sequence number, key frame flag, layers and original
 * size, and prints a short summary of it.
 */
#include "model_types/SvcVideoFrame.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

SvcVideoFrame::SvcVideoFrame(qint32 sequenceNumber, bool isKeyFrame, const QList<SvcVideoFrameLayer>& layers,
                             const QSize& originalSize)
    : m_isNull(false),
      m_sequenceNumber(sequenceNumber),
      m_isKeyFrame(isKeyFrame),
      m_layers(layers),
      m_originalSize(originalSize) {}

QString SvcVideoFrame::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_sequenceNumber", m_sequenceNumber);
  helper.append("m_isKeyFrame", m_isKeyFrame);
  // Just the number of layers is printed; their content would have to come from the toString of
  // each layer.
  helper.append("m_layers.size()", m_layers.size());
  helper.append("m_originalSize", m_originalSize);
  return helper.toString();
}
