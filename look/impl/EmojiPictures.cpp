#include "look/EmojiPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

#include "look/EmojiPresentation.h"
#include "look/Typography.h"

namespace {

// The code point at text[*i], as toUcs4() reads it: a surrogate without its other half is the
// replacement character. *i is left on the last unit read.
char32_t codePointAt(QStringView text, qsizetype* i) {
  const char16_t unit = text[*i].unicode();
  if (!QChar::isSurrogate(unit)) return unit;
  if (QChar::isHighSurrogate(unit) && *i + 1 < text.size() && QChar::isLowSurrogate(text[*i + 1].unicode()))
    return QChar::surrogateToUcs4(unit, text[++*i].unicode());
  return QChar::ReplacementCharacter;
}

// Whether a code point is drawn from the colour emoji font, between the code points around it:
// the font has it, and either the application's font lacks it (Qt falls back to the colour font,
// whatever the character asks for) or it asks for the emoji (EmojiPresentation). The fonts'
// coverage is remembered per code point while the application font's family stays the same
// (documents may be built off the GUI thread).
class ColourCoverage {
 public:
  static ColourCoverage& instance() {
    static ColourCoverage coverage;
    return coverage;
  }

  // Whether the text holds more than `limit` code points drawn in colour, counted on from
  // *counted (a surrogate without its other half read as the replacement character, as
  // EmojiPictures::isColourEmoji reads it).
  bool holdsMoreInColour(QStringView text, int limit, int* counted) {
    bool more = false;
    forEachInColour(text, [&](qsizetype) { return !(more = ++*counted > limit); });
    return more;
  }

  // The indexes of the code points of the text drawn in colour (of their first units), in order.
  QList<qsizetype> colourCodePoints(QStringView text) {
    QList<qsizetype> found;
    forEachInColour(text, [&](qsizetype at) {
      found.append(at);
      return true;
    });
    return found;
  }

 private:
  enum Coverage : quint8 { InEmojiFont = 1, InTextFont = 2 };

  // Visits the index of each code point of the text drawn in colour until the visit answers
  // false. One lock and one look at the font for the whole text.
  template <typename Visit>
  void forEachInColour(QStringView text, Visit visit) {
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() < 0x80) ++i;
    if (i == text.size()) return;
    const QMutexLocker locker(&m_mutex);
    followTextFont();
    char32_t previous = i > 0 ? text[i - 1].unicode() : 0;
    // Each code point is read once: the one after the current is carried on to the next turn.
    qsizetype at = i;
    char32_t codePoint = codePointAt(text, &i);
    while (true) {
      const qsizetype nextAt = i + 1;
      char32_t next = 0;
      if (nextAt < text.size()) {
        i = nextAt;
        next = codePointAt(text, &i);
      }
      if (codePoint >= 0x80 && inColour(previous, codePoint, next) && !visit(at)) return;
      if (nextAt >= text.size()) return;
      if (codePoint != EmojiPresentation::EmojiSelector) previous = codePoint;
      at = nextAt;
      codePoint = next;
    }
  }

  void followTextFont() {
    const QFont textFont = QGuiApplication::font();
    if (textFont.family() != m_family) reset(textFont);
  }

  bool inColour(char32_t previous, char32_t codePoint, char32_t next) {
    if (codePoint < 0x80) return false;
    const quint8 coverage = coverageOf(codePoint);
    if (!(coverage & InEmojiFont)) return false;
    // A mark or a format character (a keycap's frame, a joiner, a selector, a tag) belongs to the
    // cluster of the character before it: counted in colour because the text font lacks it, it
    // would take that character to the colour font, which has no glyph for a letter. It counts
    // only where it asks for the emoji itself; the emoji it qualifies count on their own.
    if (isMarkOrFormat(codePoint)) return EmojiPresentation::asksForEmoji(previous, codePoint, next);
    return !(coverage & InTextFont) || EmojiPresentation::asksForEmoji(previous, codePoint, next);
  }

  static bool isMarkOrFormat(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
      case QChar::Mark_NonSpacing:
      case QChar::Mark_SpacingCombining:
      case QChar::Mark_Enclosing:
      case QChar::Other_Format:
        return true;
      default:
        return false;
    }
  }

  quint8 coverageOf(char32_t codePoint) {
    const auto known = m_known.constFind(codePoint);
    if (known != m_known.constEnd()) return *known;
    quint8 coverage = 0;
    if (m_emoji.isValid() && m_emoji.supportsCharacter(codePoint)) coverage |= InEmojiFont;
    if (m_text.isValid() && m_text.supportsCharacter(codePoint)) coverage |= InTextFont;
    m_known.insert(codePoint, coverage);
    return coverage;
  }

  void reset(const QFont& textFont) {
    m_family = textFont.family();
    m_known.clear();
    m_text = QRawFont::fromFont(textFont);
    // Without the colour font installed Qt finds some other font: nothing counts then.
    m_emoji = QRawFont::fromFont(QFont(Typography::emojiFontFamily()));
    if (m_emoji.familyName() != Typography::emojiFontFamily()) m_emoji = QRawFont();
  }

  QMutex m_mutex;
  QString m_family;
  QRawFont m_text;
  QRawFont m_emoji;
  QHash<char32_t, quint8> m_known;
};

struct Replacement {
  int position;
  int length;
  QString text;
};

// The emoji to draw as pictures, where the document is cut (-1: nowhere), and the runs of the
// emoji before the bound, which stay glyphs (each within one fragment). Found as the preview and
// the editor find them, so that a flag behind another emoji stays one picture.
QList<Replacement> emojiBeyondBound(QTextDocument* document, int* cutAt, QList<EmojiPictures::Cluster>* glyphRuns) {
  QList<Replacement> replacements;
  *cutAt = -1;
  int seen = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QString text = fragment.text();
      // A run goes on only within the fragment: a run takes one format.
      bool runGoesOn = false;
      for (const EmojiPictures::Cluster& emoji : EmojiPictures::colourEmojiClusters(text)) {
        const int position = fragment.position() + int(emoji.start);
        if (++seen > EmojiPictures::MaxEmoji) {
          *cutAt = position;
          return replacements;
        }
        if (seen > EmojiPictures::MaxEmojiGlyphs) {
          replacements.append({position, int(emoji.length), text.mid(emoji.start, emoji.length)});
        } else if (glyphRuns) {
          if (runGoesOn && glyphRuns->last().start + glyphRuns->last().length == position) {
            glyphRuns->last().length += emoji.length;
          } else {
            glyphRuns->append({position, emoji.length});
          }
          runGoesOn = true;
        }
      }
    }
  }
  return replacements;
}

// The font of the text a picture stands in: its format's, the document's for what that leaves unset.
QFont textFontOf(QTextDocument* document, const QTextFormat& format) {
  return format.toCharFormat().font().resolve(document->defaultFont());
}

const QPaintDevice* paintDeviceOf(QTextDocument* document) {
  const QAbstractTextDocumentLayout* layout = document->documentLayout();
  return layout ? layout->paintDevice() : nullptr;
}

QCache<QString, QImage>& pictureCache() {
  static QCache<QString, QImage> cache(EmojiPictures::MaxCacheBytes);
  return cache;
}

// Per font and resolution: the advance of a typical emoji and the font's height.
QHash<QString, QSizeF>& sizeCache() {
  static QHash<QString, QSizeF> sizes;
  return sizes;
}

bool isRegionalIndicator(char32_t codePoint) { return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF; }

// Visits the ends of the grapheme clusters of the text, in order, until the visit answers false.
// Qt 6.4 counts the regional indicators of flags from the wrong place when an emoji stands right
// before them, and breaks each flag in two: between two indicators the clusters end where an even
// number of them in a row lies before.
template <typename Visit>
void forEachClusterEnd(QStringView text, Visit visit) {
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.data(), text.size());
  qsizetype qtEnd = clusters.toNextBoundary();
  qsizetype indicators = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool indicator = isRegionalIndicator(codePointAt(text, &i));
    indicators = indicator ? indicators + 1 : 0;
    const qsizetype after = i + 1;
    while (qtEnd > 0 && qtEnd < after) qtEnd = clusters.toNextBoundary();
    qsizetype next = after;
    const bool betweenIndicators = indicator && after < text.size() && isRegionalIndicator(codePointAt(text, &next));
    if ((betweenIndicators ? indicators % 2 == 0 : qtEnd == after) && !visit(after)) return;
  }
}

// Joiners and tags between emoji: the shaper hides them, a picture of them would be a blank.
bool isInvisibleFormat(QStringView cluster) {
  for (qsizetype i = 0; i < cluster.size(); ++i) {
    if (QChar::category(codePointAt(cluster, &i)) != QChar::Other_Format) return false;
  }
  return true;
}

}  // namespace

EmojiPictures* EmojiPictures::instance() {
  static EmojiPictures handler(nullptr);
  return &handler;
}

void EmojiPictures::registerHandler(QTextDocument* document) {
  document->documentLayout()->registerHandler(ObjectType, instance());
}

QTextCharFormat EmojiPictures::pictureFormat(const QTextCharFormat& textFormat, const QString& text) {
  // The text's own font stays, and the emoji font is chosen for it when the picture is sized and
  // drawn: whatever takes a picture's format on (what is written behind it in an editor, a picture
  // made of the characters there) keeps the look of the text instead of the emoji font's.
  QTextCharFormat format = textFormat;
  format.setObjectType(ObjectType);
  format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
  format.setProperty(TextProperty, text);
  return format;
}

QList<EmojiPictures::Cluster> EmojiPictures::colourEmojiClusters(QStringView text) {
  QList<Cluster> found;
  // Nearly every text holds no colour emoji: one look at its code points says so. A cluster holds
  // a colour emoji when one of its code points is drawn in colour; what decides that (a selector
  // or a keycap's frame) lies in the same cluster as the character it qualifies.
  const QList<qsizetype> colour = ColourCoverage::instance().colourCodePoints(text);
  if (colour.isEmpty()) return found;
  auto nextColour = colour.cbegin();
  qsizetype start = 0;
  forEachClusterEnd(text, [&](qsizetype end) {
    if (*nextColour < end) {
      const QStringView cluster = text.mid(start, end - start);
      if (!isInvisibleFormat(cluster)) found.append({start, end - start});
      while (nextColour != colour.cend() && *nextColour < end) ++nextColour;
    }
    start = end;
    return nextColour != colour.cend();
  });
  return found;
}

QList<EmojiPictures::Cluster> EmojiPictures::clusters(QStringView text) {
  QList<Cluster> found;
  qsizetype start = 0;
  forEachClusterEnd(text, [&](qsizetype end) {
    found.append({start, end - start});
    start = end;
    return true;
  });
  return found;
}

QString EmojiPictures::cutBeforeEmoji(const QString& text, int maxEmoji) {
  int counted = 0;
  // Each colour emoji holds a code point drawn in colour: a text with no more of those keeps all.
  if (!ColourCoverage::instance().holdsMoreInColour(text, maxEmoji, &counted)) return text;
  const QList<Cluster> emoji = colourEmojiClusters(text);
  if (emoji.size() <= maxEmoji) return text;
  return text.left(emoji.at(maxEmoji).start) + QChar(0x2026);
}

bool EmojiPictures::isColourEmoji(QStringView cluster) {
  int counted = 0;
  return ColourCoverage::instance().holdsMoreInColour(cluster, 0, &counted);
}

bool EmojiPictures::replaceEmojiBeyondBound(QTextDocument* document, QList<Cluster>* glyphRuns) {
  if (glyphRuns) glyphRuns->clear();
  int cutAt = -1;
  const QList<Replacement> replacements = emojiBeyondBound(document, &cutAt, glyphRuns);
  if (replacements.isEmpty() && cutAt < 0) return false;
  const bool layoutWasEnabled = document->isLayoutEnabled();
  document->setLayoutEnabled(false);
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  if (cutAt >= 0) {
    cursor.setPosition(cutAt);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  // From the end, so that the positions found stay valid. The emoji of a message share a few
  // formats: each picture format is made once per format of the text it replaces.
  QTextCharFormat lastTextFormat;
  QTextCharFormat format;
  bool haveFormat = false;
  const QString objectCharacter(QChar::ObjectReplacementCharacter);
  for (auto it = replacements.crbegin(); it != replacements.crend(); ++it) {
    cursor.setPosition(it->position);
    cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
    const QTextCharFormat textFormat = cursor.charFormat();
    if (!haveFormat || textFormat != lastTextFormat) {
      lastTextFormat = textFormat;
      format = pictureFormat(textFormat, it->text);
      haveFormat = true;
    } else {
      format.setProperty(TextProperty, it->text);
    }
    cursor.insertText(objectCharacter, format);
  }
  cursor.endEditBlock();
  document->setLayoutEnabled(layoutWasEnabled);
  return cutAt >= 0;
}

QSizeF EmojiPictures::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
  const QFont font = textFontOf(document, format);
  const QPaintDevice* device = paintDeviceOf(document);
  const int dpi = device ? device->logicalDpiY() : 0;
  if (dpi == m_lastDpi && font == m_lastFont && m_lastSize.isValid()) return m_lastSize;
  m_lastFont = font;
  m_lastDpi = dpi;
  m_lastSize = measuredSize(Typography::emojiFont(font), device, dpi);
  return m_lastSize;
}

QSizeF EmojiPictures::measuredSize(const QFont& font, const QPaintDevice* device, int dpi) {
  const QString key = font.key() + QLatin1Char('@') + QString::number(dpi);
  QHash<QString, QSizeF>& sizes = sizeCache();
  const auto known = sizes.constFind(key);
  if (known != sizes.constEnd()) return *known;
  const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
  const QSizeF size(metrics.horizontalAdvance(QString::fromUcs4(U"\U0001F60A")), metrics.height());
  sizes.insert(key, size);
  return size;
}

void EmojiPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                               const QTextFormat& format) {
  const QString text = format.stringProperty(TextProperty);
  if (text.isEmpty() || rect.isEmpty()) return;
  const QFont textFont = textFontOf(document, format);
  const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
  const QPaintDevice* device = paintDeviceOf(document);
  const int dpi = device ? device->logicalDpiY() : 96;
  // The pictures of a page share their font and size: the key's common part is made once for them.
  if (textFont != m_lastDrawFont || pixels != m_lastDrawPixels || ratio != m_lastDrawRatio || dpi != m_lastDrawDpi ||
      m_lastDrawKeySuffix.isEmpty()) {
    m_lastDrawFont = textFont;
    m_lastDrawEmojiFont = Typography::emojiFont(textFont);
    m_lastDrawPixels = pixels;
    m_lastDrawRatio = ratio;
    m_lastDrawDpi = dpi;
    m_lastDrawKeySuffix = QLatin1Char('|') + m_lastDrawEmojiFont.key() + QLatin1Char('|') +
                          QString::number(pixels.width()) + QLatin1Char('x') + QString::number(pixels.height()) +
                          QLatin1Char('@') + QString::number(ratio) + QLatin1Char('/') + QString::number(dpi);
  }
  const QString key = text + m_lastDrawKeySuffix;
  QCache<QString, QImage>& cache = pictureCache();
  if (const QImage* cached = cache.object(key)) {
    painter->drawImage(rect.topLeft(), *cached);
    return;
  }
  QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
  // Point sizes turn into pixels as on the document's own device.
  picture.setDotsPerMeterX(qRound(dpi / 0.0254));
  picture.setDotsPerMeterY(qRound(dpi / 0.0254));
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  {
    QPainter picturePainter(&picture);
    picturePainter.setFont(m_lastDrawEmojiFont);
    picturePainter.setPen(painter->pen());
    picturePainter.drawText(QRectF(QPointF(0, 0), rect.size()), Qt::AlignCenter, text);
  }
  ++m_renderCount;
  // A picture larger than the whole cache is drawn and not kept.
  cache.insert(key, new QImage(picture), picture.sizeInBytes());
  painter->drawImage(rect.topLeft(), picture);
}

void EmojiPictures::clearCache() {
  pictureCache().clear();
  sizeCache().clear();
  m_lastSize = QSizeF();
  m_lastDrawKeySuffix.clear();
}

#include "look/moc_EmojiPictures.cpp"
