#pragma once
// Bounds on the text of a message that another user wrote, applied before a document is built
// from it. Qt's HTML reader takes time quadratic in the nesting of elements, its layout visits a
// table's cells twice per enclosing table (time exponential in table nesting, and a stack
// overflow far down), and laying out many lines or a long message costs time at every resize. So:
// - a text longer than MaxTextLength code units, or with more than MaxLines lines, is cut there
//   (the caller shows that the message was shortened);
// - HTML elements nested deeper than MaxNestingDepth, and tables inside more than MaxTableDepth
//   tables, lose their tags together with everything inside them: their text stays, as text;
// - once the tables of a message have cost MaxTableWork, the HTML is cut there: a cell counts 1 in
//   a table, 2 in a table inside a table, 4 one level further down..., times the columns and rows
//   it spans; text counts 1 for every TableTextPerWork characters at the same weights.
// The reading of tags follows Qt's own HTML reader (quoted attribute values, comments, implied
// ends of paragraphs, list items and table parts), so that what is counted is what Qt will build.
//
// Markdown is bounded as plain text, and besides: Qt's Markdown reader also takes time quadratic in
// the nesting of block quotes and list items, which a single line can nest ("1. 1. 1. ..."), and
// hands the HTML in a Markdown text to its HTML reader. So the block markers of a line beyond
// MaxNestingDepth are left out (the line's text stays, in the deepest block allowed), and the
// HTML in it is held to the HTML bounds above. Code is counted as well: telling code from an HTML
// block takes the whole Markdown grammar, and counting more only flattens or cuts sooner.
#include <QString>

class MarkupBounds {
 public:
  MarkupBounds() = delete;

  static constexpr qsizetype MaxTextLength = 32 * 1024;
  // Line feeds, Unicode line and paragraph separators; for HTML also the tags that start a line.
  // Each line is a paragraph that Qt shapes and lays out apart, and the history lays a message
  // out several times as it settles: 1,000 lines of code cost it 200 ms more than a short message.
  static constexpr int MaxLines = 500;
  static constexpr int MaxNestingDepth = 16;
  static constexpr int MaxTableDepth = 4;
  // Qt lays a table out cell by cell, and each cell more than once: a message of 512 cells took
  // 70 ms to come into view, and the history lays it out again as it settles.
  static constexpr int MaxTableWork = 256;
  static constexpr int TableTextPerWork = 64;

  struct Result {
    QString text;
    // The end of the text was left out.
    bool cut = false;
    // Some elements lost their tags.
    bool flattened = false;
  };

  // Characters of a text shown in a preview of a few lines (the room list, a pop-up, a note on
  // the task board): laying out a line costs its whole length, however little of it shows.
  static constexpr qsizetype MaxPreviewLength = 320;

  enum class Markup { PlainText, Html, Markdown };

  // Plain text, code and formulas.
  static Result boundPlainText(const QString& text);
  static Result boundHtml(const QString& html);
  static Result boundMarkdown(const QString& markdown);
  static Result bound(const QString& text, Markup markup);
  // The stored text of a message as its markup is bounded.
  static QString boundedText(const QString& text, Markup markup) { return bound(text, markup).text; }
  // The text cut to MaxPreviewLength with "\u2026" after it; never inside a surrogate pair.
  static QString preview(const QString& text);

  // Whether the character starts a new line of the text.
  static bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator);
  }
};
