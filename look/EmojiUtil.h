#pragma once
// Colour emoji get the typography's emoji font: every run of UTF-16 surrogates (the characters
// outside the Basic Multilingual Plane) of a document or a text layout.
#include <QList>
#include <QTextLayout>

class QTextDocument;

class EmojiUtil {
 public:
  EmojiUtil() = delete;

  // One undo step, with layout paused meanwhile.
  static void substituteEmojis(QTextDocument* document);
  static QList<QTextLayout::FormatRange> createFormatRanges(QTextLayout* layout);
};
