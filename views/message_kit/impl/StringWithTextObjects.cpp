/*
 * Takes a document's plain text, notes what the object characters in it stand for, and gives back
 * the text with those objects written out. The constructor fills the replacement list in ascending
 * position, and expandedText() and mapFromExpandedTextPosition() depend on that order. In
 * unexpanded positions an object counts as one character.
 */
#include "views/message_kit/StringWithTextObjects.h"

#include <QDebug>
#include <QTextCursor>
#include <QTextDocument>

#include "views/emoticons/EmoticonUtils.h"
#include "views/message_kit/TextDocument.h"

namespace {

const QString& objectReplacementCharacter() {
  static const QString character(QChar::ObjectReplacementCharacter);
  return character;
}

}  // namespace

namespace text_message_view_kit {

StringWithTextObjects::StringWithTextObjects(QTextDocument* document) : m_text(document->toPlainText()) {
  QTextCursor cursor(document);
  for (qsizetype p = m_text.indexOf(objectReplacementCharacter()); p >= 0;
       p = m_text.indexOf(objectReplacementCharacter(), p + 1)) {
    // charFormat() gives the format of the character before the cursor, hence one past the object.
    cursor.setPosition(int(p) + 1);
    const QTextCharFormat format = cursor.charFormat();
    if (EmoticonUtils::isEmoticonFormat(format)) {
      m_replacements.append({p, ObjectReplacementType::Emoticon, EmoticonUtils::extractEmoticonText(format)});
    } else if (format.objectType() == EmojiPictureObject) {
      m_replacements.append({p, ObjectReplacementType::Emoticon, format.stringProperty(EmojiPictureTextProperty)});
    } else if (format.isCharFormat() && format.objectType() == QTextFormat::ImageObject) {
      const int marks = format.intProperty(ImageBlockBreaksProperty);
      // Bits 1 and 2 mark the paragraph breaks TextDocumentBuilder put before and after the image.
      // They expand to nothing, so "a", break, image, break, "b" reads "a b" while images are not
      // expanded.
      if ((marks & 1) != 0) m_replacements.append({p - 1, ObjectReplacementType::Unknown, QString()});
      const QString name = format.stringProperty(QTextFormat::ImageName);
      m_replacements.append({p, ObjectReplacementType::Image, name.isEmpty() ? QStringLiteral(" ") : name});
      if ((marks & 2) != 0) m_replacements.append({p + 1, ObjectReplacementType::Unknown, QString()});
    } else {
      qCritical() << "Can't process ObjectReplacementType::Unknown.";
      m_replacements.append({p, ObjectReplacementType::Unknown, QStringLiteral(" ")});
    }
  }
}

QString StringWithTextObjects::expansionOf(const ObjectReplacement& replacement) const {
  if (replacement.type == ObjectReplacementType::Image && !m_expandImages) return QStringLiteral(" ");
  return replacement.text;
}

// The object itself takes one place: ":-)" grows by 2, a break that expands to nothing by -1.
qint64 StringWithTextObjects::growthOf(const ObjectReplacement& replacement) const {
  return expansionOf(replacement).size() - 1;
}

// count is in unexpanded characters; a negative or too large one means up to the end. With an
// emoticon ":)" between "a" and "b", (0, 2) gives "a:)".
QString StringWithTextObjects::expandedText(qint64 position, qint64 count) const {
  position = qMax<qint64>(0, position);
  const qint64 remaining = qMax<qint64>(0, m_text.size() - position);
  if (count < 0 || count > remaining) count = remaining;
  if (count == 0) return QString();
  if (m_replacements.isEmpty()) return m_text.mid(position, count);
  QString result;
  qint64 cursor = position;
  for (const ObjectReplacement& replacement : m_replacements) {
    if (replacement.position < position) continue;
    const qint64 copied = qMin(replacement.position - cursor, count);
    result += QStringView(m_text).mid(cursor, copied);
    count -= copied;
    if (count <= 0) return result;
    result += expansionOf(replacement);
    if (--count == 0) return result;
    cursor = replacement.position + 1;
  }
  result += QStringView(m_text).mid(cursor, count);
  return result;
}

// Only replacements before the position count, so an object's own position maps to the start of
// its expansion.
qint64 StringWithTextObjects::mapToExpandedTextPosition(qint64 position) const {
  qint64 expanded = position;
  for (const ObjectReplacement& replacement : m_replacements) {
    if (replacement.position < position) expanded += growthOf(replacement);
  }
  return expanded;
}

qint64 StringWithTextObjects::mapFromExpandedTextPosition(qint64 position) const {
  qint64 p = position;
  for (const ObjectReplacement& replacement : m_replacements) {
    if (replacement.position >= p) break;
    // With ":-)" followed by "ab", expanded position 4 less 2 gives 2, the "b".
    p -= growthOf(replacement);
  }
  return p;
}

}  // namespace text_message_view_kit
