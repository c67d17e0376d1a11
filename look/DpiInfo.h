#pragma once
// Device-independent units: a dip is 1/72 inch at the logical DPI of the paint device. Widgets
// write every size in dips and convert it with the DpiInfo of the device they lay out or paint on;
// drawing tasks off the GUI thread take a copy. Integer results round halves away from zero.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QPaintDevice;
class QPixmap;

class DpiInfo {
 public:
  static constexpr int NormalDpi = 72;

  DpiInfo() = default;
  DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio);
  // The device must not be null.
  explicit DpiInfo(const QPaintDevice* device);

  int logicalDpiX() const { return m_logicalDpiX; }
  int logicalDpiY() const { return m_logicalDpiY; }
  double devicePixelRatio() const { return m_devicePixelRatio; }

  // Horizontal lengths go through X, vertical ones through Y.
  int dipToLogicalX(int dips) const;
  int dipToLogicalY(int dips) const;
  double dipToLogicalX(double dips) const;
  double dipToLogicalY(double dips) const;
  QSize dipToLogical(const QSize& size) const;
  QSizeF dipToLogical(const QSizeF& size) const;
  QPoint dipToLogical(const QPoint& point) const;
  QPointF dipToLogical(const QPointF& point) const;
  // The width and height are converted, not the right and bottom edges.
  QRect dipToLogical(const QRect& rect) const;
  QRectF dipToLogical(const QRectF& rect) const;
  QMargins dipToLogical(const QMargins& margins) const;
  QMarginsF dipToLogical(const QMarginsF& margins) const;
  QSize dipToLogicalSize(int side) const;
  QSize dipToLogicalSize(int width, int height) const;
  QSizeF dipToLogicalSizeF(double side) const;
  QSizeF dipToLogicalSize(double width, double height) const;
  QMargins dipToLogicalMargins(int all) const;
  QMargins dipToLogicalMargins(int horizontal, int vertical) const;
  QMargins dipToLogicalMargins(int left, int top, int right, int bottom) const;
  QMarginsF dipToLogicalMarginsF(double all) const;
  // Floating point, although the name has no F.
  QMarginsF dipToLogicalMargins(double horizontal, double vertical) const;
  QMarginsF dipToLogicalMarginsF(double left, double top, double right, double bottom) const;

  // Integer arithmetic, truncated toward zero. A DPI of 0 gives 0 rather than a division by zero.
  int logicalToDipX(int logical) const;
  int logicalToDipY(int logical) const;
  QSize logicalToDip(const QSize& size) const;
  QRect logicalToDip(const QRect& rect) const;

  size_t hashCode(size_t seed = 0) const;
  QString toString() const;

  // The size in logical pixels: the pixel size divided by the image's ratio (clamped to 0.1..10),
  // truncated.
  static QSize logicalSize(const QImage& image);
  static QSize logicalSize(const QPixmap& pixmap);
  // Physical pixel density: logical DPI times ratio of the device, or of the primary screen for a
  // null device (96 without an application object or a screen).
  static int estimatedDpi(const QPaintDevice* device);
  // A DPI derived from the default font's line height, at least 72.
  static int mobilePhoneDpi();

  friend bool operator==(const DpiInfo& a, const DpiInfo& b) {
    return a.m_logicalDpiX == b.m_logicalDpiX && a.m_logicalDpiY == b.m_logicalDpiY &&
           a.m_devicePixelRatio == b.m_devicePixelRatio;
  }
  friend bool operator!=(const DpiInfo& a, const DpiInfo& b) { return !(a == b); }

 private:
  int m_logicalDpiX = NormalDpi;
  int m_logicalDpiY = NormalDpi;
  double m_devicePixelRatio = 1.0;
};

size_t qHash(const DpiInfo& dpiInfo, size_t seed = 0);
