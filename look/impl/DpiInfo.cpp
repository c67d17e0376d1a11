/*
 * Converts between dips and the logical pixels of a device, using densities and a pixel ratio
 * captured at construction. The many overloads for sizes, points, rectangles and margins all come
 * down to the per-axis conversions, so horizontal and vertical densities may differ. Integer
 * results are rounded towards logical pixels and truncated on the way back, while floating-point
 * ones keep their fractions. The static functions measure images and estimate densities without an
 * instance.
 */
#include "look/DpiInfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>

#include "core/prime/ToStringHelper.h"

namespace {

// Halves away from zero, like qRound, but without qRound's int range assumptions on the way.
int roundDpiValue(double value) { return int(value >= 0.0 ? value + 0.5 : value - 0.5); }

// Multiplying comes before dividing, in floating point, so no fraction is lost: at 1.25 times
// NormalDpi, 3 dips give 3.75.
double scaleByDpi(double dips, int dpi) { return dips * dpi / DpiInfo::NormalDpi; }

// Truncation means a round trip can lose a dip: at 1.25 times NormalDpi, 1 dip becomes 1 logical
// pixel, which comes back as 0. A density of 0 yields 0 instead of a division by zero.
int toDipsTruncated(int logical, int dpi) { return dpi == 0 ? 0 : logical * DpiInfo::NormalDpi / dpi; }

// A widget takes its DPI and ratio from the screen and window handle of its window, each metric
// walking up to it again; a widget with no native widget between it and its window reads the
// same values from the window, which finds them at once. A native child keeps its own metrics.
const QPaintDevice* metricsDeviceOf(const QPaintDevice* device) {
  // The device type must be checked before the cast below, since images and other paint devices
  // are not widgets.
  if (device->devType() != QInternal::Widget) return device;
  const QWidget* widget = static_cast<const QWidget*>(device);
  while (!widget->isWindow()) {
    // internalWinId() is read because winId() would create a native window as a side effect.
    if (widget->internalWinId()) return device;
    const QWidget* parent = widget->parentWidget();
    if (!parent) return device;
    widget = parent;
  }
  return widget;
}

QSize logicalSizeOf(const QSize& pixelSize, double ratio) {
  // The bounds prevent division by zero and absurd sizes; the result is truncated, so 100 pixels
  // at ratio 1.5 give 66.
  const double clamped = std::clamp(ratio, 0.1, 10.0);
  return QSize(int(pixelSize.width() / clamped), int(pixelSize.height() / clamped));
}

}  // namespace

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : m_logicalDpiX(logicalDpiX), m_logicalDpiY(logicalDpiY), m_devicePixelRatio(devicePixelRatio) {}

// The device must not be null, as it is dereferenced at once. The values are a snapshot: a window
// moved to another screen needs a new DpiInfo.
DpiInfo::DpiInfo(const QPaintDevice* device) {
  const QPaintDevice* metrics = metricsDeviceOf(device);
  m_logicalDpiX = metrics->logicalDpiX();
  m_logicalDpiY = metrics->logicalDpiY();
  m_devicePixelRatio = metrics->devicePixelRatio();
}

int DpiInfo::dipToLogicalX(int dips) const { return roundDpiValue(scaleByDpi(dips, m_logicalDpiX)); }
int DpiInfo::dipToLogicalY(int dips) const { return roundDpiValue(scaleByDpi(dips, m_logicalDpiY)); }
double DpiInfo::dipToLogicalX(double dips) const { return scaleByDpi(dips, m_logicalDpiX); }
double DpiInfo::dipToLogicalY(double dips) const { return scaleByDpi(dips, m_logicalDpiY); }

QSize DpiInfo::dipToLogical(const QSize& size) const {
  return QSize(dipToLogicalX(size.width()), dipToLogicalY(size.height()));
}

QSizeF DpiInfo::dipToLogical(const QSizeF& size) const {
  return QSizeF(dipToLogicalX(size.width()), dipToLogicalY(size.height()));
}

QPoint DpiInfo::dipToLogical(const QPoint& point) const {
  return QPoint(dipToLogicalX(point.x()), dipToLogicalY(point.y()));
}

QPointF DpiInfo::dipToLogical(const QPointF& point) const {
  return QPointF(dipToLogicalX(point.x()), dipToLogicalY(point.y()));
}

QRect DpiInfo::dipToLogical(const QRect& rect) const {
  // The width is scaled on its own, so equal widths stay equal wherever the rectangle lies.
  // Neighbours may therefore part by a pixel: at 1.25 times NormalDpi, left 1 and width 1 end at
  // 2, while a rectangle starting at 2 dips begins at 3.
  return QRect(dipToLogicalX(rect.left()), dipToLogicalY(rect.top()), dipToLogicalX(rect.width()),
               dipToLogicalY(rect.height()));
}

QRectF DpiInfo::dipToLogical(const QRectF& rect) const {
  return QRectF(dipToLogicalX(rect.x()), dipToLogicalY(rect.y()), dipToLogicalX(rect.width()),
                dipToLogicalY(rect.height()));
}

QMargins DpiInfo::dipToLogical(const QMargins& margins) const {
  return dipToLogicalMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QMarginsF DpiInfo::dipToLogical(const QMarginsF& margins) const {
  return dipToLogicalMarginsF(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QSize DpiInfo::dipToLogicalSize(int side) const { return dipToLogicalSize(side, side); }

QSize DpiInfo::dipToLogicalSize(int width, int height) const {
  return QSize(dipToLogicalX(width), dipToLogicalY(height));
}

// The double arguments select the floating-point overload, which does not round.
QSizeF DpiInfo::dipToLogicalSizeF(double side) const { return dipToLogicalSize(side, side); }

QSizeF DpiInfo::dipToLogicalSize(double width, double height) const {
  return QSizeF(dipToLogicalX(width), dipToLogicalY(height));
}

QMargins DpiInfo::dipToLogicalMargins(int all) const { return dipToLogicalMargins(all, all, all, all); }

QMargins DpiInfo::dipToLogicalMargins(int horizontal, int vertical) const {
  // The four-value form takes left, top, right, bottom, hence the alternating order.
  return dipToLogicalMargins(horizontal, vertical, horizontal, vertical);
}

QMargins DpiInfo::dipToLogicalMargins(int left, int top, int right, int bottom) const {
  return QMargins(dipToLogicalX(left), dipToLogicalY(top), dipToLogicalX(right), dipToLogicalY(bottom));
}

QMarginsF DpiInfo::dipToLogicalMarginsF(double all) const { return dipToLogicalMarginsF(all, all, all, all); }

QMarginsF DpiInfo::dipToLogicalMargins(double horizontal, double vertical) const {
  return dipToLogicalMarginsF(horizontal, vertical, horizontal, vertical);
}

QMarginsF DpiInfo::dipToLogicalMarginsF(double left, double top, double right, double bottom) const {
  return QMarginsF(dipToLogicalX(left), dipToLogicalY(top), dipToLogicalX(right), dipToLogicalY(bottom));
}

int DpiInfo::logicalToDipX(int logical) const { return toDipsTruncated(logical, m_logicalDpiX); }
int DpiInfo::logicalToDipY(int logical) const { return toDipsTruncated(logical, m_logicalDpiY); }

QSize DpiInfo::logicalToDip(const QSize& size) const {
  return QSize(logicalToDipX(size.width()), logicalToDipY(size.height()));
}

QRect DpiInfo::logicalToDip(const QRect& rect) const {
  return QRect(logicalToDipX(rect.left()), logicalToDipY(rect.top()), logicalToDipX(rect.width()),
               logicalToDipY(rect.height()));
}

size_t DpiInfo::hashCode(size_t seed) const {
  // A sum ignores order, so swapping the two densities gives the same hash; equal objects still
  // hash equally, which is what QHash requires.
  return qHash(m_logicalDpiX, seed) + qHash(m_logicalDpiY, seed) + qHash(m_devicePixelRatio, seed);
}

QString DpiInfo::toString() const {
  ToStringHelper helper(QStringLiteral("DpiInfo"));
  helper.append(QStringLiteral("m_logicalDpiX"), m_logicalDpiX);
  helper.append(QStringLiteral("m_logicalDpiY"), m_logicalDpiY);
  helper.append(QStringLiteral("m_devicePixelRatio"), m_devicePixelRatio);
  return helper.toString();
}

QSize DpiInfo::logicalSize(const QImage& image) {
  return logicalSizeOf(image.size(), image.devicePixelRatio());
}

QSize DpiInfo::logicalSize(const QPixmap& pixmap) {
  return logicalSizeOf(pixmap.size(), pixmap.devicePixelRatio());
}

int DpiInfo::estimatedDpi(const QPaintDevice* device) {
  constexpr int kFallbackDpi = 96;
  // Logical density times ratio gives physical pixels per inch: 96 at ratio 2 is 192.
  if (device) return qRound(device->logicalDpiX() * device->devicePixelRatio());
  // Screens can be queried only once the application object exists, and even then there may be
  // none.
  if (!qGuiApp) return kFallbackDpi;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return kFallbackDpi;
  return qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

int DpiInfo::mobilePhoneDpi() {
  QFont font;
  // The metrics come in whole pixels, so a large font keeps the rounding error small: one pixel of
  // height changes the result by 0.54.
  font.setPointSize(100);
  const double lineHeight = QFontMetrics(font).height();
  // A line height of 200 pixels gives 200 / 100 * 54 = 108; fractions round up, and results below
  // NormalDpi are raised to it.
  const int dpi = int(qCeil(lineHeight / font.pointSizeF() * 54.0));
  return std::max(dpi, NormalDpi);
}

// This free function lets QHash and QSet find the hash by argument-dependent lookup.
size_t qHash(const DpiInfo& dpiInfo, size_t seed) { return dpiInfo.hashCode(seed); }
