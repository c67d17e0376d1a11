#include "look/HslFilter.h"

#include <QHashFunctions>
#include <QImage>

#include <algorithm>

namespace {

void applyColorization(const QColor& colorization, int* a, int* r, int* g, int* b) {
  *r = colorization.red();
  *g = colorization.green();
  *b = colorization.blue();
  // Divided by 256, not 255: an opaque pixel under an opaque colour gets 254, as it always did.
  *a = colorization.alpha() * *a / 256;
}

void rotateHue(int hueShift, int* r, int* g, int* b) {
  if (*r == *g && *g == *b) return;
  float h = 0;
  float s = 0;
  float v = 0;
  QColor::fromRgb(*r, *g, *b).getHsvF(&h, &s, &v);
  h += float(std::clamp(hueShift, -180, 180)) / 360.0f;
  if (h < 0.0f) h += 1.0f;
  if (h > 1.0f) h -= 1.0f;
  const QColor rotated = QColor::fromHsvF(h, s, v, 1.0f);
  *r = rotated.red();
  *g = rotated.green();
  *b = rotated.blue();
}

int changeLightness(int channel, int lightness) {
  if (lightness > 0) return channel + (255 - channel) * lightness / 100;
  if (lightness < 0) return channel + channel * lightness / 100;
  return channel;
}

void desaturate(int saturation, int* r, int* g, int* b) {
  const int mean = (*r + *g + *b) / 3;
  for (int* channel : {r, g, b}) *channel += (*channel - mean) * saturation / 100;
}

// Spreads the channels apart while keeping their mean about the same and each within 0..255.
void saturate(int saturation, int* r, int* g, int* b) {
  if (*r == *g && *g == *b) return;
  int* channels[3] = {r, g, b};
  std::sort(std::begin(channels), std::end(channels), [](int* x, int* y) { return *x < *y; });
  int* low = channels[0];
  int* middle = channels[1];
  int* high = channels[2];
  const int p = std::min(*low, 255 - *high) * saturation;
  const int d = p / 100;
  const int h = p / 200;
  if (*low != *middle && *middle != *high) {
    *high += d;
    *low -= d;
  } else if (*low == *middle) {  // the single channel is the largest
    *high += d;
    *low -= h;
    *middle -= h;
  } else {  // the single channel is the smallest
    *low -= d;
    *middle += h;
    *high += h;
  }
}

void changeSaturation(int saturation, int* r, int* g, int* b) {
  if (saturation < 0) desaturate(saturation, r, g, b);
  else if (saturation > 0) saturate(saturation, r, g, b);
}

}  // namespace

HslFilter::HslFilter(int hue, int saturation, int lightness, const QColor& colorization)
    : m_isNull(false), m_hue(hue), m_saturation(saturation), m_lightness(lightness), m_colorization(colorization) {}

void HslFilter::apply(quint32* argb) const {
  if (m_isNull) return;
  int a = qAlpha(*argb);
  int r = qRed(*argb);
  int g = qGreen(*argb);
  int b = qBlue(*argb);
  if (m_colorization.isValid()) applyColorization(m_colorization, &a, &r, &g, &b);
  rotateHue(m_hue, &r, &g, &b);
  const int lightness = std::clamp(m_lightness, -100, 100);
  r = changeLightness(r, lightness);
  g = changeLightness(g, lightness);
  b = changeLightness(b, lightness);
  changeSaturation(std::clamp(m_saturation, -100, 100), &r, &g, &b);
  *argb = qRgba(r, g, b, a);
}

QColor HslFilter::apply(const QColor& color) const {
  QColor result = color;
  apply(&result);
  return result;
}

void HslFilter::apply(QColor* color) const {
  quint32 argb = color->rgba();
  apply(&argb);
  *color = QColor::fromRgba(argb);
}

QImage HslFilter::apply(const QImage& image) const {
  if (m_isNull) return image;
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  result.setDevicePixelRatio(image.devicePixelRatio());
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<quint32*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) apply(&line[x]);
  }
  return result;
}

void HslFilter::apply(QImage* image) const { *image = apply(*image); }

size_t HslFilter::hashCode() const {
  if (m_isNull) return 0;
  const int values[] = {m_hue, m_saturation, m_lightness, int(m_colorization.rgb() | 0xFF000000u)};
  return size_t(quint32(qHashRange(std::begin(values), std::end(values), 0)));
}

size_t qHash(const HslFilter& filter, size_t seed) { return filter.hashCode() ^ seed; }
