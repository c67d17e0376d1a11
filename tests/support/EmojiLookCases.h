#pragma once
// Characters and sequences that ask to be drawn as colour emoji or as text, each with the look
// that the editor, the message history and the previews all give it (with the test fonts, whose
// text font, DejaVu Sans, has a plain glyph for every one of their base characters). Each is
// shown between words: "a " + text + " b".
#include <QList>
#include <QString>

#include "support/DrawnLook.h"

namespace emoji_look {

struct Case {
  const char* name;
  QString text;
  drawn_look::Look look;
};

inline QString between(const QString& text) { return QStringLiteral("a ") + text + QStringLiteral(" b"); }

inline QList<Case> cases() {
  using drawn_look::Look;
  const auto of = [](const char32_t* codePoints) { return QString::fromUcs4(codePoints); };
  return {
      // U+FE0F behind a character that is text by default.
      {"red heart with U+FE0F", of(U"\u2764\uFE0F"), Look::Colour},
      {"smiling face with U+FE0F", of(U"\u263A\uFE0F"), Look::Colour},
      {"victory hand with U+FE0F", of(U"\u270C\uFE0F"), Look::Colour},
      {"sun with U+FE0F", of(U"\u2600\uFE0F"), Look::Colour},
      {"trade mark with U+FE0F", of(U"\u2122\uFE0F"), Look::Colour},
      {"airplane with U+FE0F", of(U"\u2708\uFE0F"), Look::Colour},
      {"warning with U+FE0F", of(U"\u26A0\uFE0F"), Look::Colour},
      // Emoji by default.
      {"hot beverage", of(U"\u2615"), Look::Colour},
      {"high voltage", of(U"\u26A1"), Look::Colour},
      {"anchor", of(U"\u2693"), Look::Colour},
      {"grinning face, outside the plane", of(U"\U0001F600"), Look::Colour},
      // A keycap: its base, U+FE0F and the enclosing keycap.
      {"keycap number sign", of(U"#\uFE0F\u20E3"), Look::Colour},
      {"keycap one", of(U"1\uFE0F\u20E3"), Look::Colour},
      {"keycap number sign without U+FE0F", of(U"#\u20E3"), Look::Colour},
      // A keycap's frame around a letter is none: the letter stays in the text font, the frame
      // comes from the font that has it.
      {"letter in a keycap's frame", of(U"q\u20E3"), Look::Mixed},
      {"letter and U+FE0F in a keycap's frame", of(U"q\uFE0F\u20E3"), Look::Mixed},
      // Text by default.
      {"copyright", of(U"\u00A9"), Look::Text},
      {"registered", of(U"\u00AE"), Look::Text},
      {"right arrow", of(U"\u27A1"), Look::Text},
      {"red heart without a selector", of(U"\u2764"), Look::Text},
      {"trade mark without a selector", of(U"\u2122"), Look::Text},
      // U+FE0E behind any character.
      {"smiling face with U+FE0E", of(U"\u263A\uFE0E"), Look::Text},
      {"hot beverage with U+FE0E", of(U"\u2615\uFE0E"), Look::Text},
      {"grinning face with U+FE0E", of(U"\U0001F600\uFE0E"), Look::Text},
      // A joiner inside a word of letters.
      {"Arabic letters with a joiner", of(U"\u0644\u200D\u0645"), Look::Text},
  };
}

}  // namespace emoji_look
