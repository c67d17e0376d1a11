#include "views/graphic_filter_kit/ColorFilters.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "views/graphic_filter_kit/RGBTruncator.h"
#include "views/graphic_filter_kit/impl/PixelLoop.h"

namespace graphic_filter_kit {

namespace {

int clampChannel(int value) { return RGBTruncator::truncateRGB(value); }

QRgb opaque(int red, int green, int blue) { return qRgba(red, green, blue, 255); }

// The two-equal-channels case of the positive saturation: the pair and the single channel move
// apart by half the distance and the whole distance.
void spreadPairAndSingle(int* channels, int d, int h) {
  int pair = 0;
  int single = 0;
  if (channels[0] == channels[1]) {
    pair = channels[0];
    single = 2;
  } else if (channels[0] == channels[2]) {
    pair = channels[0];
    single = 1;
  } else {
    pair = channels[1];
    single = 0;
  }
  const bool pairIsLarger = pair > channels[single];
  for (int i = 0; i < 3; ++i) {
    if (i == single)
      channels[i] += pairIsLarger ? -d : d;
    else
      channels[i] += pairIsLarger ? h : -h;
  }
}

QRgb saturateAwayFromGray(QRgb pixel, int s) {
  int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
  const int maxValue = std::max({channels[0], channels[1], channels[2]});
  const int minValue = std::min({channels[0], channels[1], channels[2]});
  if (maxValue == minValue) return opaque(channels[0], channels[1], channels[2]);
  const int room = std::min(minValue, 255 - maxValue);
  const int p = room * s;
  const int d = p / 100;
  const int h = p / 200;
  const bool allDifferent =
      channels[0] != channels[1] && channels[0] != channels[2] && channels[1] != channels[2];
  if (allDifferent) {
    for (int& channel : channels) {
      if (channel == maxValue)
        channel += d;
      else if (channel == minValue)
        channel -= d;
    }
  } else {
    spreadPairAndSingle(channels, d, h);
  }
  return opaque(channels[0], channels[1], channels[2]);
}

QRgb saturateTowardsGray(QRgb pixel, int s) {
  const int r = qRed(pixel);
  const int g = qGreen(pixel);
  const int b = qBlue(pixel);
  const int mean = (r + g + b) / 3;
  auto move = [&](int v) { return v + (v - mean) * s / 100; };
  return opaque(move(r), move(g), move(b));
}

int roundedHueChannel(double value) {
  if (value < 0.0) return 0;
  if (value > 255.0) return 255;
  return int(value + 0.5);
}

}  // namespace

void AdditiveFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  const int addRed = qRed(m_color);
  const int addGreen = qGreen(m_color);
  const int addBlue = qBlue(m_color);
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    return qRgba(std::min(255, qRed(pixel) + addRed), std::min(255, qGreen(pixel) + addGreen),
                 std::min(255, qBlue(pixel) + addBlue), qAlpha(pixel));
  });
}

void BrightnessFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  const int b = m_amount;
  double low = 0.0;
  double mid = 0.0;
  double high = 0.0;
  if (b > 0) {
    low = 0.006 * b;
    mid = 0.009 * b;
    high = 0.015 * b;
  } else if (b < 0) {
    low = 0.01 * b;
    mid = 0.0025 * b;
    high = 0.0025 * b;
  }
  auto brighten = [&](int v) {
    const double k = v <= 85 ? low : (v <= 170 ? mid : high);
    return clampChannel(int(v * k + v));
  };
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    return opaque(brighten(qRed(pixel)), brighten(qGreen(pixel)), brighten(qBlue(pixel)));
  });
}

void ContrastFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  const int c = std::clamp(int(m_amount), -255, 255);
  const float factor = float((259.0 * (c + 255)) / (255.0 * (259 - c)));
  auto stretch = [&](int v) { return clampChannel(int(float(v - 128) * factor + 128.0f)); };
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    return opaque(stretch(qRed(pixel)), stretch(qGreen(pixel)), stretch(qBlue(pixel)));
  });
}

void LightnessFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  const int l = std::clamp(int(m_amount), -100, 100);
  auto lighten = [&](int v) { return l >= 0 ? v + l * (255 - v) / 100 : v - (-l) * v / 100; };
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    return opaque(lighten(qRed(pixel)), lighten(qGreen(pixel)), lighten(qBlue(pixel)));
  });
}

void SaturationFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  const int s = std::clamp(int(m_amount), -100, 100);
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    if (s < 0) return saturateTowardsGray(pixel, s);
    if (s > 0) return saturateAwayFromGray(pixel, s);
    return opaque(qRed(pixel), qGreen(pixel), qBlue(pixel));
  });
}

void ColorWheelFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  const double a = m_angle * 0.017453292519943295;
  const double c = std::cos(a);
  const double t = (1.0 - c) / 3.0;
  const double u = std::sin(a) * 0.5773502691896257;
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    const double r = qRed(pixel);
    const double g = qGreen(pixel);
    const double b = qBlue(pixel);
    return opaque(roundedHueChannel((c + t) * r + (t - u) * g + (t + u) * b),
                  roundedHueChannel((t + u) * r + (c + t) * g + (t - u) * b),
                  roundedHueChannel((t - u) * r + (t + u) * g + (c + t) * b));
  });
}

void GrayscaleFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  graphic_filter_kit_impl::changeEachPixel(image, [](QRgb pixel) {
    const int gray = std::min(255, int(0.3 * qRed(pixel) + 0.6 * qGreen(pixel) + 0.1 * qBlue(pixel)));
    return qRgba(gray, gray, gray, qAlpha(pixel));
  });
}

void SepiaFilter::apply(QImage* image) const {
  if (!graphic_filter_kit_impl::isFilterable(image)) return;
  int brightest = 0;
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    const double l = 0.3 * qRed(pixel) + 0.6 * qGreen(pixel) + 0.1 * qBlue(pixel);
    const int r1 = l > 191.25 ? 255 : int(l + 63.75);
    const int g1 = std::max(27, l > 223.125 ? 255 : int(l + 31.875));
    const int b1 = std::max(27, l < 31.875 ? 0 : int(l - 31.875));
    brightest = std::max({brightest, r1, g1, b1});
    return qRgba(r1, g1, b1, qAlpha(pixel));
  });
  // Every pixel got a red of at least 63, so the divisor is never 0.
  graphic_filter_kit_impl::changeEachPixel(image, [&](QRgb pixel) {
    return qRgba(qRed(pixel) * 255 / brightest, qGreen(pixel) * 255 / brightest,
                 qBlue(pixel) * 255 / brightest, qAlpha(pixel));
  });
}

}  // namespace graphic_filter_kit
