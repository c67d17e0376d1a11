#include "views/message_editor/impl/EmojiClusterSelection.h"

#include <QTextBlock>
#include <QTextCursor>

#include "look/EmojiPictures.h"
#include "look/EmojiPresentation.h"

namespace text_message_editor_gui_impl {

namespace {

bool isVariationSelector(char32_t codePoint) {
  return (codePoint >= 0xFE00 && codePoint <= 0xFE0F) || (codePoint >= 0xE0100 && codePoint <= 0xE01EF);
}

// A cluster holding an emoticon or picture object (U+FFFC in the block's text), a variation
// selector (invisible on its own), a keycap's frame or an emoji by default (which takes in skin
// tones, flags' indicators and the pieces joined to them).
bool isEmojiCluster(QStringView cluster) {
  const QList<uint> codePoints = cluster.toUcs4();
  if (codePoints.size() < 2) return false;
  for (const char32_t codePoint : codePoints) {
    if (codePoint == QChar::ObjectReplacementCharacter || isVariationSelector(codePoint) ||
        codePoint == EmojiPresentation::CombiningKeycap || EmojiPresentation::isEmojiByDefault(codePoint)) {
      return true;
    }
  }
  return false;
}

}  // namespace

QTextCursor EmojiClusterSelection::select(const QTextCursor& cursor, Side side) {
  if (cursor.isNull() || cursor.hasSelection()) return QTextCursor();
  const QTextBlock block = cursor.block();
  const QString text = block.text();
  const qsizetype at = cursor.position() - block.position();
  // Found as the substitution finds them: Qt 6.4 alone breaks a flag in two behind another emoji.
  for (const EmojiPictures::Cluster& cluster : EmojiPictures::clusters(text)) {
    const qsizetype end = cluster.start + cluster.length;
    if (cluster.start > at) break;
    if ((side == Side::Before ? end : cluster.start) != at) continue;
    if (!isEmojiCluster(QStringView(text).mid(cluster.start, cluster.length))) return QTextCursor();
    QTextCursor selection(cursor);
    selection.setPosition(block.position() + int(cluster.start));
    selection.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
    return selection;
  }
  return QTextCursor();
}

}  // namespace text_message_editor_gui_impl
