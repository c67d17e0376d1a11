#pragma once
// A picture of a scalable stream: its number, the picture and whatever its owner attached to it.
// Not the media kit's camera picture (av_media_kit::VideoFrame).
#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QString>

class QDebug;

class VideoFrame {
 public:
  VideoFrame() = default;
  VideoFrame(unsigned sequenceNumber, const QImage& frameImage) : m_sequenceNumber(sequenceNumber), m_frameImage(frameImage) {}
  VideoFrame(unsigned sequenceNumber, const QImage& frameImage, const QByteArray& userData)
      : m_sequenceNumber(sequenceNumber), m_frameImage(frameImage), m_userData(userData) {}

  // 0 means no picture.
  unsigned sequenceNumber() const { return m_sequenceNumber; }
  const QImage& frameImage() const { return m_frameImage; }
  const QByteArray& userData() const { return m_userData; }
  void setUserData(const QByteArray& userData) { m_userData = userData; }

  bool isValid() const { return m_sequenceNumber != 0 && !m_frameImage.isNull(); }
  QString toString() const;

 private:
  unsigned m_sequenceNumber = 0;
  QImage m_frameImage;
  QByteArray m_userData;
};

QDebug operator<<(QDebug debug, const VideoFrame& frame);

Q_DECLARE_METATYPE(VideoFrame)
