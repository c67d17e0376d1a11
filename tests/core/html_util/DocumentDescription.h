/*
 * Turns a QTextDocument into plain text, one line per frame, table cell, block, list item and
 * fragment, so that two documents can be compared as strings and a difference read off directly.
 * The frame tree is written first, then the blocks in document order. A separate check compares
 * character formats with Qt's own operator, which the text form cannot stand in for.
 */
#pragma once
// A document described as far as anything shows or keeps its content, to compare documents that
// two readers built from the same text.
#include <QDebug>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace document_description {

// The QMap is sorted by property key, so the order in which properties were set leaves no trace
// here. Keys are in hexadecimal: 8192 appears as 2000.
inline QString describeFormat(const QTextFormat& format) {
  QStringList properties;
  const QMap<int, QVariant> map = format.properties();
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    QString value;
    QDebug(&value) << it.value();
    properties << QString::number(it.key(), 16) + QLatin1Char('=') + value;
  }
  return QString::number(format.type()) + QLatin1Char('{') + properties.join(QLatin1String(", ")) + QLatin1Char('}');
}

inline QString visible(const QString& text) {
  QString out;
  for (const QChar c : text) {
    out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  return out;
}

inline void describeFrame(QTextFrame* frame, int depth, QString* out) {
  for (QTextFrame* child : frame->childFrames()) {
    *out += QStringLiteral("frame %1 %2 %3..%4\n")
                .arg(depth)
                .arg(describeFormat(child->frameFormat()))
                .arg(child->firstPosition())
                .arg(child->lastPosition());
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      *out += QStringLiteral("  table %1x%2\n").arg(table->rows()).arg(table->columns());
      // Walks grid positions, not cells: a cell spanning two columns is written twice, with the
      // same origin after "at".
      for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
          const QTextTableCell cell = table->cellAt(row, column);
          *out += QStringLiteral("  cell %1,%2 at %3,%4 spans %5x%6 %7\n")
                      .arg(row)
                      .arg(column)
                      .arg(cell.row())
                      .arg(cell.column())
                      .arg(cell.rowSpan())
                      .arg(cell.columnSpan())
                      .arg(describeFormat(cell.format()));
        }
      }
    }
    describeFrame(child, depth + 1, out);
  }
}

// Everything a document shows or keeps about its content.
inline QString describe(QTextDocument* document) {
  QString out = QStringLiteral("root %1 modified %2 title [%3]\n")
                    .arg(describeFormat(document->rootFrame()->frameFormat()))
                    .arg(document->isModified())
                    .arg(document->metaInformation(QTextDocument::DocumentTitle));
  // Writes only the root's descendants, so the root's own format stands in the first line.
  describeFrame(document->rootFrame(), 0, &out);
  QList<QTextList*> lists;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    out += QStringLiteral("block %1 %2\n").arg(describeFormat(block.blockFormat()), describeFormat(block.charFormat()));
    if (QTextList* list = block.textList()) {
      // Lists are numbered by first appearance, because pointers would differ between two
      // documents.
      if (!lists.contains(list)) lists.append(list);
      out += QStringLiteral("  list %1 item %2 %3\n")
                 .arg(lists.indexOf(list))
                 .arg(list->itemNumber(block))
                 .arg(describeFormat(list->format()));
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Both strings go into one arg() call, so a "%2" within the text is not taken for a
      // placeholder.
      out += QStringLiteral("  [%1] %2\n").arg(visible(fragment.text()), describeFormat(fragment.charFormat()));
    }
  }
  return out;
}

// Qt's own comparison of the character formats, fragment by fragment: it tells formats with the
// same properties set in another order apart.
inline bool sameFragmentFormats(QTextDocument* a, QTextDocument* b) {
  QTextBlock x = a->begin();
  QTextBlock y = b->begin();
  for (; x.isValid() && y.isValid(); x = x.next(), y = y.next()) {
    auto i = x.begin();
    auto j = y.begin();
    for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
      if (!(i.fragment().charFormat() == j.fragment().charFormat())) return false;
    }
    // The loop ends with the shorter block; this catches a fragment left over in the other.
    if (i.atEnd() != j.atEnd()) return false;
  }
  return x.isValid() == y.isValid();
}

}  // namespace document_description
