#pragma once
class QImage;

namespace graphic_filter_kit {

class ImageZoomer {
 public:
  ImageZoomer() = delete;
  // Replaces the image by the smoothly scaled one, in the image's previous format.
  static void zoom(QImage* image, double factor);
};

}  // namespace graphic_filter_kit
