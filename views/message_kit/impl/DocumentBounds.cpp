#include "views/message_kit/impl/DocumentBounds.h"

#include <QList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

#include "core/html_util/MarkupBounds.h"

namespace text_message_view_kit_impl {

namespace document_bounds {

constexpr int kMaxLevel = MarkupBounds::MaxNestingDepth;
constexpr qreal kMaxMargin = MarkupBounds::MaxNestingDepth * DocumentBounds::IndentStep;

bool isOverStructureBounds(const DocumentStructure& structure) {
  return structure.frameDepth > MarkupBounds::MaxNestingDepth || structure.tableDepth > MarkupBounds::MaxTableDepth ||
         structure.tableWork > DocumentBounds::MaxTableWork || structure.blockCount > MarkupBounds::MaxLines + 1 ||
         structure.formatRuns > DocumentBounds::MaxFormatRuns ||
         structure.formatRunsInOneBlock > DocumentBounds::MaxFormatRunsInOneBlock;
}

// Returns whether text was cut.
bool replaceByPlainText(QTextDocument* document) {
  const MarkupBounds::Result plain = MarkupBounds::boundPlainText(document->toPlainText());
  document->setPlainText(plain.text);
  return plain.cut;
}

void clampIndentation(QTextDocument* document) {
  QTextCursor cursor(document);
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    bool changed = false;
    if (format.indent() > kMaxLevel) {
      format.setIndent(kMaxLevel);
      changed = true;
    }
    if (format.intProperty(QTextFormat::BlockQuoteLevel) > kMaxLevel) {
      format.setProperty(QTextFormat::BlockQuoteLevel, kMaxLevel);
      changed = true;
    }
    for (const int side : {int(QTextFormat::BlockLeftMargin), int(QTextFormat::BlockRightMargin),
                           int(QTextFormat::TextIndent)}) {
      const qreal margin = format.doubleProperty(side);
      if (qAbs(margin) > kMaxMargin) {
        format.setProperty(side, std::clamp(margin, -kMaxMargin, kMaxMargin));
        changed = true;
      }
    }
    if (changed) {
      cursor.setPosition(block.position());
      cursor.setBlockFormat(format);
    }
    if (QTextList* list = block.textList(); list && list->format().indent() > kMaxLevel) {
      QTextListFormat listFormat = list->format();
      listFormat.setIndent(kMaxLevel);
      list->setFormat(listFormat);
    }
  }
}

// Returns whether the document was cut: before its image after the MaxImages-th, which Markdown
// does not count before it is read. Every image is put on a line of its own and laid out: a
// Markdown message of a few thousand images took a second.
bool cutBeforeImagesPastTheBound(QTextDocument* document) {
  int images = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.charFormat().objectType() != QTextFormat::ImageObject) continue;
      const QString text = fragment.text();
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QChar::ObjectReplacementCharacter || ++images <= MarkupBounds::MaxImages) continue;
        QTextCursor cursor(document);
        cursor.setPosition(fragment.position() + int(i));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
      }
    }
  }
  return false;
}

}  // namespace document_bounds

DocumentStructure DocumentBounds::measure(QTextDocument* document) {
  DocumentStructure structure;
  structure.blockCount = document->blockCount();
  // Walked with a list of its own: the nesting being measured is what must not reach the stack.
  struct Level {
    QTextFrame* frame;
    int frameDepth;
    int tableDepth;
  };
  // Most messages hold no frame but the root: they need no list.
  QList<Level> pending;
  if (!document->rootFrame()->childFrames().isEmpty()) pending.append({document->rootFrame(), 0, 0});
  // In 1/TableTextPerWork of a unit.
  qint64 work = 0;
  while (!pending.isEmpty()) {
    const Level level = pending.takeLast();
    for (QTextFrame* child : level.frame->childFrames()) {
      Level inner{child, level.frameDepth + 1, level.tableDepth};
      if (const auto* table = qobject_cast<QTextTable*>(child)) {
        ++inner.tableDepth;
        const qint64 characters = child->lastPosition() - child->firstPosition();
        work += (qint64(table->rows()) * table->columns() * MarkupBounds::TableTextPerWork + characters)
                << std::min(inner.tableDepth - 1, 20);
        // The table around counted these characters at its own weight already.
        if (level.tableDepth > 0) work -= characters << std::min(level.tableDepth - 1, 20);
      }
      structure.frameDepth = std::max(structure.frameDepth, inner.frameDepth);
      structure.tableDepth = std::max(structure.tableDepth, inner.tableDepth);
      pending.append(inner);
    }
  }
  structure.tableWork = work / MarkupBounds::TableTextPerWork;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat format = block.blockFormat();
    structure.indentLevel = std::max({structure.indentLevel, format.indent(),
                                      format.intProperty(QTextFormat::BlockQuoteLevel),
                                      block.textList() ? block.textList()->format().indent() : 0});
    structure.margin = std::max({structure.margin, qAbs(format.leftMargin()), qAbs(format.rightMargin()),
                                 qAbs(format.textIndent())});
    int runs = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) ++runs;
    structure.formatRuns += runs;
    structure.formatRunsInOneBlock = std::max(structure.formatRunsInOneBlock, runs);
  }
  return structure;
}

bool DocumentBounds::bound(QTextDocument* document) {
  bool cut = false;
  const DocumentStructure structure = measure(document);
  const bool replaced = document_bounds::isOverStructureBounds(structure);
  if (replaced) cut = document_bounds::replaceByPlainText(document);
  // Each image is one object character: a document with no more of them than the bound (most
  // documents have none) holds no image past it, which its text tells without a walk over its
  // fragments and their formats.
  if (document->characterCount() > MarkupBounds::MaxImages &&
      document->toRawText().count(QChar::ObjectReplacementCharacter) > MarkupBounds::MaxImages) {
    cut = document_bounds::cutBeforeImagesPastTheBound(document) || cut;
  }
  // The measure found every indentation and margin that clamping would change; cutting text
  // changes none, and a document replaced by its plain text has none of its own.
  if (replaced || structure.indentLevel > document_bounds::kMaxLevel || structure.margin > document_bounds::kMaxMargin) {
    document_bounds::clampIndentation(document);
  }
  // A document shorter than the bound holds no run longer than it: most messages skip the search.
  if (document->characterCount() > MaxUnbrokenRun && longestUnbrokenRun(document->toPlainText()) > MaxUnbrokenRun) {
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    document->setDefaultTextOption(option);
  }
  return cut;
}

int DocumentBounds::longestUnbrokenRun(const QString& text) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype longest = 0;
  qsizetype previous = 0;
  for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
    longest = std::max(longest, next - previous);
    previous = next;
  }
  return int(longest);
}

}  // namespace text_message_view_kit_impl
