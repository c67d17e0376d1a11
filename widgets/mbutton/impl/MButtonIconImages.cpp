/*
 * Looks up a tinted icon by its key and, on a miss, renders it, stores a copy and returns it. One
 * static QCache serves the whole process without a lock, so calls have to stay on one thread.
 */
#include "widgets/mbutton/MButtonIconImages.h"

#include <QCache>
#include <QHashFunctions>

#include <tuple>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/SvgIcon.h"

namespace {

// Has to hold every input that affects render; one left out would let two different images share
// an entry.
struct Key {
  QByteArray svg;
  QSize pixelSize;
  double devicePixelRatio;
  quint64 textColor;
  bool hasIconColor;
  quint64 iconColor;

  friend bool operator==(const Key& a, const Key& b) {
    // The SVG bytes come last, so that cheaper differences settle the comparison first.
    return std::tie(a.pixelSize, a.devicePixelRatio, a.textColor, a.hasIconColor, a.iconColor, a.svg) ==
           std::tie(b.pixelSize, b.devicePixelRatio, b.textColor, b.hasIconColor, b.iconColor, b.svg);
  }
  friend size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.svg, key.pixelSize.width(), key.pixelSize.height(), key.devicePixelRatio,
                      key.textColor, key.hasIconColor, key.iconColor);
  }
};

// In kibibytes: a few hundred icons of toolbar size at a high ratio.
constexpr qsizetype kMaxCost = 4 * 1024;

// QCache owns the stored images and drops the least recently used ones once their costs exceed
// 4096 KiB.
QCache<Key, QImage>& cache() {
  static QCache<Key, QImage> images(kMaxCost);
  return images;
}

// The pixel size SvgIcon::toImage gives for these dips at this density.
QSize pixelSizeOf(const QSizeF& sizeInDips, const DpiInfo& dpi) {
  // 16 logical pixels at a ratio of 1.5 give 24 device pixels.
  const QSizeF logical = dpi.dipToLogical(sizeInDips);
  const double ratio = dpi.devicePixelRatio();
  return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

}  // namespace

namespace MButtonIconImages {

QImage render(const SvgIcon& icon, const QSizeF& sizeInDips, const DpiInfo& dpi, const QColor& textColor,
              const QColor& iconColor) {
  if (icon.isNull()) return QImage();
  QImage image = icon.toImage(sizeInDips, dpi, Qt::IgnoreAspectRatio);
  // Single-colour glyphs take the text colour of the state.
  if (image.isGrayscale()) image = HslFilter(0, 0, 0, textColor).apply(image);
  if (iconColor.isValid()) image = HslFilter(0, 0, 0, iconColor).apply(image);
  return image;
}

QImage image(const SvgIcon& icon, const QSizeF& sizeInDips, const DpiInfo& dpi, const QColor& textColor,
             const QColor& iconColor) {
  if (icon.isNull()) return QImage();
  Key key{icon.data(),
          pixelSizeOf(sizeInDips, dpi),
          dpi.devicePixelRatio(),
          quint64(textColor.rgba64()),
          iconColor.isValid(),
          iconColor.isValid() ? quint64(iconColor.rgba64()) : 0};
  // Returns a QImage that shares its pixels, so it stays valid after the entry is evicted.
  if (const QImage* found = cache().object(key)) return *found;
  const QImage rendered = render(icon, sizeInDips, dpi, textColor, iconColor);
  // The added 1 keeps tiny images from costing nothing: 32x32 at 4 bytes a pixel costs 5.
  const qsizetype cost = rendered.sizeInBytes() / 1024 + 1;
  // insert takes ownership and deletes at once an image that costs more than the whole cache, so
  // the local copy is returned rather than the stored pointer.
  cache().insert(std::move(key), new QImage(rendered), cost);
  return rendered;
}

int count() { return int(cache().count()); }

void clear() { cache().clear(); }

}  // namespace MButtonIconImages
