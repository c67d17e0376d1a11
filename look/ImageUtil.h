#pragma once
// Stateless operations on images: reading with the EXIF orientation applied, cutting and
// cropping, fitting, rounding, fading, margins, one line of text as an image, PNG encoding.
// Each returns a new image and leaves its input untouched; all may run on any thread.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMargins>

class QFont;
class QIODevice;
class QImageReader;
class SafePicture;

class ImageUtil {
 public:
  ImageUtil() = delete;

  // A picture from outside (SafePicture: the content decides the format, the given one counts only
  // for content that no decoder recognises, and an SVG is read without what it names outside
  // itself), turned as its orientation tag says. The reader's allocation limit stays in force.
  static QImage loadWithAutoTransform(const QString& fileName, const QByteArray& format = QByteArray());
  static QImage loadWithAutoTransform(QIODevice* device, const QByteArray& format = QByteArray());
  static QImage loadWithAutoTransform(const QByteArray& data, const QByteArray& format = QByteArray());

  // Why a picture file cannot be shown, judged from its header alone (no pixels are decoded; an
  // SVG is read whole, without what it names outside itself).
  enum class PictureProblem {
    None,        // nothing speaks against it (some formats tell their size only when decoded)
    TooLarge,    // its declared size needs more memory than a decoder may take (QImageReader::allocationLimit)
    Unreadable,  // no decoder takes the content, or its header is damaged
  };
  // The declared size goes to declaredSize (invalid when unknown).
  static PictureProblem pictureProblem(const QString& fileName, QSize* declaredSize = nullptr);
  static PictureProblem pictureProblem(QIODevice* device, QSize* declaredSize = nullptr);
  // The same of a picture already taken in, for whoever asks more of it.
  static PictureProblem pictureProblem(const SafePicture& picture, QSize* declaredSize = nullptr);
  // The size a decoder allocates for the picture, or for every frame of an animation, as the
  // header declares it: for a GIF its logical screen, which may be far larger than the frames the
  // reader reports. Invalid when the header does not tell. Call it before reading any picture.
  static QSize declaredCanvasSize(QImageReader* reader);

  // rows × columns equal tiles, row by row; leftover pixels at the right and bottom are dropped.
  // Empty for fewer than one row or column.
  static QList<QImage> sliced(const QImage& image, int rows, int columns);
  // The largest centred part with that width-to-height ratio.
  static QImage centerCrop(const QImage& image, double ratio);
  // Centre-cropped to the size's aspect ratio and scaled to exactly that size.
  static QImage clippedAndScaledToFit(const QImage& image, const QSize& size);
  // The smallest rectangle holding every non-zero pixel of a premultiplied ARGB image; empty for
  // any other format.
  static QRect tightImageRect(const QImage& image);
  static QImage cropSurroundingZeroSpace(const QImage& image);

  // One line on transparency, baseline at the ascent; maxWidth < 0 means no limit, and a wider
  // text is elided unless the mode is Qt::ElideNone.
  static QImage textLineToImageNoCrop(const QString& text, const QFont& font, const QColor& color,
                                      double devicePixelRatio, int maxWidth, Qt::TextElideMode elideMode);
  // At ratio 1 without limit, cut to its tight rectangle.
  static QImage textLineToImage(const QString& text, const QFont& font, const QColor& color);
  // Drawn at four times the height and scaled down smoothly to imageHeight pixels.
  static QImage textLineToImage(const QString& text, const QFont& font, const QColor& color, int imageHeight);

  // Transparent margins in pixels; for images of device pixel ratio 1.
  static QImage addMargins(const QImage& image, const QMargins& margins);
  static QImage addMargins(const QImage& image, int margin);
  // Corners rounded by the radius in pixels, clamped to half the shorter side.
  static QImage roundedImage(const QImage& image, double radius);
  static QImage setOpacity(const QImage& image, double opacity);
  // safe_picture::ImageUtil::toPngData, the one PNG encoder, which the controller uses beneath the look.
  static QByteArray toPngData(const QImage& image);
};
