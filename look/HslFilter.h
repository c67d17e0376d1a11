#pragma once
// Recolours a colour or every pixel of an image: an optional colorization colour (which keeps the
// pixel's shading in its alpha), a hue rotation in degrees (-180..180), and lightness and
// saturation changes in percent (-100..100). Out-of-range values are kept and clamped on use.
#include <QColor>
#include <QtGlobal>

class QImage;

class HslFilter {
 public:
  // The null filter: changes nothing.
  HslFilter() = default;
  HslFilter(int hue, int saturation, int lightness, const QColor& colorization = QColor());

  bool isNull() const { return m_isNull; }
  int hue() const { return m_hue; }
  int saturation() const { return m_saturation; }
  int lightness() const { return m_lightness; }
  const QColor& colorization() const { return m_colorization; }

  // One non-premultiplied ARGB value, in place.
  void apply(quint32* argb) const;
  QColor apply(const QColor& color) const;
  void apply(QColor* color) const;
  // Non-premultiplied 32-bit ARGB with the source's device pixel ratio; a null filter returns an
  // unchanged copy.
  QImage apply(const QImage& image) const;
  void apply(QImage* image) const;

  size_t hashCode() const;

  friend bool operator==(const HslFilter& a, const HslFilter& b) {
    return a.m_isNull == b.m_isNull && a.m_hue == b.m_hue && a.m_saturation == b.m_saturation &&
           a.m_lightness == b.m_lightness && a.m_colorization == b.m_colorization;
  }
  friend bool operator!=(const HslFilter& a, const HslFilter& b) { return !(a == b); }

 private:
  bool m_isNull = true;
  int m_hue = 0;
  int m_saturation = 0;
  int m_lightness = 0;
  QColor m_colorization;
};

size_t qHash(const HslFilter& filter, size_t seed = 0);
