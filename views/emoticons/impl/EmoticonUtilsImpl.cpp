#include "views/emoticons/impl/EmoticonUtilsImpl.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <limits>

#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/impl/EmoticonSearchDictionary.h"
#include "views/emoticons/impl/EmoticonTextObject.h"

namespace emoticons_impl {

namespace {

const QChar kObjectCharacter = QChar::ObjectReplacementCharacter;

int selectionLength(const QTextCursor& cursor) { return qAbs(cursor.position() - cursor.anchor()); }

// A cursor on the selection's end that follows the text as it changes.
QTextCursor heldSelectionEnd(const QTextCursor& cursor) {
  QTextCursor end(cursor.document());
  end.setPosition(cursor.selectionEnd());
  return end;
}

QTextCursor cursorAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position);
  return cursor;
}

QTextCursor selectionOf(QTextDocument* document, int start, int length) {
  QTextCursor cursor(document);
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  return cursor;
}

// The look of the text around an object, without the object's marks.
QTextCharFormat withoutEmoticonMarks(QTextCharFormat format) {
  format.clearProperty(QTextFormat::ObjectType);
  format.clearProperty(EmoticonUtils::EmoticonProperty);
  format.clearProperty(EmoticonUtils::EmoticonTextProperty);
  format.clearProperty(QTextFormat::TextVerticalAlignment);
  return format;
}

}  // namespace

QRegularExpression EmoticonUtilsImpl::m_symbolicEmoticonsRegExp;
int EmoticonUtilsImpl::m_minSymbolicEmoticonLength = 1;

void EmoticonUtilsImpl::prepareDocument(QTextDocument* document, QWidget* widget) {
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  layout->setPaintDevice(widget);
  layout->registerHandler(EmoticonUtils::EmoticonObjectType, EmoticonTextObject::instance());
}

void EmoticonUtilsImpl::setEmoticonFormat(QTextCharFormat* format, const Emoticon* emoticon, QString text) {
  if (text.isEmpty() && emoticon && !emoticon->signInfo().signs().isEmpty()) text = emoticon->signInfo().signs().first();
  format->setObjectType(EmoticonUtils::EmoticonObjectType);
  format->setProperty(EmoticonUtils::EmoticonProperty, qint64(reinterpret_cast<quintptr>(emoticon)));
  format->setProperty(EmoticonUtils::EmoticonTextProperty, text);
  format->setVerticalAlignment(QTextCharFormat::AlignBottom);
}

const Emoticon* EmoticonUtilsImpl::extractEmoticon(const QTextFormat& format) {
  const QVariant value = format.property(EmoticonUtils::EmoticonProperty);
  if (!value.isValid()) return nullptr;
  return reinterpret_cast<const Emoticon*>(quintptr(value.toLongLong()));
}

bool EmoticonUtilsImpl::isEmoticonFormat(const QTextCharFormat& format) {
  return format.objectType() == EmoticonUtils::EmoticonObjectType;
}

QString EmoticonUtilsImpl::extractEmoticonText(const QTextCharFormat& format) {
  return format.stringProperty(EmoticonUtils::EmoticonTextProperty);
}

QTextCharFormat EmoticonUtilsImpl::charFormatAt(QTextDocument* document, int position) {
  const QTextBlock block = document->findBlock(position);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.contains(position)) return fragment.charFormat();
  }
  return QTextCharFormat();
}

void EmoticonUtilsImpl::insertTextEmoticon(QTextCursor cursor, const Emoticon* emoticon, const QString& text) {
  QTextCharFormat format = cursor.charFormat();
  setEmoticonFormat(&format, emoticon, text);
  cursor.insertText(QString(kObjectCharacter), format);
}

void EmoticonUtilsImpl::insertTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  insertTextEmoticon(cursor, emoticon, QString());
}

QString EmoticonUtilsImpl::extractRecoveredPlainText(const QTextCursor& cursor, RecoveredText recovered) {
  if (!cursor.hasSelection()) return QString();
  QString text = cursor.selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  const int start = cursor.selectionStart();
  QString result;
  result.reserve(text.size());
  int copied = 0;
  for (int i = text.indexOf(kObjectCharacter); i >= 0; i = text.indexOf(kObjectCharacter, i + 1)) {
    result.append(QStringView(text).mid(copied, i - copied));
    copied = i + 1;
    const QTextCharFormat format = charFormatAt(cursor.document(), start + i);
    if (!isEmoticonFormat(format)) continue;
    if (recovered == RecoveredText::Symbolic) {
      result.append(extractEmoticonText(format));
    } else if (const Emoticon* emoticon = extractEmoticon(format)) {
      result.append(emoticon->unicodeText());
    }
  }
  result.append(QStringView(text).mid(copied));
  return result;
}

QString EmoticonUtilsImpl::extractRecoveredEmoticonsPlainText(const QTextCursor& cursor) {
  return extractRecoveredPlainText(cursor, RecoveredText::Unicode);
}

QString EmoticonUtilsImpl::extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& cursor) {
  return extractRecoveredPlainText(cursor, RecoveredText::Symbolic);
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findUnicodeEmoticons(const QTextCursor& cursor) {
  QList<EmoticonSearchResult> results;
  if (!cursor.hasSelection()) return results;
  const QString text = cursor.selectedText();
  const int start = cursor.selectionStart();
  const EmoticonSearchDictionary& dictionary = EmoticonSearchDictionary::unicodeEmoticonsDictionary();
  for (int i = 0; i < text.size();) {
    const EmoticonSearchDictionary::Match match = dictionary.match(text, i);
    if (!match.emoticon) {
      ++i;
      continue;
    }
    EmoticonSearchResult result;
    result.emoticon = match.emoticon;
    result.position = start + i;
    result.text = match.emoticon->unicodeText();
    result.format = charFormatAt(cursor.document(), start + i + match.length - 1);
    setEmoticonFormat(&result.format, result.emoticon, result.text);
    results.append(result);
    i += match.length;
  }
  return results;
}

const QRegularExpression& EmoticonUtilsImpl::symbolicEmoticonsRegExp() {
  if (m_symbolicEmoticonsRegExp.pattern().isEmpty()) {
    m_minSymbolicEmoticonLength = std::numeric_limits<int>::max();
    QString pattern;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsWithSigns()) {
      for (const QString& sign : emoticon->signInfo().signs()) {
        m_minSymbolicEmoticonLength = qMin(m_minSymbolicEmoticonLength, int(sign.size()));
        pattern += QRegularExpression::escape(sign) + QLatin1Char('|');
      }
    }
    pattern.chop(1);
    m_symbolicEmoticonsRegExp.setPattern(pattern);
  }
  return m_symbolicEmoticonsRegExp;
}

bool EmoticonUtilsImpl::isConsistentPlainText(const QTextCursor& cursor) {
  const QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
  const int start = cursor.selectionStart() - block.position();
  const int end = cursor.selectionEnd() - block.position();
  // The block's length counts its separator.
  if (end > block.length() - 1) return false;
  for (const QTextLayout::FormatRange& range : block.textFormats()) {
    if (range.start <= start && range.start + range.length >= end) return !range.format.isAnchor();
  }
  return false;
}

EmoticonSearchResult EmoticonUtilsImpl::makeSearchResultFromText(const QTextCursor& cursor, bool bySign) {
  EmoticonSearchResult result;
  result.position = cursor.selectionStart();
  result.text = cursor.selectedText();
  result.format = cursor.charFormat();
  const EmoticonList* list = EmoticonList::instance();
  result.emoticon = bySign ? list->emoticonBySign(result.text) : list->emoticonByUnicodeCharacter(result.text);
  setEmoticonFormat(&result.format, result.emoticon, result.text);
  return result;
}

EmoticonSearchResult EmoticonUtilsImpl::makeSearchResultFromObj(const QTextCursor& cursor) {
  EmoticonSearchResult result;
  result.position = cursor.selectionStart();
  result.format = charFormatAt(cursor.document(), result.position);
  result.emoticon = extractEmoticon(result.format);
  result.text = extractEmoticonText(result.format);
  return result;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findSymbolicEmoticons(const QTextCursor& cursor) {
  const QRegularExpression& signs = symbolicEmoticonsRegExp();
  QList<EmoticonSearchResult> results;
  if (selectionLength(cursor) < m_minSymbolicEmoticonLength) return results;
  QTextDocument* document = cursor.document();
  const int end = cursor.selectionEnd();
  QTextCursor found = cursorAt(document, cursor.selectionStart());
  while (true) {
    found = document->find(signs, found, QTextDocument::FindCaseSensitively);
    if (found.isNull() || found.selectionEnd() > end) break;
    if (isConsistentPlainText(found)) results.append(makeSearchResultFromText(found, true));
  }
  return results;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findUnicodeEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  QList<EmoticonSearchResult> results;
  if (!emoticon) return results;
  QTextDocument* document = cursor.document();
  const int end = cursor.selectionEnd();
  QTextCursor found = cursorAt(document, cursor.selectionStart());
  while (true) {
    found = document->find(emoticon->unicodeText(), found, QTextDocument::FindCaseSensitively);
    if (found.isNull() || found.selectionEnd() > end) break;
    results.append(makeSearchResultFromText(found, false));
  }
  return results;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findReplacedEmoticons(const QTextCursor& cursor) {
  QList<EmoticonSearchResult> results;
  if (!cursor.hasSelection()) return results;
  const QString text = cursor.selectedText();
  const int start = cursor.selectionStart();
  for (int i = text.indexOf(kObjectCharacter); i >= 0; i = text.indexOf(kObjectCharacter, i + 1)) {
    if (!isEmoticonFormat(charFormatAt(cursor.document(), start + i))) continue;
    results.append(makeSearchResultFromObj(selectionOf(cursor.document(), start + i, 1)));
  }
  return results;
}

void EmoticonUtilsImpl::substituteAll(const QTextCursor& cursor) {
  const QList<EmoticonSearchResult> results = findUnicodeEmoticons(cursor);
  if (results.isEmpty()) return;
  QTextCursor editing(cursor);
  editing.beginEditBlock();
  // From the last to the first, so that the earlier positions stay valid.
  for (auto it = results.crbegin(); it != results.crend(); ++it) {
    insertTextEmoticon(selectionOf(cursor.document(), it->position, int(it->text.size())), it->emoticon, it->text);
  }
  editing.endEditBlock();
}

void EmoticonUtilsImpl::substituteTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  if (!cursor.hasSelection() || !emoticon) return;
  QTextDocument* document = cursor.document();
  const QTextCursor end = heldSelectionEnd(cursor);
  QTextCursor editing(cursor);
  editing.beginEditBlock();
  QTextCursor found = cursorAt(document, cursor.selectionStart());
  while (true) {
    found = document->find(emoticon->unicodeText(), found, QTextDocument::FindCaseSensitively);
    if (found.isNull() || found.selectionEnd() > end.position()) break;
    const int start = found.selectionStart();
    insertTextEmoticon(found, emoticon, emoticon->unicodeText());
    // The next search starts behind the new object.
    found = cursorAt(document, start + 1);
  }
  editing.endEditBlock();
}

void EmoticonUtilsImpl::substituteSymbolicEmoticons(const QTextCursor& cursor) {
  const QRegularExpression& signs = symbolicEmoticonsRegExp();
  if (selectionLength(cursor) < m_minSymbolicEmoticonLength) return;
  QTextDocument* document = cursor.document();
  const QTextCursor end = heldSelectionEnd(cursor);
  QTextCursor editing(cursor);
  editing.beginEditBlock();
  QTextCursor found = cursorAt(document, cursor.selectionStart());
  while (true) {
    found = document->find(signs, found, QTextDocument::FindCaseSensitively);
    if (found.isNull() || found.selectionEnd() > end.position()) break;
    if (!isConsistentPlainText(found)) continue;
    const QString sign = found.selectedText();
    const Emoticon* emoticon = EmoticonList::instance()->emoticonBySign(sign);
    if (!emoticon) continue;
    const int start = found.selectionStart();
    insertTextEmoticon(found, emoticon, sign);
    found = cursorAt(document, start + 1);
  }
  editing.endEditBlock();
}

void EmoticonUtilsImpl::recoverSymbolicEmoticons(const QTextCursor& cursor) {
  if (!cursor.hasSelection()) return;
  QTextDocument* document = cursor.document();
  const QTextCursor end = heldSelectionEnd(cursor);
  QTextCursor editing(cursor);
  editing.beginEditBlock();
  QTextCursor found = cursorAt(document, cursor.selectionStart());
  while (true) {
    found = document->find(QString(kObjectCharacter), found, QTextDocument::FindCaseSensitively);
    if (found.isNull() || found.selectionEnd() > end.position()) break;
    const QTextCharFormat format = found.charFormat();
    if (!isEmoticonFormat(format)) continue;
    const QString text = extractEmoticonText(format);
    if (text.isEmpty()) {
      qWarning() << "Missing emoticon symbolic text property";
      found.removeSelectedText();
      continue;
    }
    // The text takes the look of the object, not its marks.
    const int start = found.selectionStart();
    found.insertText(text, withoutEmoticonMarks(format));
    found = cursorAt(document, start + int(text.size()));
  }
  editing.endEditBlock();
}

}  // namespace emoticons_impl
