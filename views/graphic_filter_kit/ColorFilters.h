#pragma once
// The colour filters of the picture editor. The additive, grayscale and sepia filters keep each
// pixel's alpha; the others make every pixel opaque.
#include <QRgb>

#include "views/graphic_filter_kit/GraphicFilter.h"

namespace graphic_filter_kit {

// Adds the colour's red, green and blue to each pixel, saturating at 255; the colour's alpha is
// not used.
class AdditiveFilter : public GraphicFilter {
 public:
  explicit AdditiveFilter(QRgb color) : m_color(color) {}
  void apply(QImage* image) const override;

 private:
  QRgb m_color;
};

// Brightens dark, middle and bright channels by different factors for a positive amount
// (up to 100), darkens for a negative one.
class BrightnessFilter : public GraphicFilter {
 public:
  explicit BrightnessFilter(short amount) : m_amount(amount) {}
  void apply(QImage* image) const override;

 private:
  short m_amount;
};

// Spreads the channels away from 128 (positive amount) or pulls them towards it (negative).
// The amount is used limited to -255..255, where the contrast factor stays finite.
class ContrastFilter : public GraphicFilter {
 public:
  explicit ContrastFilter(short amount) : m_amount(amount) {}
  void apply(QImage* image) const override;

 private:
  short m_amount;
};

// Moves every channel towards white (positive) or black (negative) by the amount in percent,
// limited to -100..100.
class LightnessFilter : public GraphicFilter {
 public:
  explicit LightnessFilter(short amount) : m_amount(amount) {}
  void apply(QImage* image) const override;

 private:
  short m_amount;
};

// Moves the channels towards their mean (negative) or apart (positive), limited to -100..100.
class SaturationFilter : public GraphicFilter {
 public:
  explicit SaturationFilter(short amount) : m_amount(amount) {}
  void apply(QImage* image) const override;

 private:
  short m_amount;
};

// Turns the hue by the angle in degrees about the gray axis.
class ColorWheelFilter : public GraphicFilter {
 public:
  explicit ColorWheelFilter(short angle) : m_angle(angle) {}
  void apply(QImage* image) const override;

 private:
  short m_angle;
};

class GrayscaleFilter : public GraphicFilter {
 public:
  void apply(QImage* image) const override;
};

// Sepia toning, stretched so that the brightest channel written reaches 255.
class SepiaFilter : public GraphicFilter {
 public:
  void apply(QImage* image) const override;
};

}  // namespace graphic_filter_kit
