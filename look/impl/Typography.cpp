#include "look/Typography.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPainter>

#include "look/CustomFontsLoader.h"
#include "look/FontUtil.h"

namespace {

constexpr double kEmojiFontPointSize = 14.0;
// U+1F60A, smiling face with smiling eyes: the glyph that emoji sizes are measured on.
const QString kMeasuringEmoji = QString::fromUcs4(U"\U0001F60A");
constexpr int kEmojiTextFlags = Qt::AlignHCenter | Qt::AlignBottom;

bool emojiTextFits(const QFont& font, const QRect& square, const QString& text) {
  const QRect bounds = QFontMetrics(font).boundingRect(square, kEmojiTextFlags, text);
  return bounds.width() <= square.width() && bounds.height() <= square.height();
}

}  // namespace

Typography* Typography::global() {
  static Typography typography;
  return &typography;
}

Typography::Typography() {
  CustomFontsLoader::loadCustomFontsFromDisk();
  m_emojiFont = createEmojiFont(false);
}

QString Typography::emojiFontFamily() { return QStringLiteral("Noto Color Emoji"); }

QFont Typography::createEmojiFont(bool) {
  QFont font(emojiFontFamily(), -1, -1, false);
  font.setPointSizeF(kEmojiFontPointSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont Typography::basicApplicationFont() const {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  FontUtil::ensureFontSizeInPoints(&font);
  return font;
}

QFont Typography::monospacedFont() const {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const double applicationSize = QGuiApplication::font().pointSizeF();
  if (applicationSize > 0) font.setPointSizeF(applicationSize);
  return font;
}

QFont Typography::textEditFont(const QPaintDevice*) const { return QGuiApplication::font(); }

QFont Typography::bodyFont(const QPaintDevice*) const { return QGuiApplication::font(); }

QFont Typography::emojiFont(const QFont& textFont) {
  QFont font = global()->m_emojiFont;
  double textSize = FontUtil::fontSizePointF(textFont);
  if (textSize <= 0) textSize = kEmojiFontPointSize;
  // Measuring the glyph costs about a millisecond, and every emoji run of every message document
  // asks: the size is remembered per text size (documents are built on pool threads too).
  static QMutex cacheMutex;
  static QHash<double, double> sizeByTextSize;
  double size = 0;
  {
    const QMutexLocker locker(&cacheMutex);
    size = sizeByTextSize.value(textSize, -1);
  }
  if (size < 0) {
    font.setPointSizeF(textSize);
    const QFontMetrics metrics(font);
    const QRect glyph = metrics.boundingRect(kMeasuringEmoji);
    const double glyphSize = FontUtil::pxToPt(glyph.bottom() - glyph.top() + 1, metrics.fontDpi());
    // A glyph taller than the text is made correspondingly smaller, a shorter one larger.
    size = textSize * 1.36 - (glyphSize - textSize);
    const QMutexLocker locker(&cacheMutex);
    sizeByTextSize.insert(textSize, size);
  }
  font.setPointSizeF(size > 0 ? size : textSize);
  // Emoji in running text are whole sequences, shaped by the colour font's own rules: U+FE0F is
  // no glyph of its own there. Merging, Qt 6.4 takes that character from another font and shapes
  // the pieces apart, which breaks a keycap into its base beside an empty frame and a flag or a
  // joined sequence into its parts.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font.resolve(textFont);
}

QImage Typography::emojiFromEmojiFont(const QString& text, int side) {
  if (side <= 1) return QImage();
  static QMap<int, int> m_maxSideLengthInPxToEmojiFontSizeCache;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  QFont font = global()->m_emojiFont;
  const auto cached = m_maxSideLengthInPxToEmojiFontSizeCache.constFind(side);
  if (cached != m_maxSideLengthInPxToEmojiFontSizeCache.constEnd()) {
    font.setPixelSize(cached.value());
  } else {
    // One pixel is the floor: a text that does not fit even then is drawn at 1 pixel, clipped.
    int pixelSize = side;
    for (; pixelSize > 1; --pixelSize) {
      font.setPixelSize(pixelSize);
      if (emojiTextFits(font, image.rect(), text)) break;
    }
    font.setPixelSize(pixelSize);
    m_maxSideLengthInPxToEmojiFontSizeCache.insert(side, pixelSize);
  }
  QPainter painter(&image);
  painter.setFont(font);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.drawText(image.rect(), kEmojiTextFlags, text);
  return image;
}

void Typography::setupFreeTypeFontEngineForWindows(int*, char***) {
  qDebug() << "Calling this method only makes sense on Windows.";
}
