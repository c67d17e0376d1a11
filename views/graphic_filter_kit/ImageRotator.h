#pragma once
class QImage;

namespace graphic_filter_kit {

class ImageRotator {
 public:
  ImageRotator() = delete;
  // Replaces the image by the smoothly turned one, grown to hold the whole turned picture, in
  // the image's previous format.
  static void rotate(QImage* image, short degrees);
};

}  // namespace graphic_filter_kit
