#pragma once
// Colour emoji get the typography's emoji font: every run of colour emoji of a document or a text
// layout, whole grapheme clusters as EmojiPictures finds them, so that the history, the previews
// and the editor draw the same emoji in colour and the same characters as text.
#include <QList>
#include <QTextLayout>

#include "look/EmojiPictures.h"

class QTextDocument;

class EmojiUtil {
 public:
  EmojiUtil() = delete;

  // One undo step, with layout paused meanwhile.
  static void substituteEmojis(QTextDocument* document);
  // The same for runs of emoji already found (document positions, each within one fragment), as
  // EmojiPictures::replaceEmojiBeyondBound gives them.
  static void substituteEmojis(QTextDocument* document, const QList<EmojiPictures::Cluster>& runs);
  static QList<QTextLayout::FormatRange> createFormatRanges(QTextLayout* layout);
};
