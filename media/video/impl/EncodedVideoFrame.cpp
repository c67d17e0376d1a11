#include "media/video/EncodedVideoFrame.h"

bool EncodedVideoFrameSVCLayer::isValid() const { return !m_resolution.isEmpty() && !m_data.isEmpty(); }

QString EncodedVideoFrameSVCLayer::toString() const {
  if (!isValid()) return QStringLiteral("EncodedVideoFrameSVCLayer[Invalid]");
  return QStringLiteral("EncodedVideoFrameSVCLayer[resolution=%1x%2,bitrate=%3,dataSize=%4]")
      .arg(m_resolution.width())
      .arg(m_resolution.height())
      .arg(m_bitrate)
      .arg(m_data.size());
}

bool EncodedVideoFrame::isValid() const {
  if (m_codecType == VideoCodecType::None || m_originalSize.isEmpty() || m_layers.isEmpty()) return false;
  for (const EncodedVideoFrameSVCLayer& layer : m_layers) {
    if (!layer.isValid()) return false;
  }
  return true;
}

QString EncodedVideoFrame::toString() const {
  QStringList layers;
  for (const EncodedVideoFrameSVCLayer& layer : m_layers) layers.append(layer.toString());
  return QStringLiteral("EncodedVideoFrame[codecType=%1,sequenceNumber=%2,originalSize=%3x%4,isKeyFrame=%5,layers=[%6]]")
      .arg(int(m_codecType))
      .arg(m_sequenceNumber)
      .arg(m_originalSize.width())
      .arg(m_originalSize.height())
      .arg(m_isKeyFrame ? QStringLiteral("true") : QStringLiteral("false"))
      .arg(layers.join(QLatin1Char(',')));
}
