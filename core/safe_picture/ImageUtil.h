#pragma once
// The one PNG encoder of the client. It lives here, beneath the look's image helpers that offer it
// to the views, so that the controller, which may not include the look, encodes the thumbnails it
// uploads with the same routine and the same log line. The log line names it as the look's
// helpers are named: ImageUtil::toPngData.
#include <QByteArray>
#include <QImage>

namespace safe_picture {

class ImageUtil {
 public:
  ImageUtil() = delete;

  // The image as PNG bytes at the encoder's default quality. Empty for a null image, and empty
  // with the critical line "QImage::save failed" when the encoder refuses the image.
  static QByteArray toPngData(const QImage& image);
};

}  // namespace safe_picture
