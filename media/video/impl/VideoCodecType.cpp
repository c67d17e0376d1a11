/*
 * Names codec types for logs and converts stored integers back to them.
 */
#include "media/video/VideoCodecType.h"

#include <QDebug>

QString VideoCodecType::toString() const {
  switch (m_value) {
    case None:
      return QStringLiteral("VideoCodecType::None");
    case VP9:
      return QStringLiteral("VideoCodecType::VP9");
    case FFMPEG_H264:
      return QStringLiteral("VideoCodecType::FFMPEG_H264");
    case FFMPEG_HEVC:
      return QStringLiteral("VideoCodecType::FFMPEG_HEVC");
    case FFMPEG_VP9:
      return QStringLiteral("VideoCodecType::FFMPEG_VP9");
  }
  return QStringLiteral("Unknown(%1)").arg(m_value);
}

// Cuts after the last colon: "VideoCodecType::VP9" gives "VP9". Text for an unknown value has no
// colon and is returned whole.
QString VideoCodecType::shortName() const {
  const QString text = toString();
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  return colon < 0 ? text : text.mid(colon + 1);
}

// Checks the range from None to FFMPEG_VP9, not single values, so a new type must lie inside it to
// be accepted. Anything else is logged and becomes None.
VideoCodecType VideoCodecType::fromInt(int value) {
  if (value >= None && value <= FFMPEG_VP9) return VideoCodecType(Value(value));
  qCritical() << "Unexpected value:" << value;
  return VideoCodecType(None);
}

QList<VideoCodecType> VideoCodecType::all() { return {VP9, FFMPEG_VP9, FFMPEG_H264, FFMPEG_HEVC, None}; }

QDebug operator<<(QDebug debug, const VideoCodecType& codecType) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << codecType.toString();
  return debug;
}
