#include "look/FontUtil.h"

#include <QDebug>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

#include "look/DpiInfo.h"

namespace {

// From this density on the x-height moves too little per half point to see; the line height is used.
constexpr int kLineHeightMeasureDpi = 144;

int visibleFontMeasure(const QFont& font, int dpi) {
  const QFontMetrics metrics(font);
  return dpi < kLineHeightMeasureDpi ? metrics.xHeight() : metrics.height();
}

}  // namespace

void FontUtil::scaleFontSize(double factor, QFont* font) {
  if (font->pixelSize() != -1) {
    font->setPixelSize(qRound(font->pixelSize() * factor));
  } else if (font->pointSizeF() != -1.0) {
    font->setPointSizeF(font->pointSizeF() * factor);
  }
}

void FontUtil::stepFontSize(int steps, QFont* font, const QPaintDevice* device) {
  if (font->pointSize() == -1) {
    qCritical() << "The font size must be set in points.";
    return;
  }
  if (steps == 0) return;
  const int dpi = DpiInfo::estimatedDpi(device);
  int lastMeasure = visibleFontMeasure(*font, dpi);
  if (lastMeasure <= 0) return;
  double size = font->pointSizeF();
  const double increment = steps > 0 ? 0.5 : -0.5;
  const int changesNeeded = std::abs(steps);
  int changes = 0;
  for (;;) {
    font->setPointSizeF(size);
    const int measure = visibleFontMeasure(*font, dpi);
    if (measure != lastMeasure) {
      if (++changes == changesNeeded) return;
      lastMeasure = measure;
      if (measure <= 0) return;
    }
    // Going down ends at the smallest positive size, however few changes it made.
    if (size + increment <= 0.0) return;
    size += increment;
  }
}

void FontUtil::stepFontSize(int steps, QWidget* widget) {
  QFont font = widget->font();
  stepFontSize(steps, &font, nullptr);
  widget->setFont(font);
}

void FontUtil::stepFontSize(int steps, QPainter* painter) {
  QFont font = painter->font();
  stepFontSize(steps, &font, nullptr);
  painter->setFont(font);
}

double FontUtil::fontSizePointF(const QFont& font) {
  const double pointSize = font.pointSizeF();
  if (!qFuzzyCompare(pointSize, -1.0)) return pointSize;
  if (font.pointSize() != -1) return font.pointSize();
  if (font.pixelSize() != -1) return font.pixelSize() * 72.0 / QFontMetrics(font).fontDpi();
  return -1.0;
}

double FontUtil::pxToPt(int px, double dpi) { return px * 72.0 / dpi; }

int FontUtil::ptToPx(double pt, double dpi) { return qRound(pt / 72.0 * dpi); }

QFont FontUtil::combineFontFamilies(const QFont& first, const QFont& second) {
  const auto familiesOf = [](const QFont& font) {
    return font.families().isEmpty() ? QStringList{font.family()} : font.families();
  };
  QStringList families = familiesOf(first);
  // In a list, a first family that this machine lacks gives way to the next family of the list,
  // not to the font the system would substitute for it: the desktop's default "Sans Serif" under
  // plain X11 is only a fontconfig alias, and the emoji font behind it would draw the digits, '*'
  // and '#' (keycap bases). So the list starts with the family that really draws `first` alone.
  if (!families.isEmpty()) {
    QFont alone = first;
    alone.setFamilies({families.first()});
    const QString drawn = QFontInfo(alone).family();
    if (!drawn.isEmpty()) families.first() = drawn;
  }
  QFont result = first;
  result.setFamilies(families + familiesOf(second));
  return result;
}

void FontUtil::ensureFontSizeInPoints(QFont* font) {
  if (font->pixelSize() == -1) return;
  font->setPointSize(int(font->pixelSize() * 72.0 / QFontMetrics(*font).fontDpi()));
  stepFontSize(1, font, nullptr);
  stepFontSize(-1, font, nullptr);
}
