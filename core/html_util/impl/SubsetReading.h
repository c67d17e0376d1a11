#pragma once
// What the direct readers of common HTML and Markdown share in building a document as Qt's readers
// build it.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>

namespace markup_reading_impl {

// A document Qt's reader would build on as on an empty one: setHtml and setMarkdown clear the
// document first, which the direct readers do not do.
// An empty document holds no frame (a frame takes characters of its own); its root frame is not
// asked for, which would make it: Qt's readers make the lists first, and number them from 0.
inline bool isPristine(const QTextDocument* document) {
  if (!document->isEmpty() || document->blockCount() != 1 || document->isUndoRedoEnabled() ||
      !document->defaultStyleSheet().isEmpty())
    return false;
  const QTextBlock block = document->begin();
  return block.blockFormat().properties().isEmpty() && block.charFormat().properties().isEmpty() &&
         block.textList() == nullptr;
}

// The cursor's block as an item of the list, which starts there (one level in, as Qt's readers
// indent a list) when there is none yet.
inline QTextList* addToList(QTextCursor* cursor, QTextList* list, QTextListFormat::Style style) {
  if (list != nullptr) {
    list->add(cursor->block());
    return list;
  }
  QTextListFormat listFormat;
  listFormat.setStyle(style);
  listFormat.setIndent(1);
  return cursor->createList(listFormat);
}

}  // namespace markup_reading_impl
