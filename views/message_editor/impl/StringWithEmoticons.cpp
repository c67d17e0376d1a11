/*
 * Keeps a plain string and a list of emoticon formats in step while either is cut, joined or
 * replaced. Each entry's pos is the index of its U+FFFC in the string, and the entries stay in
 * ascending order, on which the binary search in fmtLowerBound relies. The editing methods
 * therefore find the affected entries first, drop or shift them, and change the text to match.
 * fromSelection and insertStringInDocument carry such a string out of a document and back into
 * one.
 */
#include "views/message_editor/impl/StringWithEmoticons.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace text_message_editor_gui_impl {

StringWithEmoticons::StringWithEmoticons(const QString& text) : m_plainText(text) {}

StringWithEmoticons StringWithEmoticons::fromEmoticon(const QTextCharFormat& format) {
  StringWithEmoticons result{QString(QChar(QChar::ObjectReplacementCharacter))};
  result.m_emoticonFmts.append(EmoticonFmt{0, format});
  return result;
}

StringWithEmoticons StringWithEmoticons::fromSelection(const QTextCursor& cursor) {
  StringWithEmoticons result(cursor.selectedText());
  const int start = cursor.selectionStart();
  // A cursor of its own reads the formats, so the caller's selection stays as it is.
  QTextCursor reader(cursor.document());
  for (qint64 i = result.m_plainText.indexOf(QChar::ObjectReplacementCharacter); i >= 0;
       i = result.m_plainText.indexOf(QChar::ObjectReplacementCharacter, i + 1)) {
    // The format of a character is the one the cursor reports just behind it.
    reader.setPosition(start + int(i) + 1);
    // Searching from left to right yields the entries in ascending order. With the selection
    // starting at 10 and an object at index 3, the reader stands at 14 and the entry gets pos 3.
    result.m_emoticonFmts.append(EmoticonFmt{i, reader.charFormat()});
  }
  return result;
}

void StringWithEmoticons::insertStringInDocument(const QTextCursor& cursor, const StringWithEmoticons& string) {
  QTextCursor editing(cursor);
  // Read before insertText, which removes the selection and pushes cursors at that place behind
  // the new text.
  const int start = cursor.selectionStart();
  editing.insertText(string.m_plainText);
  // insertText puts in the U+FFFC characters without their objects' formats, so each one is
  // selected by itself and given its stored format.
  for (const EmoticonFmt& fmt : string.m_emoticonFmts) {
    QTextCursor object(cursor.document());
    object.setPosition(start + int(fmt.pos));
    object.setPosition(start + int(fmt.pos) + 1, QTextCursor::KeepAnchor);
    object.setCharFormat(fmt.format);
  }
}

void StringWithEmoticons::clear() {
  m_plainText.clear();
  m_emoticonFmts.clear();
}

StringWithEmoticons StringWithEmoticons::mid(qint64 position, qint64 length) const {
  StringWithEmoticons result(m_plainText.mid(position, length));
  // Taken from the text actually cut out, so a length reaching past the end, or -1 for the rest,
  // still gives the right bound for the entries.
  const qint64 end = position + result.m_plainText.size();
  for (qint64 i = fmtLowerBound(position); i < m_emoticonFmts.size() && m_emoticonFmts[i].pos < end; ++i) {
    // Positions count from the start of the piece: an entry at 5 becomes 2 when the piece begins
    // at 3.
    result.m_emoticonFmts.append(EmoticonFmt{m_emoticonFmts[i].pos - position, m_emoticonFmts[i].format});
  }
  return result;
}

// Index of the first entry at or behind the position, or the number of entries if there is none.
// With entries at 2, 5 and 9, position 5 gives 1 and position 10 gives 3.
qint64 StringWithEmoticons::fmtLowerBound(qint64 position) const {
  const auto it = std::lower_bound(m_emoticonFmts.cbegin(), m_emoticonFmts.cend(), position,
                                   [](const EmoticonFmt& fmt, qint64 value) { return fmt.pos < value; });
  return it - m_emoticonFmts.cbegin();
}

void StringWithEmoticons::insert(qint64 position, const StringWithEmoticons& other) {
  if (other.m_plainText.isEmpty()) return;
  const qint64 shift = other.m_plainText.size();
  const qint64 first = fmtLowerBound(position);
  // An entry exactly at the position moves too, since the new text goes in front of it: two
  // characters inserted at 4 move an entry from 4 to 6.
  for (qint64 i = first; i < m_emoticonFmts.size(); ++i) m_emoticonFmts[i].pos += shift;
  QList<EmoticonFmt> inserted;
  inserted.reserve(other.m_emoticonFmts.size());
  for (const EmoticonFmt& fmt : other.m_emoticonFmts) inserted.append(EmoticonFmt{fmt.pos + position, fmt.format});
  // Opens the whole gap with default entries and fills it by the copy below, so the entries behind
  // it move once and not once per inserted emoticon.
  m_emoticonFmts.insert(first, inserted.size(), EmoticonFmt());
  std::copy(inserted.cbegin(), inserted.cend(), m_emoticonFmts.begin() + first);
  m_plainText.insert(position, other.m_plainText);
}

void StringWithEmoticons::remove(qint64 position, qint64 length) {
  if (length == 0) return;
  const qint64 first = fmtLowerBound(position);
  // Entries from first up to but not including last lie in the removed range. Removing 3
  // characters at 2 from entries 1, 3 and 7 drops the one at 3 and leaves 1 and 4.
  const qint64 last = fmtLowerBound(position + length);
  m_emoticonFmts.remove(first, last - first);
  for (qint64 i = first; i < m_emoticonFmts.size(); ++i) m_emoticonFmts[i].pos -= length;
  m_plainText.remove(position, length);
}

void StringWithEmoticons::replace(qint64 position, qint64 length, const StringWithEmoticons& other) {
  // A stretch of no length changes nothing here, even if the other string has text; insert takes
  // text in without removing any.
  if (length == 0) return;
  if (other.m_plainText.isEmpty()) {
    remove(position, length);
    return;
  }
  const qint64 first = fmtLowerBound(position);
  const qint64 last = fmtLowerBound(position + length);
  m_emoticonFmts.remove(first, last - first);
  // Negative when the new text is shorter: 2 characters in place of 5 give -3, and an entry at 9
  // moves to 6.
  const qint64 shift = other.m_plainText.size() - length;
  for (qint64 i = first; i < m_emoticonFmts.size(); ++i) m_emoticonFmts[i].pos += shift;
  QList<EmoticonFmt> inserted;
  for (const EmoticonFmt& fmt : other.m_emoticonFmts) inserted.append(EmoticonFmt{fmt.pos + position, fmt.format});
  m_emoticonFmts.insert(first, inserted.size(), EmoticonFmt());
  std::copy(inserted.cbegin(), inserted.cend(), m_emoticonFmts.begin() + first);
  m_plainText.replace(position, length, other.m_plainText);
}

void StringWithEmoticons::replaceAll(const QList<Replacement>& replacements) {
  if (replacements.isEmpty()) return;
  QString text;
  QList<EmoticonFmt> fmts;
  text.reserve(m_plainText.size());
  fmts.reserve(m_emoticonFmts.size());
  qint64 copied = 0;
  qint64 nextFmt = 0;
  // The string from `copied` up to `end` as it is, its entries moved to where it lands.
  const auto copyUpTo = [&](qint64 end) {
    // How far the output is ahead of the source. After 3 characters at position 2 became 1, the
    // output has 3 characters and the source is read up to 5, so an entry at 6 lands at 4.
    const qint64 shift = text.size() - copied;
    for (; nextFmt < m_emoticonFmts.size() && m_emoticonFmts.at(nextFmt).pos < end; ++nextFmt) {
      fmts.append(EmoticonFmt{m_emoticonFmts.at(nextFmt).pos + shift, m_emoticonFmts.at(nextFmt).format});
    }
    text.append(QStringView(m_plainText).mid(copied, end - copied));
    copied = end;
  };
  for (const Replacement& replacement : replacements) {
    copyUpTo(replacement.position);
    // Entries inside the replaced stretch are passed over without being copied, which drops them.
    // nextFmt only moves forward, hence the need for ascending stretches.
    const qint64 end = replacement.position + replacement.length;
    while (nextFmt < m_emoticonFmts.size() && m_emoticonFmts.at(nextFmt).pos < end) ++nextFmt;
    // Must come before the text is appended, as text.size() is still the place where the
    // replacement begins.
    for (const EmoticonFmt& fmt : replacement.text.m_emoticonFmts) {
      fmts.append(EmoticonFmt{fmt.pos + text.size(), fmt.format});
    }
    text.append(replacement.text.m_plainText);
    copied = end;
  }
  // Copies what lies behind the last stretch; without it the tail would be lost.
  copyUpTo(m_plainText.size());
  m_plainText = std::move(text);
  m_emoticonFmts = std::move(fmts);
}

bool StringWithEmoticons::operator==(const StringWithEmoticons& other) const {
  if (m_plainText != other.m_plainText || m_emoticonFmts.size() != other.m_emoticonFmts.size()) return false;
  // Equal texts aren't enough, since different emoticons all stand as the same U+FFFC; their
  // formats tell them apart.
  for (qint64 i = 0; i < m_emoticonFmts.size(); ++i) {
    if (m_emoticonFmts[i].pos != other.m_emoticonFmts[i].pos ||
        m_emoticonFmts[i].format != other.m_emoticonFmts[i].format) {
      return false;
    }
  }
  return true;
}

}  // namespace text_message_editor_gui_impl
