#pragma once
// Text in which every emoticon object stands as one U+FFFC, with the objects' formats beside it:
// the undo stack's mirror of the document and what its commands remove or insert.
#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

namespace text_message_editor_gui_impl {

class StringWithEmoticons {
 public:
  struct EmoticonFmt {
    qint64 pos = 0;
    QTextCharFormat format;
  };

  StringWithEmoticons() = default;
  // No emoticon objects.
  StringWithEmoticons(const QString& text);

  static StringWithEmoticons fromEmoticon(const QTextCharFormat& format);
  // Paragraph breaks as U+2029.
  static StringWithEmoticons fromSelection(const QTextCursor& cursor);
  // Replaces the cursor's selection; the U+FFFC of each entry becomes its object again.
  static void insertStringInDocument(const QTextCursor& cursor, const StringWithEmoticons& string);

  const QString& plainText() const { return m_plainText; }
  const QList<EmoticonFmt>& emoticonFmts() const { return m_emoticonFmts; }
  qint64 length() const { return m_plainText.size(); }
  bool isEmpty() const { return m_plainText.isEmpty(); }

  void clear();
  StringWithEmoticons mid(qint64 position, qint64 length) const;
  qint64 fmtLowerBound(qint64 position) const;
  void insert(qint64 position, const StringWithEmoticons& other);
  void append(const StringWithEmoticons& other) { insert(m_plainText.size(), other); }
  void prepend(const StringWithEmoticons& other) { insert(0, other); }
  void remove(qint64 position, qint64 length);
  void replace(qint64 position, qint64 length, const StringWithEmoticons& other);

  struct Replacement;
  // Each stretch, ascending and apart and placed in the string as it is, becomes its text (a
  // stretch of no length takes the text in), in one pass: replace() one stretch after the other
  // moves every entry and character behind it each time, and a paste of thousands of emoticons
  // took seconds to undo.
  void replaceAll(const QList<Replacement>& replacements);

  bool operator==(const StringWithEmoticons& other) const;
  bool operator!=(const StringWithEmoticons& other) const { return !(*this == other); }

 private:
  QString m_plainText;
  QList<EmoticonFmt> m_emoticonFmts;
};

struct StringWithEmoticons::Replacement {
  qint64 position = 0;
  qint64 length = 0;
  StringWithEmoticons text;
};

}  // namespace text_message_editor_gui_impl
