#pragma once
// The adjustment steps of the edited picture, each in place and doing nothing for its neutral
// value (0, or a zoom of 100 percent).
class QImage;

namespace user_picture_editor_impl {

class AdjustmentsEngine {
 public:
  AdjustmentsEngine() = delete;
  static void rotateImage(QImage* image, int degrees);
  static void zoomImage(QImage* image, int percent);
  static void adjustBrightness(QImage* image, int level);
  static void adjustContrast(QImage* image, int level);
  static void adjustSaturation(QImage* image, int level);
  static void adjustLightness(QImage* image, int level);
  static void adjustHue(QImage* image, int degrees);
};

}  // namespace user_picture_editor_impl
