/*
 * Plain value type holding a start, a length and a background colour, which checks nothing against
 * a text, so whoever applies it has to keep the range inside the text.
 */
#pragma once
// A range of a label's text to underlay with a colour (a search hit, for example).
#include <QColor>

class TextHighlight {
 public:
  TextHighlight() = default;
  TextHighlight(int textStart, int textLength, const QColor& textBackgroundColor)
      : m_textStart(textStart), m_textLength(textLength), m_textBackgroundColor(textBackgroundColor) {}

  // In UTF-16 units.
  int textStart() const { return m_textStart; }
  void setTextStart(int start) { m_textStart = start; }
  int textLength() const { return m_textLength; }
  void setTextLength(int length) { m_textLength = length; }
  const QColor& textBackgroundColor() const { return m_textBackgroundColor; }
  void setTextBackgroundColor(const QColor& color) { m_textBackgroundColor = color; }

  friend bool operator==(const TextHighlight& a, const TextHighlight& b) {
    return a.m_textStart == b.m_textStart && a.m_textLength == b.m_textLength &&
           a.m_textBackgroundColor == b.m_textBackgroundColor;
  }
  friend bool operator!=(const TextHighlight& a, const TextHighlight& b) { return !(a == b); }

 private:
  // A start and length of -1 mark a range nobody has set; a default object therefore differs from
  // TextHighlight(0, 0, QColor()), which covers no characters either.
  int m_textStart = -1;
  int m_textLength = -1;
  QColor m_textBackgroundColor;
};
