#include "media/video/EncodedVideoFrame.h"

#include <QDebug>

#include "core/serialization/ArgList.h"

bool EncodedVideoFrameSVCLayer::isValid() const {
  return m_resolution.width() > 0 && m_resolution.height() > 0 && m_bitrate != 0 && !m_data.isEmpty();
}

QString EncodedVideoFrameSVCLayer::toString() const {
  if (!isValid()) return QStringLiteral("EncodedVideoFrameSVCLayer[Invalid]");
  return QStringLiteral("EncodedVideoFrameSVCLayer[resolution=%1x%2,bitrate=%3,dataSize=%4]")
      .arg(m_resolution.width())
      .arg(m_resolution.height())
      .arg(m_bitrate)
      .arg(m_data.size());
}

QSize EncodedVideoFrame::maxResolution() const {
  if (m_isNull || m_layers.isEmpty()) return QSize(-1, -1);
  return m_layers.last().resolution();
}

bool EncodedVideoFrame::isValid() const {
  if (m_isNull || m_layers.isEmpty()) return false;
  for (const EncodedVideoFrameSVCLayer& layer : m_layers) {
    if (!layer.isValid()) return false;
  }
  return true;
}

QString EncodedVideoFrame::toString() const {
  if (m_isNull) return QStringLiteral("EncodedVideoFrame[Null]");
  QString layers;
  for (const EncodedVideoFrameSVCLayer& layer : m_layers) layers += layer.toString();
  return QStringLiteral(
             "EncodedVideoFrame[codecType=%1,sequenceNumber=%2,originalFrameSize=%3x%4,layers=(%5),isKeyFrame=%6,"
             "userDataSize=%7]")
      .arg(m_codecType.toString())
      .arg(m_sequenceNumber)
      .arg(m_originalFrameSize.width())
      .arg(m_originalFrameSize.height())
      .arg(layers)
      .arg(m_isKeyFrame ? QStringLiteral("true") : QStringLiteral("false"))
      .arg(m_userData.size());
}

QByteArray EncodedVideoFrame::toByteArray() const {
  if (m_isNull) return QByteArray();
  ArgList args;
  args.appendInt32(m_codecType.value());
  args.appendUInt32(m_sequenceNumber);
  args.appendSize(m_originalFrameSize);
  args.appendBool(m_isKeyFrame);
  args.appendInt32(int(m_layers.size()));
  for (const EncodedVideoFrameSVCLayer& layer : m_layers) {
    args.appendSize(layer.resolution());
    args.appendUInt32(layer.bitrate());
    args.appendByteArray(layer.data());
  }
  args.appendByteArray(m_userData);
  return args.data();
}

EncodedVideoFrame EncodedVideoFrame::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty()) {
    qCritical() << "Data is empty";
    return EncodedVideoFrame();
  }
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Corrupted args data";
    return EncodedVideoFrame();
  }
  long long index = 0;
  const auto fail = [&args](long long failedIndex) {
    qCritical().noquote() << QStringLiteral("Wrong args at index %1: \"%2\"").arg(failedIndex).arg(args.toString());
    return EncodedVideoFrame();
  };
  int codec = 0;
  unsigned sequenceNumber = 0;
  QSize originalFrameSize;
  bool isKeyFrame = false;
  int layerCount = 0;
  if (!args.getInt32(index, &codec)) return fail(index);
  if (!args.getUInt32(++index, &sequenceNumber)) return fail(index);
  if (!args.getSize(++index, &originalFrameSize)) return fail(index);
  if (!args.getBool(++index, &isKeyFrame)) return fail(index);
  if (!args.getInt32(++index, &layerCount)) return fail(index);
  QList<EncodedVideoFrameSVCLayer> layers;
  // A negative count reads as a huge one and ends at the first missing element, so the loop is
  // bounded by the elements that are really there.
  for (unsigned remaining = unsigned(layerCount); remaining > 0; --remaining) {
    QSize resolution;
    unsigned bitrate = 0;
    QByteArray data;
    if (!args.getSize(++index, &resolution)) return fail(index);
    if (!args.getUInt32(++index, &bitrate)) return fail(index);
    if (!args.getByteArray(++index, &data)) return fail(index);
    layers.append(EncodedVideoFrameSVCLayer(resolution, bitrate, data));
  }
  QByteArray userData;
  if (!args.getByteArray(++index, &userData)) return fail(index);
  EncodedVideoFrame frame(VideoCodecType::fromInt(codec), sequenceNumber, originalFrameSize, layers, isKeyFrame);
  frame.setUserData(userData);
  return frame;
}

QDebug operator<<(QDebug debug, const EncodedVideoFrameSVCLayer& layer) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << layer.toString();
  return debug;
}

QDebug operator<<(QDebug debug, const EncodedVideoFrame& frame) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << frame.toString();
  return debug;
}
