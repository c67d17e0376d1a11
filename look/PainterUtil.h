#pragma once
// Drawing shared by paint handlers: hairline edges one physical pixel wide at any density, an
// image centred on its device, and a text shrunk until it fits a rectangle.
#include <QColor>
#include <QFlags>
#include <QtGlobal>

class QImage;
class QPaintDevice;
class QPainter;
class QRect;
class QString;

class PainterUtil {
 public:
  PainterUtil() = delete;

  // Along the chosen edges of the painter's viewport, half a physical pixel inside it.
  static void drawOnePhysicalPixelEdges(const QColor& color, Qt::Edges edges, QPainter* painter);
  static void drawOnePhysicalPixelEdges(const QColor& color, QPainter* painter);
  // Centred in logical pixels; a larger image is cut equally on both sides.
  static void drawImageInCenter(const QImage& image, QPainter* painter);
  static void drawImageInCenter(const QImage& image, QPaintDevice* device);
  // In the painter's font family at the largest size that fits; nothing for a rectangle narrower
  // or lower than 10 pixels.
  static void drawResponsiveText(const QRect& rect, int flags, const QString& text, QPainter* painter);
};
