#pragma once
// One raster picture stored as Qt resources in up to six pixel densities (file-name suffixes
// "-@1.25x" to "-@2.5x"), handed out for a DpiInfo: the nearest stored variant, scaled to the
// exact density, with the density's device pixel ratio, cached for the resource's lifetime.
// GUI thread only.
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

#include "look/DpiInfo.h"

class ImageResource {
 public:
  ImageResource() = default;
  ImageResource(const ImageResource&) = delete;
  ImageResource& operator=(const ImageResource&) = delete;
  // The images handed out stay where they are.
  ImageResource(ImageResource&&) = default;
  ImageResource& operator=(ImageResource&&) = default;

  // True when at least one variant was found.
  bool load(const QString& fileName);

  // Valid for the resource's lifetime; a failure gives a null image or an empty list (cached too).
  const QImage* image(const DpiInfo& dpiInfo) const;
  const QList<QImage>* imageList(const DpiInfo& dpiInfo, int columns, int rows) const;

  // The suffix goes before the last "." of the file name; only Qt resources are read.
  static QImage loadImage(const QString& fileName, const QString& suffix);
  bool choseBestFittingImage(const DpiInfo& dpiInfo, QImage* image, int* actualScalePercent,
                             int* requiredScalePercent) const;
  QImage choseAndScaleImage(const DpiInfo& dpiInfo) const;
  QList<QImage> choseAndScaleImageList(const DpiInfo& dpiInfo, int columns, int rows) const;

  // Scales in percent, ascending.
  QList<int> loadedScales() const { return m_variants.keys(); }

 private:
  struct ListKey {
    DpiInfo dpiInfo;
    int columns;
    int rows;
    friend bool operator==(const ListKey& a, const ListKey& b) {
      return a.dpiInfo == b.dpiInfo && a.columns == b.columns && a.rows == b.rows;
    }
    friend size_t qHash(const ListKey& key, size_t seed = 0) {
      return qHash(key.dpiInfo, seed) ^ qHash(key.columns, seed) ^ (qHash(key.rows, seed) << 1);
    }
  };

  QMap<int, QImage> m_variants;
  mutable QHash<DpiInfo, std::shared_ptr<QImage>> m_imageCache;
  mutable QHash<ListKey, std::shared_ptr<QList<QImage>>> m_listCache;
};
