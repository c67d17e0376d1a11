#pragma once
// Colour emoji drawn as cached pictures instead of glyphs. Qt shapes every glyph of the colour
// emoji font by decoding its bitmap (a PNG inside the font), at every layout and at every paint
// that shapes again: a message of thousands of emoji took minutes per page, and an editor holding
// them took half a second for each key typed. A picture object is sized from the font's metrics
// and drawn from a cache that holds each emoji once per size, so its cost no longer grows with the
// number of emoji shown.
//
// A picture is one object character whose format holds the emoji's characters as text; whoever
// reads a document's text back reads that text in its place.
//
// Which characters count: those the colour font has that either ask for the emoji
// (EmojiPresentation: emoji by default, U+FE0F behind them, the U+20E3 of a keycap; the message
// documents, the labels and the editor give those the emoji font) or that the application font
// lacks (Qt falls back to the colour font for them, whatever they ask for). GUI thread.
#include <QFont>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTextFormat>
#include <QTextObjectInterface>

class QPaintDevice;
class QTextDocument;

class EmojiPictures : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int ObjectType = QTextFormat::UserObject + 2;
  static constexpr int TextProperty = QTextFormat::UserProperty + 3;

  // Each glyph costs the decoding of its bitmap at every layout, and the history lays a message
  // out several times as it comes into view (its size hint, its height for the bubble's width,
  // then at that width).
  static constexpr int MaxEmojiGlyphs = 8;
  // Emoji of a message in all: even as pictures each is an object Qt lays out on its own.
  static constexpr int MaxEmoji = 256;
  // Colour emoji of a preview (a few lines of another user's text in a label, laid out as glyphs
  // whenever its text or width changes, and in a sticky note at every paint): more than its lines
  // show of them.
  static constexpr int MaxPreviewEmoji = 32;
  // Bytes of pictures kept; the least recently drawn go first.
  static constexpr int MaxCacheBytes = 8 * 1024 * 1024;

  // One handler for all documents.
  static EmojiPictures* instance();
  // Lets the document draw picture objects.
  static void registerHandler(QTextDocument* document);

  // A stretch of a text, in UTF-16 units.
  struct Cluster {
    qsizetype start = 0;
    qsizetype length = 0;
  };

  // Every colour emoji (a whole grapheme cluster) after the first MaxEmojiGlyphs becomes a picture
  // object, and the document is cut before emoji MaxEmoji + 1; whether it was cut. Layout is
  // paused meanwhile. `glyphRuns`, when given, receives the runs of colour emoji left as glyphs
  // (document positions, each run within one fragment: EmojiUtil::substituteEmojis takes them),
  // so that the document's emoji are found once.
  static bool replaceEmojiBeyondBound(QTextDocument* document, QList<Cluster>* glyphRuns = nullptr);
  static bool isColourEmoji(QStringView cluster);

  // The grapheme clusters of the text that are colour emoji, in order; a cluster of nothing but
  // invisible format characters (joiners and tags, which the shaper hides) is none.
  static QList<Cluster> colourEmojiClusters(QStringView text);
  // Every grapheme cluster of the text, in order, found as the colour emoji are.
  static QList<Cluster> clusters(QStringView text);

  // The text cut before its colour emoji number maxEmoji + 1, with "\u2026" after it; the text
  // itself when it holds no more.
  static QString cutBeforeEmoji(const QString& text, int maxEmoji = MaxPreviewEmoji);

  // The format of a picture of `text` in place of text of `textFormat`: its look, font included;
  // the picture is sized and drawn in the emoji font for that font.
  static QTextCharFormat pictureFormat(const QTextCharFormat& textFormat, const QString& text);
  static bool isPictureFormat(const QTextFormat& format) { return format.objectType() == ObjectType; }
  static QString pictureText(const QTextFormat& format) { return format.stringProperty(TextProperty); }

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
  // The same for drawing: the last font, size and resolution drawn at, the emoji font for that
  // font, and that part of the key.
  QFont m_lastDrawFont;
  QFont m_lastDrawEmojiFont;
  QSize m_lastDrawPixels;
  double m_lastDrawRatio = 0;
  int m_lastDrawDpi = 0;
  QString m_lastDrawKeySuffix;
};
