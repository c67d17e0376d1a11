/*
 * Gives a text layout the size of an emoticon object and paints its picture into the rectangle the
 * layout allots. Both steps read the emoticon from a pointer kept in the character format, so the
 * emoticon must live as long as that format is in use. Sizes are in logical units while the
 * picture is rendered in device pixels, and the pixel ratio converts between the two.
 */
#include "views/emoticons/impl/EmoticonTextObject.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

#include "look/Typography.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonConfig.h"
#include "views/emoticons/EmoticonRenderer.h"
#include "views/emoticons/impl/EmoticonUtilsImpl.h"

namespace emoticons_impl {

namespace {

void logUnreadableEmoticonFormat(const QTextFormat& format) {
  qCritical().nospace() << "Can't extract Emoticon from QTextFormat: " << format;
}

int roundHalfAwayFromZero(double value) { return int(value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5)); }

}  // namespace

EmoticonTextObject* EmoticonTextObject::instance() { return new EmoticonTextObject(QCoreApplication::instance()); }

double EmoticonTextObject::getPixelRatio(QTextDocument* document) {
  const QAbstractTextDocumentLayout* layout = document ? document->documentLayout() : nullptr;
  if (layout && layout->paintDevice()) return layout->paintDevice()->devicePixelRatioF();
  return qApp ? qApp->devicePixelRatio() : 1.0;
}

QSizeF EmoticonTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const Emoticon* emoticon = EmoticonUtilsImpl::extractEmoticon(format);
  if (!emoticon) {
    logUnreadableEmoticonFormat(format);
    // An object without an emoticon takes no room, and drawObject paints nothing for it either.
    return QSizeF(0, 0);
  }
  const QFont font = format.toCharFormat().font();
  // With the emoji font the glyph's own bounds count; otherwise the text's line height sets the
  // box, so a line of 17 gives 21 by 17.
  if (EmoticonConfig::instance()->emoticonsSource() == EmoticonConfig::EmojiFont) {
    const QRectF bounds = QFontMetricsF(Typography::emojiFont(font)).boundingRect(emoticon->unicodeText());
    return QSizeF(bounds.width(), bounds.height() + 2);
  }
  const double lineHeight = QFontMetricsF(font).height();
  return QSizeF(lineHeight + 4, lineHeight);
}

void EmoticonTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                    const QTextFormat& format) {
  const Emoticon* emoticon = EmoticonUtilsImpl::extractEmoticon(format);
  if (!emoticon) {
    logUnreadableEmoticonFormat(format);
    return;
  }
  const double ratio = getPixelRatio(document);
  // Rounded down so that no more pixels are asked for than the rectangle has: a height of 17 at
  // ratio 1.5 is 25.5 and asks for 25. A picture 25 pixels high then measures 16.67 logical units,
  // which rounds to 17.
  const QImage picture = EmoticonRenderer::instance()->render(emoticon, int(std::floor(rect.height() * ratio)));
  if (picture.isNull()) return;
  const QSizeF logicalSize(roundHalfAwayFromZero(picture.width() / ratio),
                           roundHalfAwayFromZero(picture.height() / ratio));
  // Centred in the object's rectangle. The target rectangle carries the ratio, so the cached
  // picture is drawn as it is rather than copied to take a ratio of its own.
  const QPointF topLeft =
      rect.topLeft() + QPointF(rect.width() - logicalSize.width(), rect.height() - logicalSize.height()) / 2;
  // Saved so that the render hint does not stay set for whatever the painter draws next.
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(QRectF(topLeft, logicalSize), picture);
  painter->restore();
}

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonTextObject.cpp"
