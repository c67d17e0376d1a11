#pragma once
// The thumbnail of a picture attached by this client, as it is uploaded.
#include <QImage>

namespace controller_impl {

// The screen the thumbnail is made for; the default is 72 by 72 DPI at pixel ratio 1, so one
// device-independent unit is one pixel.
class DpiInfo {
 public:
  DpiInfo() = default;
  DpiInfo(double dpiX, double dpiY, double devicePixelRatio)
      : m_dpiX(dpiX), m_dpiY(dpiY), m_devicePixelRatio(devicePixelRatio) {}

  double dpiX() const { return m_dpiX; }
  double dpiY() const { return m_dpiY; }
  double devicePixelRatio() const { return m_devicePixelRatio; }

 private:
  double m_dpiX = 72.0;
  double m_dpiY = 72.0;
  double m_devicePixelRatio = 1.0;
};

class ThumbnailMaker {
 public:
  static constexpr int MaxSideUnits = 400;
  static constexpr int MinSideUnits = 100;

  // Null for a null image. Otherwise the image scaled smoothly with its aspect ratio: down to fit
  // within 400 by 400 units when larger, up to cover 100 by 100 when smaller, then cut around its
  // centre to at most 400 by 400, at the pixel ratio of the DPI.
  static QImage fromImage(const QImage& image, const DpiInfo& dpiInfo);
};

}  // namespace controller_impl
