/*
 * Implements trimming, list transforms, cleaning of text for display, hashing, class name
 * extraction and edit distances, with no state kept between calls. The trimming overloads meet in
 * one template that takes the drop test, and both class name methods share one splitter, so a
 * change there reaches all of them. The plain distance keeps three rows and yields a number; the
 * substring search keeps its whole table so that it can walk back from the best end to the start
 * of the match.
 */
#include "core/prime/StringUtil.h"

#include <QDebug>
#include <QResource>

#include <vector>

namespace {

bool isLowerLetter(QChar c) {
  const char16_t u = c.unicode();
  // ASCII is settled by range, and the Unicode category is looked up only from 128 on.
  return (u >= u'a' && u <= u'z') || (u >= 128 && c.category() == QChar::Letter_Lowercase);
}

bool isUpperLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= 128 && c.category() == QChar::Letter_Uppercase);
}

// Moves both ends inward while drop accepts the outer unit. With "x" dropped on both sides,
// "xxabx" gives start 2 and end 4, hence "ab". The second loop stops at start, so a text dropped
// entirely ends with equal indexes and gives a null QString.
template <typename Predicate>
QString trimmedBy(const QString& text, bool left, bool right, Predicate drop) {
  qsizetype start = 0;
  qsizetype end = text.size();
  if (left) {
    while (start < end && drop(text.at(start)))
      ++start;
  }
  if (right) {
    while (end > start && drop(text.at(end - 1)))
      --end;
  }
  if (start == end)
    return QString();
  return text.mid(start, end - start);
}

// An empty list tells both callers that the name could not be used; otherwise there are at least
// two pieces, which their indexing relies on.
QStringList splitClassPieces(const QString& fullMethodName) {
  if (fullMethodName.isEmpty()) {
    qCritical() << "fullMethodName is empty";
    return {};
  }
  const QStringList pieces = fullMethodName.split(QLatin1String("::"), Qt::SkipEmptyParts);
  if (pieces.size() < 2) {
    qCritical() << "Wrong fullMethodName:" << fullMethodName;
    return {};
  }
  return pieces;
}

}  // namespace

bool StringUtil::containsAnyOfChars(const QString& text, const QString& chars) {
  for (QChar c : chars) {
    if (text.contains(c))
      return true;
  }
  return false;
}

bool StringUtil::contains(const QString& text, QChar unit) {
  return text.contains(unit);
}

QString StringUtil::trimmed(const QString& text, const QString& chars) {
  if (chars.isEmpty())
    return text;
  return trimmedBy(text, true, true, [&](QChar c) { return chars.contains(c); });
}

QString StringUtil::trimmedLeft(const QString& text, const QString& chars) {
  if (chars.isEmpty())
    return text;
  return trimmedBy(text, true, false, [&](QChar c) { return chars.contains(c); });
}

QString StringUtil::trimmedRight(const QString& text, const QString& chars) {
  if (chars.isEmpty())
    return text;
  return trimmedBy(text, false, true, [&](QChar c) { return chars.contains(c); });
}

QString StringUtil::trimmedLeft(const QString& text) {
  return trimmedBy(text, true, false, [](QChar c) { return c.isSpace(); });
}

QString StringUtil::trimmedRight(const QString& text) {
  return trimmedBy(text, false, true, [](QChar c) { return c.isSpace(); });
}

QStringList StringUtil::trimmedAll(const QStringList& list) {
  QStringList result;
  result.reserve(list.size());
  for (const QString& item : list)
    result.append(item.trimmed());
  return result;
}

QStringList StringUtil::trimmedLeftAll(const QStringList& list) {
  QStringList result;
  result.reserve(list.size());
  for (const QString& item : list)
    result.append(trimmedLeft(item));
  return result;
}

QStringList StringUtil::trimmedRightAll(const QStringList& list) {
  QStringList result;
  result.reserve(list.size());
  for (const QString& item : list)
    result.append(trimmedRight(item));
  return result;
}

QStringList StringUtil::toUpperAll(const QStringList& list) {
  QStringList result;
  result.reserve(list.size());
  for (const QString& item : list)
    result.append(item.toUpper());
  return result;
}

QStringList StringUtil::toLowerAll(const QStringList& list) {
  QStringList result;
  result.reserve(list.size());
  for (const QString& item : list)
    result.append(item.toLower());
  return result;
}

QStringList StringUtil::removeEmptyStrings(const QStringList& list) {
  QStringList result;
  result.reserve(list.size());
  for (const QString& item : list) {
    if (!item.isEmpty())
      result.append(item);
  }
  return result;
}

namespace {

bool isHiddenOrReordering(char32_t c) {
  // Tab and newline fall in this range too, so the result is a single line.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;                  // controls
  if (c == 0x00AD || c == 0x061C || c == 0x180E) return true;              // soft hyphen, Arabic mark, MVS
  if (c >= 0x200B && c <= 0x200F) return true;                             // zero widths, LRM, RLM
  if (c == 0x2028 || c == 0x2029) return true;                             // line and paragraph separators
  if (c >= 0x202A && c <= 0x202E) return true;                             // embeddings and overrides
  if (c >= 0x2060 && c <= 0x206F) return true;                             // joiners, isolates, deprecated
  if (c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB)) return true;            // BOM, annotations
  return false;
}

bool isPictograph(char32_t c) {
  // Skin tones are modifier symbols in Unicode, not Symbol_Other, and would fail the category
  // test.
  const bool skinTone = c >= 0x1F3FB && c <= 0x1F3FF;
  return skinTone || QChar::category(c) == QChar::Symbol_Other;
}

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentationSelector = 0xFE0F;

}  // namespace

QString StringUtil::displaySafe(const QString& text) {
  // Works on code points, because most emoji take two UTF-16 units and could not be classified one
  // unit at a time.
  const QList<uint> codePoints = text.toUcs4();
  QList<uint> kept;
  kept.reserve(codePoints.size());
  for (qsizetype i = 0; i < codePoints.size(); ++i) {
    const char32_t c = codePoints[i];
    if (!isHiddenOrReordering(c)) {
      kept.append(c);
      continue;
    }
    // The joiner is the one hidden character that may survive, and only with a kept character
    // before it and another character after it.
    if (c != kZeroWidthJoiner || kept.isEmpty() || i + 1 >= codePoints.size()) continue;
    qsizetype before = kept.size() - 1;
    // A presentation selector may stand between the pictograph and the joiner. In U+2764 U+FE0F
    // U+200D U+1F525 the step back finds U+2764, so the joiner stays.
    if (char32_t(kept[before]) == kEmojiPresentationSelector && before > 0) --before;
    if (isPictograph(kept[before]) && isPictograph(codePoints[i + 1])) kept.append(c);
  }
  // Characters are only ever dropped, so an equal count means that nothing changed.
  if (kept.size() == codePoints.size()) return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

QString StringUtil::reversed(const QString& text) {
  // The buffer starts unfilled; the loop below writes every position.
  QString result(text.size(), Qt::Uninitialized);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i)
    result[i] = text.at(n - 1 - i);
  return result;
}

int StringUtil::hashCode(const QString& text) {
  // Unsigned, because overflow of a signed int would be undefined. "ab" gives 31 * 97 + 98 = 3105.
  quint32 h = 0;
  for (QChar c : text)
    h = 31u * h + c.unicode();
  return static_cast<int>(h);
}

qint64 StringUtil::int64HashCode(const QString& text) {
  quint64 h = 0;
  for (QChar c : text)
    h = 31u * h + c.unicode();
  return static_cast<qint64>(h);
}

QStringList StringUtil::splitTextToLines(const QString& text) {
  QString normalized = text;
  // The pair goes first: replacing each '\r' alone would turn "a\r\nb" into three lines instead of
  // two.
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalized.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QString StringUtil::joinLinesToText(const QStringList& lines) {
  return lines.join(QLatin1Char('\n'));
}

QStringList StringUtil::splitTextToTrimmedNonBlankLines(const QString& text) {
  QString normalized = text;
  // "\r\n" becomes two breaks here, which does no harm because the blank line between them is
  // dropped below.
  normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList result;
  for (const QString& line : normalized.split(QLatin1Char('\n'))) {
    const QString trimmedLine = line.trimmed();
    if (!trimmedLine.isEmpty())
      result.append(trimmedLine);
  }
  return result;
}

bool StringUtil::equalsCaseInsensitive(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString StringUtil::fromHtmlEscaped(const QString& text) {
  // Only these five named entities are decoded; numeric ones such as "&#39;" stay as written.
  QString result = text;
  result.replace(QLatin1String("&lt;"), QLatin1String("<"));
  result.replace(QLatin1String("&gt;"), QLatin1String(">"));
  result.replace(QLatin1String("&quot;"), QLatin1String("\""));
  result.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
  // Last, so that "&amp;lt;" becomes "&lt;" and not "<".
  result.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return result;
}

bool StringUtil::loadFromResource(const QString& resourcePathName, QString* text) {
  const QResource resource(resourcePathName);
  if (!resource.isValid()) {
    qCritical() << "Cannot load QString by resourcePathName=" << resourcePathName;
    return false;
  }
  // uncompressedData() covers every compression rcc may choose (zlib, and zstd by default).
  *text = QString::fromUtf8(resource.uncompressedData());
  return true;
}

QStringList StringUtil::splitCamelCase(const QString& identifier) {
  QStringList words;
  QString word;
  for (QChar c : identifier) {
    // Splits only where an upper-case letter directly follows a lower-case one: "parseXMLFile"
    // gives "parse" and "XMLFile", and "utf8Text" stays whole because of the digit.
    if (!word.isEmpty() && isLowerLetter(word.back()) && isUpperLetter(c)) {
      words.append(word);
      word.clear();
    }
    word += c;
  }
  if (!word.isEmpty())
    words.append(word);
  return words;
}

QString StringUtil::shortClassNameFromFullMethodName(const QString& fullMethodName) {
  const QStringList pieces = splitClassPieces(fullMethodName);
  if (pieces.isEmpty())
    return QString();
  // The last piece is the method, so the one before it is the class: "ns::Box::open()" gives
  // "Box".
  return pieces.at(pieces.size() - 2);
}

QString StringUtil::fullClassNameFromFullMethodName(const QString& fullMethodName) {
  QStringList pieces = splitClassPieces(fullMethodName);
  if (pieces.isEmpty())
    return QString();
  // Dropping the method keeps the enclosing scopes: "ns::Box::open()" gives "ns::Box".
  pieces.removeLast();
  return pieces.join(QLatin1String("::"));
}

int StringUtil::damerauLevenshteinDistance(const QString& a, const QString& b) {
  const qsizetype lengthA = a.size();
  const qsizetype lengthB = b.size();
  // Against an empty text, each unit of the other one costs one edit.
  if (lengthA == 0)
    return int(lengthB);
  if (lengthB == 0)
    return int(lengthA);

  // Three rows (two back, previous, current) over a. 32-bit cells, so that texts of 65536 units
  // and more cannot wrap the distance.
  const qsizetype width = lengthA + 1;
  std::vector<quint32> cells(3 * width);
  quint32* twoBack = cells.data();
  quint32* previous = twoBack + width;
  quint32* current = previous + width;
  // Row 0 compares prefixes of a with an empty b, so j units cost j deletions.
  for (qsizetype j = 0; j <= lengthA; ++j)
    previous[j] = quint32(j);

  for (qsizetype i = 1; i <= lengthB; ++i) {
    current[0] = quint32(i);
    const QChar unitB = b.at(i - 1);
    for (qsizetype j = 1; j <= lengthA; ++j) {
      const QChar unitA = a.at(j - 1);
      const quint32 cost = unitA == unitB ? 0 : 1;
      // The candidates are leaving out a unit of b, leaving out a unit of a, and pairing the two
      // units, which is free when they are equal.
      quint32 d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // Two swapped neighbours count as one edit: for "ab" and "ba" the cell two rows and two
      // columns back holds 0, so the distance is 1 and not 2. The index tests also keep twoBack
      // from being read before it holds a real row.
      if (i >= 2 && j >= 2 && unitA == b.at(i - 2) && a.at(j - 2) == unitB)
        d = std::min(d, twoBack[j - 2] + cost);
      current[j] = d;
    }
    // The rows rotate by pointer, and the oldest buffer is overwritten next. After the loop the
    // finished row is therefore in previous, not in current.
    quint32* recycled = twoBack;
    twoBack = previous;
    previous = current;
    current = recycled;
  }
  return int(previous[lengthA]);
}

namespace core_prime_impl {

// One cell of the substring-match table: the distance and the step it came from.
struct TableCell {
  enum Operation : quint16 { FromLeft = 0, FromAbove = 1, Diagonal = 2, Transposition = 3, None = 4 };
  // A placeholder: the border loops and the main loop set the distance of every cell before it is
  // read. Border cells keep None as their operation.
  quint32 distance = 32768;
  quint16 operation = None;
};

}  // namespace core_prime_impl

int StringUtil::damerauLevenshteinDistanceSubstringMatch(const QString& text, const QString& pattern,
                                                         QString* matched, int* position,
                                                         int maxDistance) {
  using core_prime_impl::TableCell;
  // Cleared before any return, so that an early exit cannot leave a caller's old values in place.
  if (matched)
    *matched = QString();
  if (position)
    *position = -1;
  const qsizetype textLength = text.size();
  const qsizetype patternLength = pattern.size();
  if (textLength == 0)
    return int(patternLength);
  if (patternLength == 0)
    return int(textLength);
  // With a negative maxDistance no result is within the limit, and only the distance is reported.
  const qsizetype limit = std::min<qsizetype>(maxDistance, patternLength);

  const qsizetype width = textLength + 1;
  // Rows stand for pattern prefixes and columns for text prefixes. All rows are kept for the walk
  // back, so memory grows with the product of both lengths.
  std::vector<TableCell> table((patternLength + 1) * width);
  auto cell = [&](qsizetype i, qsizetype j) -> TableCell& { return table[i * width + j]; };
  for (qsizetype j = 0; j <= textLength; ++j)
    cell(0, j).distance = 0;  // a match may begin anywhere in the text
  for (qsizetype i = 1; i <= patternLength; ++i)
    cell(i, 0).distance = quint32(i);

  for (qsizetype i = 1; i <= patternLength; ++i) {
    const QChar patternUnit = pattern.at(i - 1);
    for (qsizetype j = 1; j <= textLength; ++j) {
      const QChar textUnit = text.at(j - 1);
      const quint32 cost = textUnit == patternUnit ? 0 : 1;
      const quint32 fromLeft = cell(i, j - 1).distance + 1;
      const quint32 fromAbove = cell(i - 1, j).distance + 1;
      quint32 distance = fromLeft;
      quint16 operation = TableCell::FromLeft;
      // On a tie FromLeft stays, and the later candidates replace it only when strictly smaller.
      // This order decides which of several equally good paths the walk back follows.
      if (cell(i - 1, j).distance < cell(i, j - 1).distance) {
        distance = fromAbove;
        operation = TableCell::FromAbove;
      }
      const quint32 diagonal = cell(i - 1, j - 1).distance + cost;
      if (diagonal < distance) {
        distance = diagonal;
        operation = TableCell::Diagonal;
      }
      if (i >= 2 && j >= 2 && textUnit == pattern.at(i - 2) && text.at(j - 2) == patternUnit) {
        const quint32 transposition = cell(i - 2, j - 2).distance + cost;
        if (transposition < distance) {
          distance = transposition;
          operation = TableCell::Transposition;
        }
      }
      cell(i, j) = TableCell{distance, operation};
    }
  }

  // The last row holds the distance of the whole pattern to a match ending at each column. The
  // strict comparison keeps the leftmost of equally good ends.
  qsizetype bestColumn = 1;
  for (qsizetype j = 2; j <= textLength; ++j) {
    if (cell(patternLength, j).distance < cell(patternLength, bestColumn).distance)
      bestColumn = j;
  }
  const int result = int(cell(patternLength, bestColumn).distance);
  // The true distance is returned even beyond the limit, so a caller has to compare it with
  // maxDistance or look at position.
  if (result > limit)
    return result;

  qsizetype i = patternLength;
  // k is a zero-based text index and its table column is k + 1. For pattern "ab" in "xaby" the
  // best column is 3, so k starts at 2; one diagonal step leads to row 1 with k = 1, which gives
  // position 1 and "ab".
  qsizetype k = bestColumn - 1;
  while (i >= 2) {
    switch (cell(i, k + 1).operation) {
      case TableCell::FromLeft:
        k -= 1;
        break;
      case TableCell::FromAbove:
        i -= 1;
        break;
      case TableCell::Diagonal:
        i -= 1;
        k -= 1;
        break;
      case TableCell::Transposition:
        i -= 2;
        k -= 2;
        break;
      default:
        qCritical() << "Something went wrong";
        return result;
    }
  }
  // The trace may leave the first pattern unit before the first text unit (a deleted leading
  // pattern unit); the match then starts at the beginning of the text.
  const qsizetype start = std::max<qsizetype>(k, 0);
  // Columns count the units consumed, so the last matched index is one lower.
  const qsizetype bestEnd = bestColumn - 1;
  if (matched)
    *matched = text.mid(start, bestEnd - start + 1);
  if (position)
    *position = int(start);
  return result;
}
