#pragma once
#include <QRegularExpression>
#include <QTextCursor>

#include "views/emoticons/EmoticonUtils.h"

namespace emoticons_impl {

class EmoticonUtilsImpl {
 public:
  EmoticonUtilsImpl() = delete;

  static void prepareDocument(QTextDocument* document, QWidget* widget);
  static void substituteAll(const QTextCursor& cursor);
  static void substituteTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);
  static void insertTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);
  static QString extractRecoveredEmoticonsPlainText(const QTextCursor& cursor);
  static bool isEmoticonFormat(const QTextCharFormat& format);
  static QString extractEmoticonText(const QTextCharFormat& format);
  static QTextCharFormat textFormatOf(QTextCharFormat format);
  static const Emoticon* emoticonOfCluster(QStringView cluster);
  static void substituteSymbolicEmoticons(const QTextCursor& cursor);
  static void recoverSymbolicEmoticons(const QTextCursor& cursor);
  static QString extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& cursor);
  static QList<EmoticonSearchResult> findUnicodeEmoticons(const QTextCursor& cursor);
  static QList<EmoticonSearchResult> findSymbolicEmoticons(const QTextCursor& cursor);
  static QList<EmoticonSearchResult> findReplacedEmoticons(const QTextCursor& cursor);
  static QList<EmoticonSearchResult> findEmojiPictures(const QTextCursor& cursor,
                                                       const QList<EmoticonSearchResult>& textFinds);

  // An empty text becomes the emoticon's first sign, if it has one.
  static void setEmoticonFormat(QTextCharFormat* format, const Emoticon* emoticon, QString text);
  // Null when the format names no emoticon.
  static const Emoticon* extractEmoticon(const QTextFormat& format);
  // The selection lies in one paragraph and one format range of it that is not a link.
  static bool isConsistentPlainText(const QTextCursor& cursor);
  // Every sign of the set as alternatives in sign order: at a position the first that matches wins.
  static const QRegularExpression& symbolicEmoticonsRegExp();
  static QList<EmoticonSearchResult> findUnicodeEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);
  static EmoticonSearchResult makeSearchResultFromText(const QTextCursor& cursor, bool bySign);
  static EmoticonSearchResult makeSearchResultFromObj(const QTextCursor& cursor);
  // The result for the object at the position, whose format is given.
  static EmoticonSearchResult searchResultOfObject(int position, const QTextCharFormat& format);
  // Replaces the cursor's selection, or inserts at the cursor.
  static void insertTextEmoticon(QTextCursor cursor, const Emoticon* emoticon, const QString& text);

 private:
  enum class RecoveredText { Unicode, Symbolic };
  static QString extractRecoveredPlainText(const QTextCursor& cursor, RecoveredText recovered);
  // The format of the character at the position.
  static QTextCharFormat charFormatAt(QTextDocument* document, int position);

  static QRegularExpression m_symbolicEmoticonsRegExp;
  static int m_minSymbolicEmoticonLength;
};

}  // namespace emoticons_impl
