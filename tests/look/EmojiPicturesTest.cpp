// Which grapheme clusters of a text are colour emoji, and a preview cut before the colour emoji
// past its bound, with the test fonts (DejaVu for text, Noto Color Emoji).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include "look/EmojiPictures.h"

namespace {

QString text(const char32_t* codePoints) { return QString::fromUcs4(codePoints); }

TEST(EmojiPicturesTest, ColourEmojiAreWholeClustersAndAPreviewIsCutBeforeTheOnesPastItsBound) {
  const QString ellipsis(QChar(0x2026));
  const struct {
    const char* name;
    QString text;
    QStringList emoji;
    // The text cut before its third colour emoji.
    QString cutAfterTwo;
  } cases[] = {
      {"no emoji", QStringLiteral("plain words, \u00e9t\u00e9"), {}, QStringLiteral("plain words, \u00e9t\u00e9")},
      {"two among letters", text(U"a\U0001F9CCb\U0001F9CC"), {text(U"\U0001F9CC"), text(U"\U0001F9CC")},
       text(U"a\U0001F9CCb\U0001F9CC")},
      {"three", text(U"\U0001F9CC\U0001F9CC\U0001F9CCx"),
       {text(U"\U0001F9CC"), text(U"\U0001F9CC"), text(U"\U0001F9CC")}, text(U"\U0001F9CC\U0001F9CC") + ellipsis},
      {"a skin tone, a family and a flag, each one",
       text(U"\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EA"),
       {text(U"\U0001F44D\U0001F3FD"), text(U"\U0001F468\u200D\U0001F469\u200D\U0001F467"), text(U"\U0001F1E9\U0001F1EA")},
       text(U"\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467") + ellipsis},
      {"flags behind an emoji, and a letter of a third",
       text(U"\U0001F9CC\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1E9"),
       {text(U"\U0001F9CC"), text(U"\U0001F1E9\U0001F1EA"), text(U"\U0001F1EB\U0001F1F7"), text(U"\U0001F1E9")},
       text(U"\U0001F9CC\U0001F1E9\U0001F1EA") + ellipsis},
      {"a keycap", text(U"1\uFE0F\u20E3"), {text(U"1\uFE0F\u20E3")}, text(U"1\uFE0F\u20E3")},
      {"a symbol only the colour font has", text(U"\u231A"), {text(U"\u231A")}, text(U"\u231A")},
      {"a symbol the text font has", text(U"\u2764"), {}, text(U"\u2764")},
      // The text font has each of these too: what the characters ask for decides.
      {"the same with U+FE0F, and a heart on fire of it", text(U"\u2764\uFE0F \u2764\uFE0F\u200D\U0001F525"),
       {text(U"\u2764\uFE0F"), text(U"\u2764\uFE0F\u200D\U0001F525")},
       text(U"\u2764\uFE0F \u2764\uFE0F\u200D\U0001F525")},
      {"emoji by default, and one with U+FE0E", text(U"\u2615\u26A1\u2615\uFE0E"),
       {text(U"\u2615"), text(U"\u26A1")}, text(U"\u2615\u26A1\u2615\uFE0E")},
      {"text by default, and with U+FE0F", text(U"\u00A9 \u27A1 \u00A9\uFE0F"), {text(U"\u00A9\uFE0F")},
       text(U"\u00A9 \u27A1 \u00A9\uFE0F")},
      {"outside the plane with U+FE0E", text(U"\U0001F600\uFE0E \U0001F600"), {text(U"\U0001F600")},
       text(U"\U0001F600\uFE0E \U0001F600")},
      {"a keycap of a sign and a digit with U+FE0F alone", text(U"#\uFE0F\u20E3 7\uFE0F"), {text(U"#\uFE0F\u20E3")},
       text(U"#\uFE0F\u20E3 7\uFE0F")},
      {"tags alone, which the shaper hides", text(U"\U000E0067\U000E0062\U000E007F"), {},
       text(U"\U000E0067\U000E0062\U000E007F")},
      // Marks and format characters that the text font lacks and the colour font has take no letter
      // to the colour font: tags after a letter, a joiner in Arabic and Devanagari words.
      {"tags after a letter", text(U"a\U000E0067\U000E0062 b"), {}, text(U"a\U000E0067\U000E0062 b")},
      {"a joiner in Arabic", text(U"\u0644\u200D\u0645"), {}, text(U"\u0644\u200D\u0645")},
      {"a joiner in Devanagari", text(U"\u0915\u094D\u200D\u0937"), {}, text(U"\u0915\u094D\u200D\u0937")},
      {"an ideographic variation selector", text(U"\u845B\U000E0100"), {}, text(U"\u845B\U000E0100")},
      {"a combining accent on an emoji", text(U"\U0001F600\u0301x"), {text(U"\U0001F600\u0301")},
       text(U"\U0001F600\u0301x")},
      {"a flag of tags", text(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"),
       {text(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")},
       text(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList found;
    for (const EmojiPictures::Cluster& cluster : EmojiPictures::colourEmojiClusters(c.text)) {
      found.append(c.text.mid(cluster.start, cluster.length));
    }
    EXPECT_EQ(found, c.emoji);
    EXPECT_EQ(EmojiPictures::cutBeforeEmoji(c.text, 2), c.cutAfterTwo);
  }
}

// DejaVu Sans Mono lacks the joiner, which the colour font has: a word joined with it stays text,
// the emoji joined with it stay whole.
TEST(EmojiPicturesTest, AJoinerTheTextFontLacksTakesNoLetterToTheColourFont) {
  struct FontRestore {
    QFont font = QGuiApplication::font();
    ~FontRestore() { QGuiApplication::setFont(font); }
  } restore;
  QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
  ASSERT_FALSE(QRawFont::fromFont(QGuiApplication::font()).supportsCharacter(char32_t(0x200D)));
  const struct {
    const char* name;
    QString text;
    QStringList emoji;
  } cases[] = {
      {"Arabic", text(U"\u0644\u200D \u0644\u200D\u0645"), {}},
      {"Devanagari", text(U"\u0915\u094D\u200D\u0937"), {}},
      {"a family", text(U"a \U0001F468\u200D\U0001F469\u200D\U0001F467"),
       {text(U"\U0001F468\u200D\U0001F469\u200D\U0001F467")}},
      {"a keycap and a letter in a keycap's frame", text(U"#\uFE0F\u20E3 q\u20E3"), {text(U"#\uFE0F\u20E3")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList found;
    for (const EmojiPictures::Cluster& cluster : EmojiPictures::colourEmojiClusters(c.text)) {
      found.append(c.text.mid(cluster.start, cluster.length));
    }
    EXPECT_EQ(found, c.emoji);
  }
}

// The colour font draws a keycap or a joined sequence as one glyph, also with U+FE0F in it (which
// it has no glyph of its own for): a picture of one is the picture of the same without it.
TEST(EmojiPicturesTest, ASequenceWithItsSelectorIsPicturedWhole) {
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
  EmojiPictures::registerHandler(&document);
  const auto pictureOf = [&document](const QString& emoji) {
    const QTextCharFormat format = EmojiPictures::pictureFormat(QTextCharFormat(), emoji);
    const QSizeF size = EmojiPictures::instance()->intrinsicSize(&document, 0, format);
    QImage picture(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    EmojiPictures::instance()->drawObject(&painter, QRectF(QPointF(0, 0), size), &document, 0, format);
    return picture;
  };
  const struct {
    const char* name;
    QString withSelector;
    QString without;
  } cases[] = {
      {"a keycap", text(U"#\uFE0F\u20E3"), text(U"#\u20E3")},
      {"a rainbow flag", text(U"\U0001F3F3\uFE0F\u200D\U0001F308"), text(U"\U0001F3F3\u200D\U0001F308")},
  };
  for (const auto& c : cases) EXPECT_EQ(pictureOf(c.withSelector), pictureOf(c.without)) << c.name;
}

}  // namespace
