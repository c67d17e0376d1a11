/*
 * Passes calls on to EmoticonUtilsImpl, which turns emoticon text into inline objects and back.
 * The overloads that take a document select all of it and go through the cursor overload, so both
 * forms follow the same rules. The find and extract functions leave the document as it is, while
 * the substitute, insert and recover ones edit it.
 */
#include "views/emoticons/EmoticonUtils.h"

#include <QTextCursor>
#include <QTextDocument>

#include "views/emoticons/impl/EmoticonUtilsImpl.h"

namespace {

QTextCursor wholeDocument(QTextDocument* document) {
  QTextCursor cursor(document);
  cursor.select(QTextCursor::Document);
  return cursor;
}

}  // namespace

// The handler and the paint device are set on the document's current layout, so a document given
// another layout needs this call again.
void EmoticonUtils::prepareDocument(QTextDocument* document, QWidget* widget) {
  emoticons_impl::EmoticonUtilsImpl::prepareDocument(document, widget);
}

void EmoticonUtils::substituteAll(QTextDocument* document) { substituteAll(wholeDocument(document)); }

void EmoticonUtils::substituteAll(const QTextCursor& cursor) {
  emoticons_impl::EmoticonUtilsImpl::substituteAll(cursor);
}

void EmoticonUtils::substituteTextEmoticon(QTextDocument* document, const Emoticon* emoticon) {
  substituteTextEmoticon(wholeDocument(document), emoticon);
}

// Takes each case-sensitive occurrence of the emoticon's text, without the check for whole emoji
// clusters that substituteAll makes.
void EmoticonUtils::substituteTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  emoticons_impl::EmoticonUtilsImpl::substituteTextEmoticon(cursor, emoticon);
}

// A selection in the cursor is replaced by the object, which stores the emoticon's first sign as
// its text, or an empty text if there is none.
void EmoticonUtils::insertTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  emoticons_impl::EmoticonUtilsImpl::insertTextEmoticon(cursor, emoticon);
}

QString EmoticonUtils::extractRecoveredEmoticonsPlainText(const QTextCursor& cursor) {
  return emoticons_impl::EmoticonUtilsImpl::extractRecoveredEmoticonsPlainText(cursor);
}

bool EmoticonUtils::isEmoticonFormat(const QTextCharFormat& format) {
  return emoticons_impl::EmoticonUtilsImpl::isEmoticonFormat(format);
}

QString EmoticonUtils::extractEmoticonText(const QTextCharFormat& format) {
  return emoticons_impl::EmoticonUtilsImpl::extractEmoticonText(format);
}

QTextCharFormat EmoticonUtils::textFormatOf(const QTextCharFormat& format) {
  return emoticons_impl::EmoticonUtilsImpl::textFormatOf(format);
}

void EmoticonUtils::substituteSymbolicEmoticons(QTextDocument* document) {
  substituteSymbolicEmoticons(wholeDocument(document));
}

// A sign is replaced only if a single format covers all of it and that format is not a link.
void EmoticonUtils::substituteSymbolicEmoticons(const QTextCursor& cursor) {
  emoticons_impl::EmoticonUtilsImpl::substituteSymbolicEmoticons(cursor);
}

void EmoticonUtils::recoverSymbolicEmoticons(const QTextCursor& cursor) {
  emoticons_impl::EmoticonUtilsImpl::recoverSymbolicEmoticons(cursor);
}

QString EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& cursor) {
  return emoticons_impl::EmoticonUtilsImpl::extractRecoveredSymbolicEmoticonsPlainText(cursor);
}

QList<EmoticonSearchResult> EmoticonUtils::findUnicodeEmoticons(const QTextCursor& cursor) {
  return emoticons_impl::EmoticonUtilsImpl::findUnicodeEmoticons(cursor);
}

QList<EmoticonSearchResult> EmoticonUtils::findSymbolicEmoticons(const QTextCursor& cursor) {
  return emoticons_impl::EmoticonUtilsImpl::findSymbolicEmoticons(cursor);
}

QList<EmoticonSearchResult> EmoticonUtils::findReplacedEmoticons(const QTextCursor& cursor) {
  return emoticons_impl::EmoticonUtilsImpl::findReplacedEmoticons(cursor);
}

const Emoticon* EmoticonUtils::emoticonOfCluster(QStringView cluster) {
  return emoticons_impl::EmoticonUtilsImpl::emoticonOfCluster(cluster);
}

// The finds must be in ascending order, with positions counted in the document. For a selection
// from 10, a find at 12 of length 2 leaves out the stretch [2, 4) of the selected text, and emoji
// are looked for before and after it.
QList<EmoticonSearchResult> EmoticonUtils::findEmojiPictures(const QTextCursor& cursor,
                                                             const QList<EmoticonSearchResult>& textFinds) {
  return emoticons_impl::EmoticonUtilsImpl::findEmojiPictures(cursor, textFinds);
}
