#pragma once
// A picture decoded by the media kit's decoder: 32-bit RGB, with the presentation time stamp of
// its packet and whether it was a key frame.
#include <QImage>
#include <QMetaType>

#include <vector>

namespace av_media_kit {

class VideoFrame {
 public:
  VideoFrame() = default;
  VideoFrame(const QImage& image, qint64 presentationTimestamp, bool isKeyFrame)
      : m_image(image), m_presentationTimestamp(presentationTimestamp), m_isKeyFrame(isKeyFrame) {}

  bool isNull() const { return m_image.isNull(); }
  qint64 presentationTimestamp() const { return m_presentationTimestamp; }
  bool isKeyFrame() const { return m_isKeyFrame; }
  // Shares the pixels (QImage copies on write).
  QImage toImage() const { return m_image; }

 private:
  QImage m_image;
  qint64 m_presentationTimestamp = -1;
  bool m_isKeyFrame = false;
};

}  // namespace av_media_kit

Q_DECLARE_METATYPE(av_media_kit::VideoFrame)
Q_DECLARE_METATYPE(std::vector<av_media_kit::VideoFrame>)
