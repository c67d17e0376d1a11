#pragma once
// The bounds a message document is held to once it is built, for what its text alone does not
// show: Markdown may carry HTML tables, a style sheet may indent a paragraph by a kilometre, and
// HTML that Qt reads differently than expected must not get past either. Qt's layout recurses
// once per nested frame and visits a table's cells twice per enclosing table, so a document over
// the table bounds of MarkupBounds becomes its own plain text before anything lays it out.
#include <QtGlobal>

#include "core/html_util/MarkupBounds.h"

class QTextDocument;

namespace text_message_view_kit_impl {

// What laying out a document costs, as the bounds count it.
struct DocumentStructure {
  // Frames inside frames (tables are frames), the root frame not counted.
  int frameDepth = 0;
  int tableDepth = 0;
  // As MarkupBounds counts it: cells and the characters in tables, weighted by table depth.
  qint64 tableWork = 0;
  int blockCount = 0;
  // Runs of one character format: Qt shapes each apart, and within a paragraph their cost grows
  // with the square of their number.
  int formatRuns = 0;
  int formatRunsInOneBlock = 0;
  // The deepest block or list indentation, block quote level, and the widest left or right
  // margin in pixels.
  int indentLevel = 0;
  qreal margin = 0;
};

class DocumentBounds {
 public:
  DocumentBounds() = delete;

  // Qt's indentation step of block and list indents, in pixels.
  static constexpr qreal IndentStep = 40;
  // Characters without a line-break opportunity that the layout is allowed to search through:
  // past that, finding a break anywhere costs the length of the run for each line.
  static constexpr int MaxUnbrokenRun = 1000;
  // The document also counts the separators of cells and paragraphs that the text's count does
  // not see.
  static constexpr int MaxTableWork = MarkupBounds::MaxTableWork + MarkupBounds::MaxTableWork / 4;
  static constexpr int MaxFormatRuns = 2000;
  static constexpr int MaxFormatRunsInOneBlock = 500;

  static DocumentStructure measure(QTextDocument* document);
  // Returns whether text was cut off. Over the table, frame, block or format run bounds the
  // document becomes its own plain text, at most MaxLines lines of it; it is cut before its image
  // after the MaxImages-th; indentation and margins are clamped to
  // MaxNestingDepth steps; with a run longer than MaxUnbrokenRun the document wraps anywhere.
  static bool bound(QTextDocument* document);
  static int longestUnbrokenRun(const QString& text);
};

}  // namespace text_message_view_kit_impl
