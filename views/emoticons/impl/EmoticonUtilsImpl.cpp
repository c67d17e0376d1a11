#include "views/emoticons/impl/EmoticonUtilsImpl.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <limits>
#include <utility>

#include "look/EmojiPictures.h"
#include "look/EmojiPresentation.h"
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

// The formats of characters asked for in ascending order, read in one walk over each paragraph's
// fragments: a walk from the paragraph's start for every character asked for cost, for every
// object of a long paragraph, the length of the paragraph. A fragment of the walk (objects of one
// emoticon in a row make one) is measured once: Qt counts its length anew at every question.
// (A text cursor finds a format quickly but lays the paragraph out whenever it is placed.)
class FormatWalker {
 public:
  explicit FormatWalker(QTextDocument* document) : m_document(document) {}

  // The format of the character at the position; an empty format for a paragraph's end.
  QTextCharFormat at(int position) {
    const bool inBlock = m_block.isValid() && position >= m_block.position() &&
                         position < m_block.position() + m_block.length();
    if (!inBlock || position < m_start) {
      m_block = m_document->findBlock(position);
      m_fragment = m_block.begin();
      readFragment();
    }
    while (m_length > 0 && position >= m_start + m_length) {
      ++m_fragment;
      readFragment();
    }
    return m_length > 0 && position >= m_start ? m_format : QTextCharFormat();
  }

 private:
  // The fragment at the walk's place, or none (length 0) at the paragraph's end.
  void readFragment() {
    m_start = m_block.position() + m_block.length();
    m_length = 0;
    if (m_fragment.atEnd()) return;
    const QTextFragment fragment = m_fragment.fragment();
    m_start = fragment.position();
    m_length = fragment.length();
    m_format = fragment.charFormat();
  }

  QTextDocument* m_document;
  QTextBlock m_block;
  QTextBlock::iterator m_fragment;
  int m_start = 0;
  int m_length = 0;
  QTextCharFormat m_format;
};

// A stretch of the document: start position and length.
struct Find {
  int start;
  int length;
};

// The finds that the document's own search gives for the expression one after the other from
// `from`, up to the first that ends behind `end`. Each paragraph's text is read and searched once:
// the document's search reads the paragraph anew for every find, and Qt checks it once more, which
// for one long paragraph took time in the square of its length.
QList<Find> findsInDocument(QTextDocument* document, const QRegularExpression& expression, int from, int end) {
  QList<Find> finds;
  for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < end;
       block = block.next()) {
    QString text = block.text();
    text.replace(QChar::Nbsp, QLatin1Char(' '));  // as the document's search reads it
    const int blockStart = block.position();
    QRegularExpressionMatchIterator it = expression.globalMatch(text, qMax(0, from - blockStart));
    while (it.hasNext()) {
      const QRegularExpressionMatch match = it.next();
      const Find find{blockStart + int(match.capturedStart()), int(match.capturedLength())};
      if (find.start + find.length > end) return finds;
      finds.append(find);
    }
  }
  return finds;
}

// The positions of the object characters from `from` up to `end` (exclusive).
QList<int> objectCharactersInDocument(QTextDocument* document, int from, int end) {
  QList<int> positions;
  for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < end; block = block.next()) {
    const QString text = block.text();
    const int blockStart = block.position();
    for (qsizetype i = text.indexOf(kObjectCharacter, qMax(0, from - blockStart)); i >= 0;
         i = text.indexOf(kObjectCharacter, i + 1)) {
      if (blockStart + i + 1 > end) return positions;
      positions.append(blockStart + int(i));
    }
  }
  return positions;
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
  if (text.isEmpty() && emoticon && !emoticon->signInfo().signs().isEmpty())
    text = emoticon->signInfo().signs().first();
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

QTextCharFormat EmoticonUtilsImpl::textFormatOf(QTextCharFormat format) {
  const bool emoticon = isEmoticonFormat(format) || format.hasProperty(EmoticonUtils::EmoticonProperty);
  const bool picture = EmojiPictures::isPictureFormat(format) || format.hasProperty(EmojiPictures::TextProperty);
  if (!emoticon && !picture) return format;
  format.clearProperty(QTextFormat::ObjectType);
  format.clearProperty(EmoticonUtils::EmoticonProperty);
  format.clearProperty(EmoticonUtils::EmoticonTextProperty);
  format.clearProperty(EmojiPictures::TextProperty);
  format.clearProperty(QTextFormat::TextVerticalAlignment);
  return format;
}

QTextCharFormat EmoticonUtilsImpl::charFormatAt(QTextDocument* document, int position) {
  return FormatWalker(document).at(position);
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
  FormatWalker formats(cursor.document());
  for (int i = text.indexOf(kObjectCharacter); i >= 0; i = text.indexOf(kObjectCharacter, i + 1)) {
    result.append(QStringView(text).mid(copied, i - copied));
    copied = i + 1;
    const QTextCharFormat format = formats.at(start + i);
    if (EmojiPictures::isPictureFormat(format)) {
      result.append(EmojiPictures::pictureText(format));
      continue;
    }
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
  FormatWalker formats(cursor.document());
  // Read when the first emoticon is matched; the index of the first cluster not before the place.
  QList<EmojiPictures::Cluster> clusters;
  bool clustersRead = false;
  qsizetype cluster = 0;
  for (int i = 0; i < text.size();) {
    const EmoticonSearchDictionary::Match match = dictionary.match(text, i);
    if (!match.emoticon) {
      ++i;
      continue;
    }
    if (!clustersRead) {
      clusters = EmojiPictures::clusters(text);
      clustersRead = true;
    }
    while (cluster < clusters.size() && clusters[cluster].start < i) ++cluster;
    if (cluster == clusters.size()) break;
    const EmojiPictures::Cluster& found = clusters[cluster];
    // Inside a cluster: on to the next one.
    if (found.start != i) {
      i = int(found.start);
      continue;
    }
    // The set's emoji stands for a whole cluster only.
    if (emoticonOfCluster(QStringView(text).mid(found.start, found.length)) != match.emoticon) {
      i = int(found.start + found.length);
      continue;
    }
    EmoticonSearchResult result;
    result.emoticon = match.emoticon;
    result.position = start + i;
    result.text = match.emoticon->unicodeText();
    result.format = textFormatOf(formats.at(start + i + match.length - 1));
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

const Emoticon* EmoticonUtilsImpl::emoticonOfCluster(QStringView cluster) {
  if (cluster.isEmpty()) return nullptr;
  const EmoticonSearchDictionary::Match match =
      EmoticonSearchDictionary::unicodeEmoticonsDictionary().match(cluster, 0);
  if (!match.emoticon) return nullptr;
  if (match.length == cluster.size()) return match.emoticon;
  const bool selectorBehind =
      match.length + 1 == cluster.size() && cluster.back() == QChar(EmojiPresentation::EmojiSelector);
  return selectorBehind ? match.emoticon : nullptr;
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
  return searchResultOfObject(cursor.selectionStart(), charFormatAt(cursor.document(), cursor.selectionStart()));
}

EmoticonSearchResult EmoticonUtilsImpl::searchResultOfObject(int position, const QTextCharFormat& format) {
  EmoticonSearchResult result;
  result.position = position;
  result.format = format;
  result.emoticon = extractEmoticon(result.format);
  result.text = extractEmoticonText(result.format);
  return result;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findSymbolicEmoticons(const QTextCursor& cursor) {
  const QRegularExpression& signs = symbolicEmoticonsRegExp();
  QList<EmoticonSearchResult> results;
  if (selectionLength(cursor) < m_minSymbolicEmoticonLength) return results;
  QTextDocument* document = cursor.document();
  for (const Find& find : findsInDocument(document, signs, cursor.selectionStart(), cursor.selectionEnd())) {
    const QTextCursor found = selectionOf(document, find.start, find.length);
    if (isConsistentPlainText(found)) results.append(makeSearchResultFromText(found, true));
  }
  return results;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findUnicodeEmoticon(const QTextCursor& cursor,
                                                                   const Emoticon* emoticon) {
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
  // Read from the formats alone: a cursor for every object would lay the paragraph out each time.
  FormatWalker formats(cursor.document());
  for (int i = text.indexOf(kObjectCharacter); i >= 0; i = text.indexOf(kObjectCharacter, i + 1)) {
    const QTextCharFormat format = formats.at(start + i);
    if (!isEmoticonFormat(format)) continue;
    results.append(searchResultOfObject(start + i, format));
  }
  return results;
}

QList<EmoticonSearchResult> EmoticonUtilsImpl::findEmojiPictures(const QTextCursor& cursor,
                                                                 const QList<EmoticonSearchResult>& textFinds) {
  QList<EmoticonSearchResult> results;
  if (!cursor.hasSelection()) return results;
  const QString text = cursor.selectedText();
  const int start = cursor.selectionStart();
  FormatWalker formats(cursor.document());
  // The stretch [begin, end) of the text between finds, split at objects: an emoji that a find or
  // an object cuts is read as the pieces beside them, as the layout draws it.
  // The next object character at or behind a place, looked for once for all the stretches before
  // it (-1: none is left).
  qsizetype nextObject = -2;
  const auto objectFrom = [&](qsizetype at) {
    if (nextObject != -1 && nextObject < at) nextObject = text.indexOf(kObjectCharacter, at);
    return nextObject < 0 ? text.size() : nextObject;
  };
  const auto findIn = [&](qsizetype begin, qsizetype end) {
    while (begin < end) {
      const qsizetype piece = qMin(objectFrom(begin), end);
      for (const EmojiPictures::Cluster& cluster :
           EmojiPictures::colourEmojiClusters(QStringView(text).mid(begin, piece - begin))) {
        EmoticonSearchResult result;
        result.position = start + int(begin + cluster.start);
        result.text = text.mid(begin + cluster.start, cluster.length);
        // The look of the text there, without what it may have taken on from an object before it.
        result.format = EmojiPictures::pictureFormat(
            textFormatOf(formats.at(result.position + int(cluster.length) - 1)), result.text);
        results.append(result);
      }
      begin = piece + 1;
    }
  };
  qsizetype from = 0;
  for (const EmoticonSearchResult& find : textFinds) {
    const qsizetype findStart = qsizetype(find.position) - start;
    const qsizetype findEnd = findStart + find.text.size();
    if (findEnd <= from) continue;
    if (findStart >= text.size()) break;
    findIn(from, qMax(from, findStart));
    from = qMin(text.size(), findEnd);
  }
  findIn(from, text.size());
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
  // The signs to replace are all chosen first, on the text as it is, and replaced from the last
  // to the first: an object in place of a sign changes neither the finds after it (no sign holds
  // an object character) nor the formats at their places, and the earlier positions stay valid.
  // Chosen among objects already put in, every choice would look at more format ranges.
  struct Replacement {
    Find find;
    QString sign;
    const Emoticon* emoticon;
  };
  QList<Replacement> replacements;
  for (const Find& find : findsInDocument(document, signs, cursor.selectionStart(), cursor.selectionEnd())) {
    const QTextCursor found = selectionOf(document, find.start, find.length);
    if (!isConsistentPlainText(found)) continue;
    const QString sign = found.selectedText();
    if (const Emoticon* emoticon = EmoticonList::instance()->emoticonBySign(sign)) {
      replacements.append({find, sign, emoticon});
    }
  }
  QTextCursor editing(cursor);
  editing.beginEditBlock();
  for (auto it = replacements.crbegin(); it != replacements.crend(); ++it) {
    insertTextEmoticon(selectionOf(document, it->find.start, it->find.length), it->emoticon, it->sign);
  }
  editing.endEditBlock();
}

void EmoticonUtilsImpl::recoverSymbolicEmoticons(const QTextCursor& cursor) {
  if (!cursor.hasSelection()) return;
  QTextDocument* document = cursor.document();
  // All objects and their formats first, replaced from the last to the first, so that the earlier
  // positions stay valid and no text put in is searched again.
  QList<std::pair<int, QTextCharFormat>> objects;
  FormatWalker formats(document);
  for (const int position : objectCharactersInDocument(document, cursor.selectionStart(), cursor.selectionEnd())) {
    objects.append({position, formats.at(position)});
  }
  QTextCursor editing(cursor);
  editing.beginEditBlock();
  for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
    const QTextCharFormat& format = it->second;
    if (!isEmoticonFormat(format)) continue;
    QTextCursor found = selectionOf(document, it->first, 1);
    const QString text = extractEmoticonText(format);
    if (text.isEmpty()) {
      qWarning() << "Missing emoticon symbolic text property";
      found.removeSelectedText();
      continue;
    }
    // The text takes the look of the object, not its marks.
    found.insertText(text, textFormatOf(format));
  }
  editing.endEditBlock();
}

}  // namespace emoticons_impl
