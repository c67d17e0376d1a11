/*
 * Thin adapters between the editor's integer adjustment values and the classes of
 * graphic_filter_kit, which write their result back through the image pointer. The functions share
 * no state, so the order of the steps is the caller's choice.
 */
#include "views/user_picture_editor/impl/AdjustmentsEngine.h"

#include <QImage>

#include "views/graphic_filter_kit/ColorFilters.h"
#include "views/graphic_filter_kit/ImageRotator.h"
#include "views/graphic_filter_kit/ImageZoomer.h"

namespace user_picture_editor_impl {

void AdjustmentsEngine::rotateImage(QImage* image, int degrees) {
  // The cast to short keeps the value only within the range of a short; the sliders' -180 to 180
  // degrees fit.
  if (degrees != 0) graphic_filter_kit::ImageRotator::rotate(image, short(degrees));
}

void AdjustmentsEngine::zoomImage(QImage* image, int percent) {
  // Dividing by 100.0 keeps the fraction: 150 gives 1.5, where an integer division would give 1.
  if (percent != 100) graphic_filter_kit::ImageZoomer::zoom(image, percent / 100.0);
}

void AdjustmentsEngine::adjustBrightness(QImage* image, int level) {
  if (level != 0) graphic_filter_kit::BrightnessFilter(short(level)).apply(image);
}

void AdjustmentsEngine::adjustContrast(QImage* image, int level) {
  if (level != 0) graphic_filter_kit::ContrastFilter(short(level)).apply(image);
}

void AdjustmentsEngine::adjustSaturation(QImage* image, int level) {
  if (level != 0) graphic_filter_kit::SaturationFilter(short(level)).apply(image);
}

void AdjustmentsEngine::adjustLightness(QImage* image, int level) {
  if (level != 0) graphic_filter_kit::LightnessFilter(short(level)).apply(image);
}

void AdjustmentsEngine::adjustHue(QImage* image, int degrees) {
  if (degrees != 0) graphic_filter_kit::ColorWheelFilter(short(degrees)).apply(image);
}

}  // namespace user_picture_editor_impl
