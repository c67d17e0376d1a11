/*
 * Derives colours for widget states and layers: disabled looks through HslFilter, stacked
 * translucent colours, averages, inversion, a brightness test and a shift towards a tone. The
 * functions keep no state and return new values. Colours and images share the same two disabling
 * filters, so an icon and its label fade alike.
 */
#include "look/ColorUtil.h"

#include <QImage>
#include <QMatrix4x4>
#include <QVector3D>
#include <QtMath>

#include <algorithm>

#include "look/HslFilter.h"

namespace {

// Lightness moves far one way here and part of the way back in the second filter: +60 then -20, or
// -60 then +20 when dark.
HslFilter disablingDesaturation(bool dark) { return HslFilter(0, -100, dark ? -60 : 60); }
HslFilter disablingLightness(bool dark) { return HslFilter(0, 0, dark ? 20 : -20); }

}  // namespace

QColor ColorUtil::disabledColor(const QColor& color, bool dark) {
  return disablingLightness(dark).apply(disablingDesaturation(dark).apply(color));
}

QImage ColorUtil::disabledImage(const QImage& image, bool dark) {
  return disablingLightness(dark).apply(disablingDesaturation(dark).apply(image));
}

QColor ColorUtil::combineColors(const QColor& below, const QColor& above) {
  const double a1 = below.alphaF();
  const double a2 = above.alphaF();
  if (a2 == 0.0) return below;
  if (a2 == 1.0) return above;
  // Channels are weighted by coverage and divided by the joint alpha, as QColor is not
  // premultiplied. White at alpha 0.5 over opaque black gives alpha 1 and channels of 0.5.
  const double alpha = a1 * (1.0 - a2) + a2;
  if (alpha == 0.0) return QColor::fromRgbF(0, 0, 0, 0);
  const auto channel = [&](double lower, double upper) { return (upper * a2 + lower * a1 * (1.0 - a2)) / alpha; };
  return QColor::fromRgbF(float(channel(below.redF(), above.redF())), float(channel(below.greenF(), above.greenF())),
                          float(channel(below.blueF(), above.blueF())), float(alpha));
}

QColor ColorUtil::combineColors(const QColor* colors, long long count) {
  if (count <= 0) return QColor();
  QColor result = colors[0];
  // The list runs from the lowest layer to the topmost; swapping entries changes the result.
  for (long long i = 1; i < count; ++i) result = combineColors(result, colors[i]);
  return result;
}

QColor ColorUtil::combineColors(const QList<QColor>& colors) {
  return combineColors(colors.constData(), colors.size());
}

QColor ColorUtil::arithmeticMean(const QList<QColor>& colors) {
  if (colors.isEmpty()) return QColor();
  long long r = 0;
  long long g = 0;
  long long b = 0;
  for (const QColor& color : colors) {
    r += color.red();
    g += color.green();
    b += color.blue();
  }
  const long long n = colors.size();
  // Division truncates, so 0 and 255 average to 127. Alpha is not averaged: the result is opaque.
  return QColor(int(r / n), int(g / n), int(b / n));
}

QColor ColorUtil::inverted(const QColor& color) {
  // Without this check an invalid colour would come back as a valid one.
  if (!color.isValid()) return color;
  return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), color.alpha());
}

bool ColorUtil::isBright(const QColor& color) { return HslFilter(0, -100, 0).apply(color).red() > 128; }

QColor ColorUtil::rotateRgbColorInToneDirection(const QColor& color, const QColor& tone, double factor) {
  const QVector3D v(color.redF(), color.greenF(), color.blueF());
  const QVector3D unitV = v.normalized();
  const QVector3D unitW = QVector3D(tone.redF(), tone.greenF(), tone.blueF()).normalized();
  const double t = std::clamp(factor, 0.0, 1.0);
  // Rounding can push the dot product of two unit vectors just past 1, where acos has no value.
  const double cosine = std::clamp(double(QVector3D::dotProduct(unitV, unitW)), -1.0, 1.0);
  // The factor selects a part of the angle between the two colour directions: 0 keeps the colour,
  // 1 reaches the tone's direction.
  const double angle = qRadiansToDegrees(std::acos(cosine)) * t;
  QMatrix4x4 rotation;
  rotation.rotate(float(angle), QVector3D::crossProduct(unitV, unitW));
  QVector3D rotated = rotation.map(v);
  const float largest = std::max({rotated.x(), rotated.y(), rotated.z()});
  // Scaling all three channels keeps their ratio, where clipping one would change the hue. White
  // turned fully to red becomes about (1.73, 0, 0) and is scaled to (1, 0, 0).
  if (largest > 1.0f) rotated *= 1.0f / largest;
  const auto to8Bit = [](float component) { return std::clamp(int(component * 255.0f), 0, 255); };
  return QColor(to8Bit(rotated.x()), to8Bit(rotated.y()), to8Bit(rotated.z()), color.alpha());
}
