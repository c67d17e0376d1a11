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

using emoticons_impl::EmoticonUtilsImpl;

void EmoticonUtils::prepareDocument(QTextDocument* document, QWidget* widget) {
  EmoticonUtilsImpl::prepareDocument(document, widget);
}

void EmoticonUtils::substituteAll(QTextDocument* document) { substituteAll(wholeDocument(document)); }

void EmoticonUtils::substituteAll(const QTextCursor& cursor) { EmoticonUtilsImpl::substituteAll(cursor); }

void EmoticonUtils::substituteTextEmoticon(QTextDocument* document, const Emoticon* emoticon) {
  substituteTextEmoticon(wholeDocument(document), emoticon);
}

void EmoticonUtils::substituteTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  EmoticonUtilsImpl::substituteTextEmoticon(cursor, emoticon);
}

void EmoticonUtils::insertTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon) {
  EmoticonUtilsImpl::insertTextEmoticon(cursor, emoticon);
}

QString EmoticonUtils::extractRecoveredEmoticonsPlainText(const QTextCursor& cursor) {
  return EmoticonUtilsImpl::extractRecoveredEmoticonsPlainText(cursor);
}

bool EmoticonUtils::isEmoticonFormat(const QTextCharFormat& format) { return EmoticonUtilsImpl::isEmoticonFormat(format); }

QString EmoticonUtils::extractEmoticonText(const QTextCharFormat& format) {
  return EmoticonUtilsImpl::extractEmoticonText(format);
}

void EmoticonUtils::substituteSymbolicEmoticons(QTextDocument* document) {
  substituteSymbolicEmoticons(wholeDocument(document));
}

void EmoticonUtils::substituteSymbolicEmoticons(const QTextCursor& cursor) {
  EmoticonUtilsImpl::substituteSymbolicEmoticons(cursor);
}

void EmoticonUtils::recoverSymbolicEmoticons(const QTextCursor& cursor) { EmoticonUtilsImpl::recoverSymbolicEmoticons(cursor); }

QString EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& cursor) {
  return EmoticonUtilsImpl::extractRecoveredSymbolicEmoticonsPlainText(cursor);
}

QList<EmoticonSearchResult> EmoticonUtils::findUnicodeEmoticons(const QTextCursor& cursor) {
  return EmoticonUtilsImpl::findUnicodeEmoticons(cursor);
}

QList<EmoticonSearchResult> EmoticonUtils::findSymbolicEmoticons(const QTextCursor& cursor) {
  return EmoticonUtilsImpl::findSymbolicEmoticons(cursor);
}

QList<EmoticonSearchResult> EmoticonUtils::findReplacedEmoticons(const QTextCursor& cursor) {
  return EmoticonUtilsImpl::findReplacedEmoticons(cursor);
}
