#pragma once
// Colour emoji beyond the first MaxEmojiGlyphs of a document are drawn as pictures. Qt shapes
// every glyph of the colour emoji font by decoding its bitmap (a PNG inside the font), at every
// layout and at every paint that shapes again: a message of thousands of emoji took minutes per
// page. A picture object is sized from the font's metrics and drawn from a cache that holds each
// emoji once per size, so its cost no longer grows with the number of emoji shown.
//
// Which characters count: every character outside the Basic Multilingual Plane that the colour
// font has (the builder gives those the emoji font), and those the colour font has and the
// application font lacks (Qt falls back to the colour font for them). GUI thread.
#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTextObjectInterface>

class QPaintDevice;
class QTextDocument;

namespace text_message_view_kit_impl {

class EmojiPictures : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // Each glyph costs the decoding of its bitmap at every layout, and the history lays a message
  // out several times as it comes into view (its size hint, its height for the bubble's width,
  // then at that width).
  static constexpr int MaxEmojiGlyphs = 8;
  // Emoji of a message in all: even as pictures each is an object Qt lays out on its own.
  static constexpr int MaxEmoji = 256;
  // Bytes of pictures kept; the least recently drawn go first.
  static constexpr int MaxCacheBytes = 8 * 1024 * 1024;

  // One handler for all documents.
  static EmojiPictures* instance();

  // Every colour emoji (a whole grapheme cluster) after the first MaxEmojiGlyphs becomes a picture
  // object, and the document is cut before emoji MaxEmoji + 1; whether it was cut. Layout is
  // paused meanwhile.
  static bool replaceEmojiBeyondBound(QTextDocument* document);
  static bool isColourEmoji(QStringView cluster);

  QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                  const QTextFormat& format) override;

  // Pictures drawn from the font so far (cache misses), for tests.
  int renderCount() const { return m_renderCount; }
  void clearCache();

 private:
  using QObject::QObject;
  static QSizeF measuredSize(const QFont& font, const QPaintDevice* device, int dpi);

  int m_renderCount = 0;
  // The size of the last font asked for: the objects of a message share their fonts.
  QFont m_lastFont;
  int m_lastDpi = 0;
  QSizeF m_lastSize;
  // The same for drawing: the last font, size and resolution drawn at, and that part of the key.
  QFont m_lastDrawFont;
  QSize m_lastDrawPixels;
  double m_lastDrawRatio = 0;
  int m_lastDrawDpi = 0;
  QString m_lastDrawKeySuffix;
};

}  // namespace text_message_view_kit_impl
