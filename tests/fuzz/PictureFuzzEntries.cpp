/*
 * Feeds arbitrary bytes to SafePicture and takes whatever it accepts through Qt's image reader
 * and, for an SVG, the SVG renderer. A refused input passes, and the decoded pixels are dropped.
 */
#include "PictureFuzzEntries.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "core/safe_picture/SafePicture.h"

namespace picture_fuzz {

QString checkOutsidePictureInput(const QByteArray& input) {
  const SafePicture picture = SafePicture::fromData(input);
  if (picture.isNull()) return QString();
  if (picture.format().isEmpty()) return QStringLiteral("a picture that is taken has no format");
  {
    QImageReader reader;
    picture.setUpReader(&reader);
    (void)reader.size();
  }
  (void)picture.read(SafePicture::Orientation::Applied);
  if (!picture.isSvg()) return QString();
  const QByteArray svg = picture.data();
  // The data held by the picture must already be in rewritten form, so a second rewrite has
  // nothing left to change.
  if (SafePicture::svgWithoutOutsideReferences(svg) != svg)
    return QStringLiteral("a rewritten SVG changes when rewritten again");
  QSvgRenderer renderer(svg);
  QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it is cleared before anything is blended onto it.
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  renderer.render(&painter);
  return QString();
}

void warmUp() {
  (void)QImageReader::supportedImageFormats();
  // Text starts the font database too.
  (void)checkOutsidePictureInput(
      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
      "<rect width='1' height='1'/><text y='10'>A</text></svg>");
}

}  // namespace picture_fuzz
