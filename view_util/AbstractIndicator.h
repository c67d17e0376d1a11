#pragma once
// A small picture that tells one fact at a glance (a presence mark, a count), drawn by its owner
// onto any paint device while painting. The image is made for the device's size and density and
// kept until either changes or refresh() drops it; the owner repaints on changed(). Subclasses
// only make the image.
#include <QImage>
#include <QObject>
#include <QSize>

#include "look/DpiInfo.h"

class QPaintDevice;

class AbstractIndicator : public QObject {
  Q_OBJECT

 public:
  explicit AbstractIndicator(QObject* parent = nullptr);

  // Centred on the device at the image's logical size (pixels / its ratio); makes a new image
  // first when the size or density changed.
  void draw(QPaintDevice* device);

 signals:
  void changed();

 public slots:
  // Drops the cached image and announces it, unless nothing was ever drawn.
  void refresh();

 protected:
  // For the device's size in logical pixels (a 40-pixel image at ratio 2 counts 20) and its
  // density; an image of size × ratio pixels with that ratio set fills the device.
  virtual QImage drawImage(const QSize& size, const DpiInfo& dpiInfo) const = 0;

 private:
  QSize m_cachedSize{-1, -1};
  DpiInfo m_cachedDpiInfo;
  QImage m_cachedImage;
};
