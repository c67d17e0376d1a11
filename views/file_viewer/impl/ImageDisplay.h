#pragma once
// The view state of one shown image (zoom, rotation, flips, fit mode), the widgets that draw the
// image under it, and the scroll area that fits, pans and zooms it.
#include <QImage>
#include <QTransform>
#include <QWidget>

#include <algorithm>

#include "core/safe_picture/SafePicture.h"
#include "views/file_viewer/impl/SvgDrawingAside.h"
#include "widgets/mscroll_area/MScrollArea.h"

class QGestureEvent;

namespace file_viewer_impl {

class ImageTransformProperties : public QObject {
  Q_OBJECT

 public:
  explicit ImageTransformProperties(QObject* parent) : QObject(parent) {}

  static double maxZoomScale() { return 10.0; }
  static double minZoomScale() { return 0.1; }
  // The zoom this picture may take: a drawing (an SVG from outside) may cost too much to draw
  // larger.
  double largestZoomScale() const { return std::min(maxZoomScale(), m_largestZoomScale); }
  double smallestZoomScale() const { return std::min(minZoomScale(), largestZoomScale()); }
  void setLargestZoomScale(double zoomScale);

  double zoomScale() const { return m_zoomScale; }
  int rotationAngle() const { return m_rotationAngle; }
  bool isFlippedHorizontally() const { return m_flippedHorizontally; }
  bool isFlippedVertically() const { return m_flippedVertically; }
  bool isSmoothScalingEnabled() const { return m_smoothScaling; }
  bool isAutoScalingEnabled() const { return m_autoScaling; }

 public slots:
  void zoomIn();
  void zoomOut();
  void resetZoom();
  void rotateLeft();
  void rotateRight();
  void flipHorizontally();
  void flipVertically();
  void setZoomScale(double zoomScale, bool isManualZoom = true);
  void setSmoothScalingEnabled(bool isSmoothScalingEnabled);

 signals:
  void changed();

 private:
  void applyStep(double target);

  double m_zoomScale = 1.0;
  int m_rotationAngle = 0;
  bool m_flippedHorizontally = false;
  bool m_flippedVertically = false;
  bool m_smoothScaling = true;
  bool m_autoScaling = false;
  double m_largestZoomScale = maxZoomScale();
};

class ImageDisplayWidget : public QWidget {
 public:
  ImageDisplayWidget(const QString& imageFilePathName, ImageTransformProperties* properties, QWidget* parent);

  virtual QSize baseImagePixelSize() const = 0;
  virtual double baseImageDpr() const = 0;

  const QString& imageFilePathName() const { return m_imageFilePathName; }
  bool isInMemoryImage() const { return m_imageFilePathName.isEmpty(); }
  ImageTransformProperties* imageTransformProperties() const { return m_properties; }
  QTransform imageTransform() const { return m_transform; }
  QSize sizeHint() const override;

  void refreshSizeAndTransform();
  void makeTransform();

 protected:
  bool rotatedSideways() const { return m_properties->rotationAngle() % 180 != 0; }

  QString m_imageFilePathName;
  ImageTransformProperties* m_properties;
  QTransform m_transform;
};

class RasterImageDisplayWidget : public ImageDisplayWidget {
 public:
  // The file's picture, decoded and turned as its orientation tag says.
  RasterImageDisplayWidget(const QString& imageFilePathName, const SafePicture& picture,
                           ImageTransformProperties* properties, QWidget* parent);
  RasterImageDisplayWidget(const QImage& image, ImageTransformProperties* properties, QWidget* parent);

  const QImage& image() const { return m_image; }
  QSize baseImagePixelSize() const override { return m_image.size(); }
  double baseImageDpr() const override { return m_image.devicePixelRatio(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void finishConstruction();

  QImage m_image;
};

class SvgImageDisplayWidget : public ImageDisplayWidget {
 public:
  // svg: the file's SVG, which Qt's renderer takes (SafePicture::isValidSvg()), drawn with the
  // renderer that told its cost; how much larger than its default size it may be drawn
  // (SafePicture::largestSvgScale()) bounds the zoom. It is drawn aside, once for each zoom.
  SvgImageDisplayWidget(const QString& imageFilePathName, SafePicture svg, ImageTransformProperties* properties,
                        QWidget* parent);

  QSize baseImagePixelSize() const override;
  double baseImageDpr() const override { return devicePixelRatioF(); }

  // Where the SVG is drawn now.
  SvgPlacement placement() const;
  // Whether what is shown of the widget is the drawing for the zoom, turn and size it has now.
  bool isDrawingShown() const;
  SvgDrawingAside* drawing() const { return m_drawing; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect shownRect() const;

  // Read before any drawing starts: the renderer is not read on two threads at once.
  bool m_isValid;
  QSize m_defaultSize;
  SvgDrawingAside* m_drawing;
};

class ImageDisplayAreaWidget : public MScrollArea {
 public:
  ImageDisplayAreaWidget(ImageDisplayWidget* displayWidget, QWidget* parent);

  ImageDisplayWidget* imageDisplayWidget() const;
  void fitWidgetToViewport();
  void fitWidgetToViewportIfAutoScalingEnabled();
  void setStretchingOnEntireViewportEnabled(bool enabled);
  void changeZoomAtPoint(double zoomDelta, const QPoint& point);

 protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void gestureEvent(QGestureEvent* event);

  QPoint m_lastMousePosition;
  double m_zoomAtPinchStart = 1.0;
  double m_largestPinchFactor = 10.0;
  double m_smallestPinchFactor = 0.1;
};

}  // namespace file_viewer_impl
