#pragma once
// A decoded picture of a scalable stream: the number of its encoded frame, the picture and
// whatever the sender attached to it.
#include <QImage>
#include <QMetaType>
#include <QVariant>

class VideoFrame {
 public:
  VideoFrame() = default;
  VideoFrame(unsigned sequenceNumber, const QImage& image, const QVariant& userData = QVariant())
      : m_sequenceNumber(sequenceNumber), m_image(image), m_userData(userData) {}

  unsigned sequenceNumber() const { return m_sequenceNumber; }
  const QImage& image() const { return m_image; }
  const QVariant& userData() const { return m_userData; }

 private:
  unsigned m_sequenceNumber = 0;
  QImage m_image;
  QVariant m_userData;
};

Q_DECLARE_METATYPE(VideoFrame)
