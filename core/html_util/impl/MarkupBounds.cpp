#include "core/html_util/MarkupBounds.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The end of the first count units of text, moved back so that no surrogate pair is split.
qsizetype safeEnd(const QString& text, qsizetype begin, qsizetype count) {
  qsizetype end = begin + count;
  if (end > begin && end < text.size() && text.at(end - 1).isHighSurrogate()) --end;
  return end;
}

bool isAsciiLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Elements without content in Qt's reader: they never enclose what follows them.
bool isVoidElement(const QString& name) {
  static const QSet<QString> names = {QStringLiteral("img"), QStringLiteral("br"), QStringLiteral("hr"),
                                      QStringLiteral("meta")};
  return names.contains(name);
}

// Elements that Qt lays out inline: a new paragraph ends a paragraph around them. Only tags Qt
// certainly treats so are listed; any other counts as a block, which can only overstate depth.
bool isInlineElement(const QString& name) {
  static const QSet<QString> names = {
      QStringLiteral("a"),    QStringLiteral("b"),      QStringLiteral("big"),  QStringLiteral("cite"),
      QStringLiteral("code"), QStringLiteral("dfn"),    QStringLiteral("em"),   QStringLiteral("font"),
      QStringLiteral("i"),    QStringLiteral("kbd"),    QStringLiteral("nobr"), QStringLiteral("q"),
      QStringLiteral("s"),    QStringLiteral("samp"),   QStringLiteral("small"), QStringLiteral("span"),
      QStringLiteral("strike"), QStringLiteral("strong"), QStringLiteral("sub"), QStringLiteral("sup"),
      QStringLiteral("tt"),   QStringLiteral("u"),      QStringLiteral("var")};
  return names.contains(name);
}

bool startsLine(const QString& name) {
  static const QSet<QString> names = {
      QStringLiteral("p"),  QStringLiteral("div"), QStringLiteral("li"), QStringLiteral("dt"),
      QStringLiteral("dd"), QStringLiteral("h1"),  QStringLiteral("h2"), QStringLiteral("h3"),
      QStringLiteral("h4"), QStringLiteral("h5"),  QStringLiteral("h6"), QStringLiteral("pre"),
      QStringLiteral("blockquote"), QStringLiteral("tr"), QStringLiteral("br"), QStringLiteral("hr"),
      QStringLiteral("table"), QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("dl"),
      QStringLiteral("td"), QStringLiteral("th")};
  return names.contains(name);
}

bool equalsIgnoringAsciiCase(QStringView word, QStringView lowercaseAscii) {
  if (word.size() != lowercaseAscii.size()) return false;
  for (qsizetype i = 0; i < word.size(); ++i) {
    const char16_t c = word.at(i).unicode();
    const char16_t lower = lowercaseAscii.at(i).unicode();
    if (c != lower && !(c >= u'A' && c <= u'Z' && c + (u'a' - u'A') == lower)) return false;
  }
  return true;
}

bool isAscii(QStringView word) {
  return std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether the word in lowercase, as Qt's reader compares names, is the given lowercase ASCII name.
bool lowercaseIs(QStringView word, QStringView lowercaseAscii) {
  if (equalsIgnoringAsciiCase(word, lowercaseAscii)) return true;
  // Outside ASCII a character may still lowercase to a letter of the name (the Kelvin sign to "k").
  return !isAscii(word) && word.toString().toLower() == lowercaseAscii;
}

// A tag's name in lowercase. The names messages mostly use come from a table of shared strings:
// every tag read made a string of its name otherwise.
QString lowercaseName(QStringView word) {
  static const QString common[] = {
      QStringLiteral("a"),     QStringLiteral("b"),     QStringLiteral("i"),      QStringLiteral("u"),
      QStringLiteral("p"),     QStringLiteral("s"),     QStringLiteral("br"),     QStringLiteral("em"),
      QStringLiteral("hr"),    QStringLiteral("li"),    QStringLiteral("ol"),     QStringLiteral("ul"),
      QStringLiteral("dl"),    QStringLiteral("dd"),    QStringLiteral("dt"),     QStringLiteral("td"),
      QStringLiteral("th"),    QStringLiteral("tr"),    QStringLiteral("h1"),     QStringLiteral("h2"),
      QStringLiteral("h3"),    QStringLiteral("h4"),    QStringLiteral("h5"),     QStringLiteral("h6"),
      QStringLiteral("div"),   QStringLiteral("img"),   QStringLiteral("pre"),    QStringLiteral("sub"),
      QStringLiteral("sup"),   QStringLiteral("code"),  QStringLiteral("font"),   QStringLiteral("span"),
      QStringLiteral("table"), QStringLiteral("tbody"), QStringLiteral("thead"),  QStringLiteral("tfoot"),
      QStringLiteral("strong"), QStringLiteral("caption"), QStringLiteral("blockquote")};
  for (const QString& name : common) {
    if (equalsIgnoringAsciiCase(word, name)) return name;
  }
  return word.toString().toLower();
}

bool isCell(const QString& name) { return name == QLatin1String("td") || name == QLatin1String("th"); }

// A name that Markdown takes for an HTML tag: an ASCII letter, then letters, digits and '-'. What
// else follows a '<' there is text, an autolink or an address ("<https://...>", "<ann@example.com>").
bool isMarkdownTagName(const QString& name) {
  if (name.isEmpty() || !isAsciiLetter(name.at(0))) return false;
  for (const QChar c : name) {
    if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-')) return false;
  }
  return true;
}

// One tag as Qt's HTML reader takes it apart.
struct Tag {
  enum Kind {
    // '<' that does not start a tag: Qt drops it with the blanks after it and reads on.
    NotATag,
    Comment,
    Open,
    Close,
  };
  Kind kind = NotATag;
  QString name;
  bool selfClosed = false;
  qsizetype end = 0;
  // A table cell's colspan and rowspan as Qt reads them: a number of at least 1, else 1.
  int columnSpan = 1;
  int rowSpan = 1;
};

// Reads tags the way Qt's QTextHtmlParser does (parseTag, parseWord, parseAttributes,
// parseCloseTag, parseExclamationTag), to find where each tag ends and what it names.
class TagReader {
 public:
  explicit TagReader(const QString& text) : m_text(text) {}

  Tag read(qsizetype lessThan) const {
    Tag tag;
    qsizetype pos = lessThan + 1;
    skipSpaces(&pos);
    if (at(pos) == QLatin1Char('!')) {
      tag.kind = Tag::Comment;
      ++pos;
      if (at(pos) == QLatin1Char('-') && at(pos + 1) == QLatin1Char('-')) {
        const qsizetype close = m_text.indexOf(QLatin1String("-->"), pos + 2);
        tag.end = close >= 0 ? close + 3 : m_text.size();
      } else {
        tag.end = endAfterGreaterThan(pos, nullptr);
      }
      return tag;
    }
    if (at(pos) == QLatin1Char('/')) {
      ++pos;
      tag.kind = Tag::Close;
      tag.name = lowercaseName(readWord(&pos).trimmed());
      tag.end = endAfterGreaterThan(pos, nullptr);
      return tag;
    }
    tag.name = lowercaseName(readWord(&pos));
    if (tag.name.isEmpty()) {
      tag.end = pos;
      return tag;
    }
    tag.kind = Tag::Open;
    readAttributes(&pos, &tag);
    tag.end = endAfterGreaterThan(pos, &tag.selfClosed);
    return tag;
  }

 private:
  QChar at(qsizetype pos) const { return pos < m_text.size() ? m_text.at(pos) : QChar(); }

  void skipSpaces(qsizetype* pos) const {
    while (*pos < m_text.size() && m_text.at(*pos).isSpace()) ++*pos;
  }

  // A quoted word runs to its closing quote; a plain word stops before '>', "/>", '<', '=' or a
  // blank.
  QStringView readWord(qsizetype* pos) const {
    const qsizetype start = *pos;
    const QChar quote = at(start);
    if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
      const qsizetype close = m_text.indexOf(quote, start + 1);
      *pos = close >= 0 ? close + 1 : m_text.size();
      return QStringView(m_text).mid(start + 1, (close >= 0 ? close : m_text.size()) - start - 1);
    }
    while (*pos < m_text.size()) {
      const QChar c = m_text.at(*pos);
      if (c == QLatin1Char('>') || (c == QLatin1Char('/') && at(*pos + 1) == QLatin1Char('>')) ||
          c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace())
        break;
      ++*pos;
    }
    return QStringView(m_text).mid(start, *pos - start);
  }

  void readAttributes(qsizetype* pos, Tag* tag) const {
    while (*pos < m_text.size()) {
      skipSpaces(pos);
      if (at(*pos) == QLatin1Char('>') || at(*pos) == QLatin1Char('/')) return;
      const QStringView key = readWord(pos);
      if (key.isEmpty()) return;
      skipSpaces(pos);
      if (at(*pos) != QLatin1Char('=')) continue;
      ++*pos;
      skipSpaces(pos);
      const QStringView value = readWord(pos);
      if (lowercaseIs(key, u"colspan")) tag->columnSpan = span(value);
      if (lowercaseIs(key, u"rowspan")) tag->rowSpan = span(value);
    }
  }

  // Spans beyond what the cell bound allows anyway are all the same.
  static int span(QStringView value) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok && number > 1 ? int(qMin<qint64>(number, 1 << 20)) : 1;
  }

  qsizetype endAfterGreaterThan(qsizetype pos, bool* slashSeen) const {
    while (pos < m_text.size() && m_text.at(pos) != QLatin1Char('>')) {
      if (slashSeen && m_text.at(pos) == QLatin1Char('/')) *slashSeen = true;
      ++pos;
    }
    return pos < m_text.size() ? pos + 1 : pos;
  }

  const QString& m_text;
};

// The open elements as Qt's reader will have them, with the ones whose tags are dropped. Dropped
// elements are always the innermost ones: whatever opens inside a dropped element is dropped too.
class OpenElements {
 public:
  struct Element {
    QString name;
    bool kept;
    bool isTable;
  };

  int size() const { return int(m_elements.size()); }
  bool insideDropped() const { return m_dropped > 0; }
  int tableDepth() const { return m_tables; }
  bool contains(const QString& name) const { return m_countByName.value(name) > 0; }
  const QString& top() const { return m_elements.constLast().name; }
  bool isEmpty() const { return m_elements.isEmpty(); }

  void push(const QString& name, bool kept) {
    const bool isTable = name == QLatin1String("table");
    m_elements.append({name, kept, isTable});
    ++m_countByName[name];
    if (!kept) ++m_dropped;
    if (kept && isTable) ++m_tables;
  }

  Element pop() {
    const Element element = m_elements.takeLast();
    --m_countByName[element.name];
    if (!element.kept) --m_dropped;
    if (element.kept && element.isTable) --m_tables;
    return element;
  }

  // Closes the innermost element of that name and everything inside it; whether it was kept. An
  // end tag without an open element is ignored, as Qt ignores it.
  bool close(const QString& name, bool* found) {
    *found = contains(name);
    if (!*found) return false;
    while (true) {
      const Element element = pop();
      if (element.name == name) return element.kept;
    }
  }

  void popUntilAnyOf(std::initializer_list<QLatin1String> names) {
    while (!isEmpty()) {
      for (const QLatin1String& name : names) {
        if (top() == name) return;
      }
      pop();
    }
  }

  // Whether applyImpliedEnds may change anything for an element of that name.
  static bool mayImplyEnds(const QString& name) {
    static const QSet<QString> names = {
        QStringLiteral("td"),    QStringLiteral("th"),      QStringLiteral("tr"), QStringLiteral("thead"),
        QStringLiteral("tbody"), QStringLiteral("tfoot"),   QStringLiteral("dd"), QStringLiteral("dt"),
        QStringLiteral("li"),    QStringLiteral("caption"), QStringLiteral("p")};
    return names.contains(name);
  }

  // The elements a new element ends or implies in Qt's reader (resolveParent): a cell ends the
  // open cell of its row, a row the open row of its table, a list item the item it is directly
  // in, a paragraph the paragraph around it (across inline elements only); a cell or a row
  // outside any table gets one.
  void applyImpliedEnds(const QString& name) {
    if (isCell(name)) {
      if (!contains(QStringLiteral("tr"))) {
        push(QStringLiteral("table"), true);
        push(QStringLiteral("tr"), true);
      }
      popUntilAnyOf({QLatin1String("tr")});
    } else if (name == QLatin1String("tr")) {
      if (!contains(QStringLiteral("table"))) push(QStringLiteral("table"), true);
      popUntilAnyOf({QLatin1String("table"), QLatin1String("thead"), QLatin1String("tbody"), QLatin1String("tfoot")});
    } else if (name == QLatin1String("thead") || name == QLatin1String("tbody") || name == QLatin1String("tfoot") ||
               name == QLatin1String("caption")) {
      popUntilAnyOf({QLatin1String("table")});
    } else if (name == QLatin1String("dd")) {
      popUntilAnyOf({QLatin1String("dt"), QLatin1String("dl")});
    } else if (name == QLatin1String("dt")) {
      popUntilAnyOf({QLatin1String("dl")});
    } else if (name == QLatin1String("li")) {
      if (!isEmpty() && top() == QLatin1String("li")) pop();
    } else if (name == QLatin1String("p")) {
      closeParagraphAroundInlines();
    }
  }

 private:
  // Qt's rule for a new paragraph: it ends an open paragraph when only inline elements lie
  // between them.
  void closeParagraphAroundInlines() {
    for (qsizetype i = m_elements.size() - 1; i >= 0; --i) {
      const QString& name = m_elements.at(i).name;
      if (name == QLatin1String("p")) {
        while (m_elements.size() > i) pop();
        return;
      }
      if (!isInlineElement(name)) return;
    }
  }

 private:
  QList<Element> m_elements;
  QHash<QString, int> m_countByName;
  int m_dropped = 0;
  int m_tables = 0;
};

class HtmlBounder {
 public:
  // HTML is a whole document; in Markdown only what Markdown takes for tags counts.
  enum class Source { Html, Markdown };

  // Only the first MaxTextLength units of the HTML are read: what the reader keeps is never
  // longer than what it read, and a tag running past that point is left out whole.
  explicit HtmlBounder(const QString& html, Source source = Source::Html)
      : m_html(html),
        m_limit(safeEnd(html, 0, qMin(html.size(), MarkupBounds::MaxTextLength))),
        m_reader(html),
        m_source(source) {}

  MarkupBounds::Result run() {
    read();
    // Most messages keep all their text and tags: the result is the text itself, not a copy.
    if (!m_diverged) m_result.text = m_sourceEnd == m_html.size() ? m_html : m_html.left(m_sourceEnd);
    return m_result;
  }

 private:
  void read() {
    qsizetype pos = 0;
    while (pos < m_limit) {
      const qsizetype lessThan = m_html.indexOf(QLatin1Char('<'), pos);
      const qsizetype textEnd = lessThan < 0 || lessThan > m_limit ? m_limit : lessThan;
      if (!appendText(pos, textEnd)) return;
      if (textEnd == m_limit) break;
      const Tag tag = m_reader.read(lessThan);
      if (m_source == Source::Markdown && !isMarkdownTag(tag)) {
        // Text: what follows the '<' is read on as the text it is.
        appendVerbatim(lessThan, lessThan + 1);
        pos = lessThan + 1;
        continue;
      }
      if (tag.end > m_limit) {
        cut(lessThan, lessThan);
        return;
      }
      if (!appendTag(tag, lessThan)) return;
      pos = tag.end;
    }
    m_result.cut = m_result.cut || m_limit < m_html.size();
  }

  // Appends text up to the bounds; false once the rest is cut.
  bool appendText(qsizetype begin, qsizetype end) {
    const int tables = m_open.tableDepth();
    const qint64 weight = tables > 0 ? qint64(1) << qMin(tables - 1, 20) : 0;
    const qint64 limit = qint64(MarkupBounds::MaxTableWork) * MarkupBounds::TableTextPerWork;
    for (qsizetype i = begin; i < end; ++i) {
      m_tableWork += weight;
      if ((MarkupBounds::isLineBreak(m_html.at(i)) && !countLine()) || m_tableWork > limit) {
        cut(begin, safeEnd(m_html, begin, i - begin));
        return false;
      }
    }
    appendVerbatim(begin, end);
    return true;
  }

  void cut(qsizetype begin, qsizetype end) {
    appendVerbatim(begin, end);
    m_result.cut = true;
  }

  // The result is the start of the source text until a piece of it is left out or something else
  // put in; only then is it copied.
  void diverge() {
    if (m_diverged) return;
    m_diverged = true;
    m_result.text.reserve(m_limit);
    m_result.text.append(QStringView(m_html).left(m_sourceEnd));
  }

  bool countLine() { return ++m_lines <= MarkupBounds::MaxLines; }

  static bool isMarkdownTag(const Tag& tag) {
    switch (tag.kind) {
      case Tag::NotATag:
        return false;
      case Tag::Comment:
        return true;
      case Tag::Open:
      case Tag::Close:
        return isMarkdownTagName(tag.name);
    }
    return false;
  }

  void appendVerbatim(qsizetype begin, qsizetype end) {
    if (!m_diverged && begin == m_sourceEnd) {
      m_sourceEnd = end;
      return;
    }
    diverge();
    m_result.text.append(QStringView(m_html).mid(begin, end - begin));
  }

  // A dropped tag leaves a blank where it separated text, nothing where it only formatted it.
  void appendDropped(const QString& name) {
    m_result.flattened = true;
    diverge();
    if (!isInlineElement(name)) m_result.text.append(QLatin1Char(' '));
  }

  // False once the rest is cut.
  bool appendTag(const Tag& tag, qsizetype lessThan) {
    switch (tag.kind) {
      case Tag::NotATag:
      case Tag::Comment:
        appendVerbatim(lessThan, tag.end);
        return true;
      case Tag::Close: {
        bool found = false;
        const bool kept = m_open.close(tag.name, &found);
        if (!found) return true;
        if (kept)
          appendVerbatim(lessThan, tag.end);
        else
          appendDropped(tag.name);
        return true;
      }
      case Tag::Open:
        return appendOpenTag(tag, lessThan);
    }
    return true;
  }

  bool appendOpenTag(const Tag& tag, qsizetype lessThan) {
    const bool encloses = !tag.selfClosed && !isVoidElement(tag.name);
    if (m_open.insideDropped()) {
      if (encloses) m_open.push(tag.name, false);
      appendDropped(tag.name);
      return true;
    }
    if (startsLine(tag.name) && !countLine()) {
      cut(lessThan, lessThan);
      return false;
    }
    if (tag.name == QLatin1String("img") && ++m_images > MarkupBounds::MaxImages) {
      cut(lessThan, lessThan);
      return false;
    }
    if (!encloses) {
      appendVerbatim(lessThan, tag.end);
      return true;
    }
    // The ends and tables the element implies happen only if Qt gets to see it, so they are tried
    // on a copy first (the kept elements are few). Most elements imply none: they need no copy.
    std::optional<OpenElements> implied;
    if (OpenElements::mayImplyEnds(tag.name)) {
      implied = m_open;
      implied->applyImpliedEnds(tag.name);
    }
    const OpenElements& afterwards = implied ? *implied : m_open;
    bool kept = afterwards.size() + 1 <= MarkupBounds::MaxNestingDepth;
    if (tag.name == QLatin1String("table") && afterwards.tableDepth() >= MarkupBounds::MaxTableDepth) kept = false;
    if (kept && isCell(tag.name)) {
      m_tableWork += (qint64(tag.columnSpan) * tag.rowSpan * MarkupBounds::TableTextPerWork)
                     << qBound(0, afterwards.tableDepth() - 1, 20);
      if (m_tableWork > qint64(MarkupBounds::MaxTableWork) * MarkupBounds::TableTextPerWork) {
        cut(lessThan, lessThan);
        return false;
      }
    }
    if (kept) {
      if (implied) m_open = std::move(*implied);
      m_open.push(tag.name, true);
      appendVerbatim(lessThan, tag.end);
    } else {
      m_open.push(tag.name, false);
      appendDropped(tag.name);
    }
    return true;
  }

  const QString& m_html;
  const qsizetype m_limit;
  TagReader m_reader;
  const Source m_source;
  OpenElements m_open;
  MarkupBounds::Result m_result;
  bool m_diverged = false;
  qsizetype m_sourceEnd = 0;
  int m_lines = 0;
  int m_images = 0;
  // In 1/TableTextPerWork of a unit.
  qint64 m_tableWork = 0;
};

// The block markers at the start of each line of Markdown: quote marks, bullets and numbers of
// list items. Those beyond MaxNestingDepth on a line are left out, as the tags of HTML elements
// nested too deep are: the line's text then starts in the deepest block allowed.
class MarkdownNestingBounder {
 public:
  explicit MarkdownNestingBounder(const QString& markdown) : m_text(markdown) {}

  // Whether markers were left out; only then is the text copied into out.
  bool run(QString* out) {
    qsizetype copied = 0;
    bool dropped = false;
    for (qsizetype lineStart = 0; lineStart < m_text.size();) {
      qsizetype lineEnd = lineStart;
      while (lineEnd < m_text.size() && !MarkupBounds::isLineBreak(m_text.at(lineEnd))) ++lineEnd;
      const Markers markers = scan(lineStart, lineEnd);
      if (markers.excessBegin >= 0) {
        if (!dropped) out->reserve(m_text.size());
        out->append(QStringView(m_text).mid(copied, markers.excessBegin - copied));
        copied = markers.contentBegin;
        dropped = true;
      }
      lineStart = lineEnd + 1;
    }
    if (dropped) out->append(QStringView(m_text).mid(copied));
    return dropped;
  }

 private:
  struct Markers {
    // Where the first marker beyond the depth starts (-1: none is), and the line's content.
    qsizetype excessBegin = -1;
    qsizetype contentBegin = -1;
  };

  static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
  static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

  Markers scan(qsizetype pos, qsizetype end) const {
    Markers markers;
    int depth = 0;
    while (true) {
      while (pos < end && isBlank(m_text.at(pos))) ++pos;
      const qsizetype next = markerEnd(pos, end);
      if (next < 0) break;
      if (depth == MarkupBounds::MaxNestingDepth && markers.excessBegin < 0) markers.excessBegin = pos;
      ++depth;
      pos = next;
    }
    markers.contentBegin = pos;
    return markers;
  }

  // Where the block marker at pos ends, or -1 when none starts there.
  qsizetype markerEnd(qsizetype pos, qsizetype end) const {
    if (pos >= end) return -1;
    const QChar c = m_text.at(pos);
    qsizetype next = pos + 1;
    if (c == QLatin1Char('>')) return next;
    if (c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('*')) {
      if (next < end && !isBlank(m_text.at(next))) return -1;
      // "- - -" and "* * *" are rules, whatever their length.
      if (c != QLatin1Char('+') && isThematicBreak(pos, end, c)) return -1;
      return next;
    }
    if (!isDigit(c)) return -1;
    while (next < end && next - pos < 10 && isDigit(m_text.at(next))) ++next;
    if (next - pos > 9 || next >= end || (m_text.at(next) != QLatin1Char('.') && m_text.at(next) != QLatin1Char(')')))
      return -1;
    ++next;
    if (next < end && !isBlank(m_text.at(next))) return -1;
    return next;
  }

  bool isThematicBreak(qsizetype pos, qsizetype end, QChar c) const {
    const NotARule& known = m_notARule;
    if (known.end == end && known.marker == c && known.from <= pos && pos <= known.offender) return false;
    int count = 0;
    for (qsizetype i = pos; i < end; ++i) {
      const QChar ch = m_text.at(i);
      if (ch == c) {
        ++count;
      } else if (!isBlank(ch)) {
        m_notARule = {pos, end, c, i};
        return false;
      }
    }
    return count >= 3;
  }

  // Each marker of a line asks whether the rest of the line is a rule. The first character that
  // rules it out is remembered, so that a line of thousands of markers is read once rather than
  // once per marker, which grew with the square of the line.
  struct NotARule {
    qsizetype from = -1;
    qsizetype end = -1;
    QChar marker;
    qsizetype offender = -1;
  };

  const QString& m_text;
  mutable NotARule m_notARule;
};

}  // namespace

MarkupBounds::Result MarkupBounds::boundPlainText(const QString& text) {
  Result result;
  qsizetype end = qMin(text.size(), MaxTextLength);
  int lines = 0;
  for (qsizetype i = 0; i < end; ++i) {
    if (isLineBreak(text.at(i)) && ++lines > MaxLines) {
      end = i;
      break;
    }
  }
  if (end < text.size()) {
    result.cut = true;
    end = safeEnd(text, 0, end);
    result.text = text.left(end);
  } else {
    result.text = text;
  }
  return result;
}

MarkupBounds::Result MarkupBounds::boundHtml(const QString& html) { return HtmlBounder(html).run(); }

MarkupBounds::Result MarkupBounds::boundMarkdown(const QString& markdown) {
  const Result plain = boundPlainText(markdown);
  Result result = HtmlBounder(plain.text, HtmlBounder::Source::Markdown).run();
  result.cut = result.cut || plain.cut;
  QString flattened;
  if (MarkdownNestingBounder(result.text).run(&flattened)) {
    result.text = flattened;
    result.flattened = true;
  }
  return result;
}

MarkupBounds::Result MarkupBounds::bound(const QString& text, Markup markup) {
  switch (markup) {
    case Markup::Html:
      return boundHtml(text);
    case Markup::Markdown:
      return boundMarkdown(text);
    case Markup::PlainText:
      break;
  }
  return boundPlainText(text);
}

QString MarkupBounds::preview(const QString& text) {
  if (text.size() <= MaxPreviewLength) return text;
  return text.left(safeEnd(text, 0, MaxPreviewLength)) + QChar(0x2026);
}
