#pragma once
// Font sizes: points and pixels, scaling, and size steps that are always visible (the point size
// moves in half points until the rendered glyphs really change).
#include <QFont>

class QPaintDevice;
class QPainter;
class QWidget;

class FontUtil {
 public:
  FontUtil() = delete;

  // Pixel-sized fonts get a rounded pixel size, point-sized ones a scaled point size.
  static void scaleFontSize(double factor, QFont* font);
  // `steps` visible steps up (positive) or down (negative). The measure is the x-height below 144
  // DPI and the line height from there on; a null device stands for the primary screen. A font
  // sized in pixels is refused (logged) and left as it is.
  static void stepFontSize(int steps, QFont* font, const QPaintDevice* device = nullptr);
  static void stepFontSize(int steps, QWidget* widget);
  static void stepFontSize(int steps, QPainter* painter);
  // The point size, derived from the pixel size when the font has none; -1 when it has neither.
  static double fontSizePointF(const QFont& font);
  static double pxToPt(int px, double dpi);
  static int ptToPx(double pt, double dpi);
  // A copy of `first` whose families are its own followed by those of `second`; its first family
  // becomes the one the system really draws it in (a missing family gives way to its substitute).
  static QFont combineFontFamilies(const QFont& first, const QFont& second);
  // A pixel-sized font becomes point-sized at a size whose rendering is a visible step.
  static void ensureFontSizeInPoints(QFont* font);
};
