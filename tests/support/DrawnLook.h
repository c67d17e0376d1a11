#pragma once
// How a drawing shows a sequence of characters: in colour (every character of it, selectors and
// joiners too, from the colour emoji font, or drawn as a picture), as text (none of them from the
// colour font), or mixed (a keycap whose selector came from the text font, which splits it into
// its base beside an empty frame). The font
// of each glyph is read from the glyph runs of the text items drawn, each laid out again in the
// font it was drawn in: a character that font lacks is drawn from the font Qt falls back to.
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <ostream>

#include "support/DrawnText.h"

namespace drawn_look {

enum class Look { Colour, Text, Mixed, Missing };

inline const char* nameOf(Look look) {
  switch (look) {
    case Look::Colour:
      return "colour";
    case Look::Text:
      return "text";
    case Look::Mixed:
      return "mixed";
    case Look::Missing:
      return "missing";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& out, Look look) { return out << nameOf(look); }

// The text drawn, and for each of its UTF-16 units the family of the font its glyph came from.
struct Glyphs {
  QString text;
  QStringList families;
  int images = 0;
  // For each image drawn, how much of the text had been drawn before it.
  QList<qsizetype> imagesAt;
};

inline Glyphs glyphsOf(const DrawnText& drawn) {
  Glyphs glyphs;
  glyphs.images = drawn.images();
  glyphs.imagesAt = drawn.imagesAt();
  for (const DrawnText::Item& item : drawn.items()) {
    QTextLayout layout(item.text, item.font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (qsizetype i = 0; i < item.text.size(); ++i) {
      const int length = item.text.at(i).isHighSurrogate() && i + 1 < item.text.size() ? 2 : 1;
      QString family;
      for (const QGlyphRun& run : layout.glyphRuns(int(i), length)) {
        if (!run.glyphIndexes().isEmpty()) {
          family = run.rawFont().familyName();
          break;
        }
      }
      for (int unit = 0; unit < length; ++unit) glyphs.families.append(family);
      i += length - 1;
    }
    glyphs.text += item.text;
  }
  return glyphs;
}

// The glyphs of the whole document as its layout draws them.
inline Glyphs glyphsOf(QTextDocument* document) { return glyphsOf(*DrawnText::ofDocument(document)); }

// Selectors and joiners: the shaper hides them, whichever font they come from.
inline bool isInvisible(QChar unit) {
  const char16_t u = unit.unicode();
  return (u >= 0xFE00 && u <= 0xFE0F) || u == 0x200D;
}

// The text without its selectors and joiners.
inline QString visiblePart(QStringView text) {
  QString visible;
  for (const QChar unit : text) {
    if (!isInvisible(unit)) visible += unit;
  }
  return visible;
}

// Whether the drawing of `text` shows the sequence (which `text` holds) as a picture: an image drawn
// in its place, between the text drawn before it and after it, with nothing of it drawn as text
// but selectors and joiners (a selector behind an emoticon of the set stays text).
inline bool pictured(const Glyphs& glyphs, const QString& text, const QString& sequence) {
  const qsizetype place = text.indexOf(sequence);
  if (place < 0) return false;
  const QString before = visiblePart(QStringView(text).left(place));
  const QString after = visiblePart(QStringView(text).mid(place + sequence.size()));
  const qsizetype around = visiblePart(glyphs.text).indexOf(before + after);
  if (around < 0) return false;
  for (const qsizetype at : glyphs.imagesAt) {
    if (visiblePart(QStringView(glyphs.text).left(at)).size() == around + before.size()) return true;
  }
  return false;
}

// The look of the first place where the drawing of `text` shows the sequence (which `text` holds);
// a sequence not drawn as text is in colour when it is pictured in its place.
inline Look lookOf(const Glyphs& glyphs, const QString& text, const QString& sequence, const QString& colourFamily) {
  const qsizetype at = glyphs.text.indexOf(sequence);
  if (at < 0) return pictured(glyphs, text, sequence) ? Look::Colour : Look::Missing;
  int colour = 0;
  int other = 0;
  // Selectors and joiners too: one taken from another font splits the sequence for the shaper
  // (a keycap's base beside an empty frame).
  for (qsizetype i = at; i < at + sequence.size(); ++i) {
    (glyphs.families.at(i) == colourFamily ? colour : other) += 1;
  }
  if (colour > 0 && other == 0) return Look::Colour;
  if (colour == 0 && other > 0) return Look::Text;
  return colour == 0 ? Look::Missing : Look::Mixed;
}

}  // namespace drawn_look
