/*
 * Describes a picture for logs by number, format, resolution and the size of its user data. The
 * bytes themselves are not printed, and an invalid frame gets a fixed text without its fields
 * being read.
 */
#include "media/video/VideoFrame.h"

#include <QDebug>
#include <QMetaEnum>

QString VideoFrame::toString() const {
  if (!isValid()) return QStringLiteral("VideoFrame[invalid]");
  const QMetaEnum formats = QMetaEnum::fromType<QImage::Format>();
  return QStringLiteral("VideoFrame[sequenceNumber=%1,frameImage=(format=%2,resolution=%3x%4),userData=(size=%5)]")
      .arg(m_sequenceNumber)
      .arg(QString::fromLatin1(formats.valueToKey(m_frameImage.format())))
      .arg(m_frameImage.width())
      .arg(m_frameImage.height())
      .arg(m_userData.size());
}

QDebug operator<<(QDebug debug, const VideoFrame& frame) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << frame.toString();
  return debug;
}
