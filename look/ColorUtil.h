#pragma once
// Colour arithmetic of the user interface: disabled looks, source-over compositing, averages,
// inversion, a brightness test and a rotation toward a tone.
#include <QColor>
#include <QList>

class QImage;

class ColorUtil {
 public:
  ColorUtil() = delete;

  // Grey, lightened then slightly darkened on light palettes; darkened then slightly lightened on
  // dark ones.
  static QColor disabledColor(const QColor& color, bool dark);
  static QImage disabledImage(const QImage& image, bool dark);

  // `above` composited over `below` (source-over, colours not premultiplied).
  static QColor combineColors(const QColor& below, const QColor& above);
  // Each colour over the result so far; no colours give an invalid colour.
  static QColor combineColors(const QColor* colors, long long count);
  static QColor combineColors(const QList<QColor>& colors);
  // Opaque; the truncated mean of the 8-bit red, green and blue; invalid for an empty list.
  static QColor arithmeticMean(const QList<QColor>& colors);
  static QColor inverted(const QColor& color);
  static bool isBright(const QColor& color);
  // Turns the colour's RGB vector toward the tone's by the fraction factor (0..1) of the angle
  // between them.
  static QColor rotateRgbColorInToneDirection(const QColor& color, const QColor& tone, double factor);
};
