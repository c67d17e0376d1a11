/*
 * Walks a document twice: first along its flat chain of blocks, adding up positions and counts,
 * then down its tree of frames, checking each block's fragments on the way. The second pass also
 * gathers a bit mask of the kinds of content met, which ends up in a volatile variable.
 */
#include "DocumentWalk.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "FuzzCheck.h"

namespace document_walk {

namespace {

// Where the walk leaves what it saw, so that the optimiser keeps every branch of it.
volatile int seenKinds = 0;

// Touches what a format says, branch by branch.
int formatKinds(const QTextCharFormat& format) {
  // Twelve flags, bits 0 to 11. The caller shifts them by ten, so italic, 8, becomes 8192, and the
  // whole group fills bits 10 to 21, below the table's bit 30.
  int kinds = 0;
  if (format.isAnchor()) kinds |= 1;
  if (format.isImageFormat()) kinds |= 2;
  if (format.fontWeight() > QFont::Normal) kinds |= 4;
  if (format.fontItalic()) kinds |= 8;
  if (format.fontUnderline()) kinds |= 16;
  if (format.fontStrikeOut()) kinds |= 32;
  if (format.verticalAlignment() != QTextCharFormat::AlignNormal) kinds |= 64;
  if (format.objectType() != QTextFormat::NoObject) kinds |= 128;
  if (format.fontFixedPitch()) kinds |= 256;
  if (format.hasProperty(QTextFormat::ForegroundBrush)) kinds |= 512;
  if (format.hasProperty(QTextFormat::BackgroundBrush)) kinds |= 1024;
  if (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize)) kinds |= 2048;
  return kinds;
}

int blockKinds(const QTextBlock& block) {
  const QTextBlockFormat format = block.blockFormat();
  // Ten flags, bits 0 to 9. One more would run into the shifted character formats.
  int kinds = 0;
  if (block.textList() != nullptr) {
    kinds |= 1;
    // Qt numbers its list styles downwards from disc at -1 to decimal at -4, so a smaller value
    // means letters or Roman numerals.
    if (block.textList()->format().style() < QTextListFormat::ListDecimal) kinds |= 2;
  }
  if (format.headingLevel() > 0) kinds |= 4;
  if (format.indent() > 0) kinds |= 8;
  if (format.hasProperty(QTextFormat::BlockQuoteLevel)) kinds |= 16;
  if (format.hasProperty(QTextFormat::BlockCodeFence)) kinds |= 32;
  if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) kinds |= 64;
  if (format.marker() != QTextBlockFormat::MarkerType::NoMarker) kinds |= 128;
  if (format.alignment() != Qt::AlignLeft && format.alignment() != Qt::AlignLeading) kinds |= 256;
  if (format.nonBreakableLines()) kinds |= 512;
  return kinds;
}

QString checkBlock(const QTextBlock& block, int* kinds) {
  FUZZ_CHECK(block.isValid(), "an invalid block in a frame");
  *kinds |= blockKinds(block);
  int length = 0;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    FUZZ_CHECK(fragment.position() == block.position() + length, "fragments of a block leave a gap");
    length += fragment.length();
    *kinds |= formatKinds(fragment.charFormat()) << 10;
  }
  // A block's length includes its separator: "abc" has fragments of 3 and a length of 4, an empty
  // block 0 and 1.
  FUZZ_CHECK(length + 1 == block.length(), "a block's fragments and length disagree");
  return {};
}

QString checkFrame(QTextFrame* frame, int depth, int* kinds) {
  // Bounds the recursion, should frames ever contain each other.
  FUZZ_CHECK(depth < 10000, "frames nested without end");
  // A table is itself a frame, so after these checks its contents go through the same loop as any
  // other's.
  if (auto* table = qobject_cast<QTextTable*>(frame)) {
    *kinds |= 1 << 30;
    FUZZ_CHECK(table->rows() >= 0 && table->columns() >= 0, "a table of negative size");
    if (table->rows() > 0 && table->columns() > 0) {
      const QTextTableCell last = table->cellAt(table->rows() - 1, table->columns() - 1);
      FUZZ_CHECK(last.isValid(), "the last cell of a table is missing");
    }
  }
  for (auto it = frame->begin(); !it.atEnd(); ++it) {
    // The iterator stands either on a child frame or on a block; a null frame means a block.
    if (QTextFrame* child = it.currentFrame()) {
      FUZZ_CHECK(child->parentFrame() == frame, "a frame's child names another parent");
      FUZZ_CHECK_NESTED(checkFrame(child, depth + 1, kinds));
    } else {
      FUZZ_CHECK_NESTED(checkBlock(it.currentBlock(), kinds));
    }
  }
  return {};
}

}  // namespace

QString checkDocument(QTextDocument* document) {
  FUZZ_CHECK(document->characterCount() >= 1, "a document without its final separator");
  int blocks = 0;
  int position = 0;
  // Each block must start where the one before ended. Blocks "ab" and "c" start at 0 and 3 and end
  // at 5, which is also the character count, separators included.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    FUZZ_CHECK(block.position() == position, "blocks leave a gap");
    position += block.length();
    ++blocks;
  }
  FUZZ_CHECK(position == document->characterCount(), "blocks and the character count disagree");
  FUZZ_CHECK(blocks == document->blockCount(), "the block count is wrong");
  int kinds = 0;
  FUZZ_CHECK_NESTED(checkFrame(document->rootFrame(), 0, &kinds));
  seenKinds = seenKinds | kinds;
  return {};
}

}  // namespace document_walk
