#pragma once
// Emoticons inside rich text: one object replacement character (U+FFFC) whose character format
// names the emoticon and the text it stands for, sized and drawn by the document layout as the
// emoticon's picture. Finding emoticons in text (emoji, text signs, objects), replacing text by
// objects and back, and plain text with the objects turned into text. GUI thread.
//
// The emoticon is kept in the format as a pointer: it means something only inside this process
// and is never stored or sent.
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextCharFormat>

class Emoticon;
class QTextCursor;
class QTextDocument;
class QWidget;

struct EmoticonSearchResult {
  // Null when a search by text found no emoticon.
  const Emoticon* emoticon = nullptr;
  // Of the first character found (of the U+FFFC for an object).
  int position = 0;
  // The characters found, or the text an object stands for.
  QString text;
  // The object format to use, or the object's own.
  QTextCharFormat format;
};

class EmoticonUtils {
 public:
  EmoticonUtils() = delete;

  static constexpr int EmoticonObjectType = QTextFormat::UserObject + 1;
  static constexpr int EmoticonProperty = QTextFormat::UserProperty + 1;
  static constexpr int EmoticonTextProperty = QTextFormat::UserProperty + 2;

  // The widget (or none) becomes the layout's paint device; the layout learns to draw objects.
  static void prepareDocument(QTextDocument* document, QWidget* widget);

  // The document overloads work on the whole document, the cursor overloads on its selection.
  static void substituteAll(QTextDocument* document);
  static void substituteAll(const QTextCursor& cursor);
  // Every occurrence of the emoticon's unicode text.
  static void substituteTextEmoticon(QTextDocument* document, const Emoticon* emoticon);
  static void substituteTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);
  // Replaces the selection, or inserts at the cursor; the object stands for the first sign.
  static void insertTextEmoticon(const QTextCursor& cursor, const Emoticon* emoticon);
  // Each object becomes its emoticon's unicode text, each emoji picture (EmojiPictures) the
  // characters it shows.
  static QString extractRecoveredEmoticonsPlainText(const QTextCursor& cursor);
  static bool isEmoticonFormat(const QTextCharFormat& format);
  static QString extractEmoticonText(const QTextCharFormat& format);
  // The format without the marks of an emoticon object or an emoji picture: the look of the text
  // the object stands in. A format of text is given back as it is.
  static QTextCharFormat textFormatOf(const QTextCharFormat& format);
  // The set's emoticon that a grapheme cluster is: the whole cluster, or all of it but an emoji
  // presentation selector behind it (which then stays text behind the emoticon). Null when the
  // set's emoji is only a part of it (a thumb with a skin tone, the first person of a family),
  // which would fall apart into the set's emoticon and the pieces behind it.
  static const Emoticon* emoticonOfCluster(QStringView cluster);
  static void substituteSymbolicEmoticons(QTextDocument* document);
  static void substituteSymbolicEmoticons(const QTextCursor& cursor);
  // Each object becomes the text it stands for.
  static void recoverSymbolicEmoticons(const QTextCursor& cursor);
  // Each object becomes the text it stands for, each emoji picture the characters it shows.
  static QString extractRecoveredSymbolicEmoticonsPlainText(const QTextCursor& cursor);
  // In document order.
  static QList<EmoticonSearchResult> findUnicodeEmoticons(const QTextCursor& cursor);
  static QList<EmoticonSearchResult> findSymbolicEmoticons(const QTextCursor& cursor);
  static QList<EmoticonSearchResult> findReplacedEmoticons(const QTextCursor& cursor);
  // The colour emoji of the selection outside the given finds of its text (in document order) and
  // outside objects, as results without an emoticon whose format is that of an emoji picture
  // (EmojiPictures) showing the characters found: the emoji that the set lacks, which laid out
  // as glyphs would cost the decoding of a bitmap each at every layout.
  static QList<EmoticonSearchResult> findEmojiPictures(const QTextCursor& cursor,
                                                       const QList<EmoticonSearchResult>& textFinds);
};
