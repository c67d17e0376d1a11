#include "core/html_util/impl/MarkdownSubsetReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVarLengthArray>

#include "core/html_util/impl/SubsetReading.h"

namespace markup_reading_impl {

// Apart from the HTML reader's names, which share a unity build's translation unit.
namespace markdown_subset {
namespace {


enum class Emphasis : quint8 { None, Bold, Italic, Link };

struct Run {
  qsizetype start;
  qsizetype length;
  Emphasis emphasis;
  // The link's address in the source text.
  qsizetype addressStart;
  qsizetype addressLength;
};

struct Block {
  bool listItem;
  int firstRun;
  int endRun;
};

bool isAsciiLetterOrDigit(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
}

// Where emphasis and link text begin and end: a letter or digit, which no rule of Markdown reads
// as punctuation.
bool isWordEdge(QChar c) { return c.unicode() < 0x80 ? isAsciiLetterOrDigit(c.unicode()) : c.isLetterOrNumber(); }

// Text that Markdown takes as it is: letters, digits, blanks between words and punctuation that
// means nothing to it in the middle of a line. White space other than the blank (tabs, line and
// paragraph separators, no-break spaces), controls, a byte order mark and the characters Qt uses
// inside documents are left to Qt.
bool isPlainCharacter(QChar c) {
  const char16_t unit = c.unicode();
  if (unit < 0x80) {
    if (isAsciiLetterOrDigit(unit) || unit == u' ') return true;
    switch (unit) {
      case u'.': case u',': case u':': case u';': case u'?': case u'!': case u'\'': case u'"': case u'(':
      case u')': case u'/': case u'-': case u'+': case u'=': case u'%': case u'$': case u'@':
        return true;
      default:
        return false;
    }
  }
  if (unit <= 0xA0 || unit == 0xFEFF || unit == QChar::ObjectReplacementCharacter || (unit >= 0xFDD0 && unit <= 0xFDEF) ||
      unit >= 0xFFFE)
    return false;
  return !c.isSpace();
}

// What may follow the end of emphasis or a link.
bool endsSpan(QStringView line, qsizetype at) {
  if (at >= line.size()) return true;
  const char16_t unit = line.at(at).unicode();
  return unit == u' ' || unit == u'.' || unit == u',' || unit == u':' || unit == u';' || unit == u'!' || unit == u'?';
}

bool isAddressCharacter(QChar c) {
  const char16_t unit = c.unicode();
  if (isAsciiLetterOrDigit(unit)) return true;
  switch (unit) {
    case u':': case u'/': case u'.': case u'_': case u'~': case u'%': case u'?': case u'=': case u'#': case u'+':
    case u'-':
      return true;
    default:
      return false;
  }
}

class MarkdownParser {
 public:
  explicit MarkdownParser(const QString& markdown) : m_markdown(markdown) { m_text.reserve(markdown.size()); }

  bool parse() {
    bool inParagraph = false;
    bool inList = false;
    qsizetype lineStart = 0;
    while (lineStart <= m_markdown.size()) {
      qsizetype lineEnd = m_markdown.indexOf(QLatin1Char('\n'), lineStart);
      const bool last = lineEnd < 0;
      if (last) lineEnd = m_markdown.size();
      const QStringView line = QStringView(m_markdown).sliced(lineStart, lineEnd - lineStart);
      if (line.isEmpty()) {
        // Blank lines end a block; none may come first.
        if (m_blocks.isEmpty()) return false;
        inParagraph = inList = false;
      } else if (line.startsWith(QLatin1String("- "))) {
        // Items parted by blank lines make one loose list, whose items are paragraphs.
        if (inParagraph || (!inList && !m_blocks.isEmpty() && m_blocks.last().listItem)) return false;
        inList = true;
        // An item's text starts as a paragraph's: "- - a" is a list in a list.
        if (line.size() < 3 || !mayStartLine(line.sliced(2)) || !startBlock(true) ||
            !readInline(line.sliced(2), lineStart + 2))
          return false;
      } else {
        if (inList || !mayStartLine(line)) return false;
        if (inParagraph) {
          // A line break inside a paragraph reads as a blank.
          appendText(QStringView(u" "), Emphasis::None, 0, 0);
        } else if (!startBlock(false)) {
          return false;
        }
        inParagraph = true;
        if (!readInline(line, lineStart)) return false;
      }
      if (last) break;
      lineStart = lineEnd + 1;
    }
    if (!m_blocks.isEmpty()) m_blocks.last().endRun = int(m_runs.size());
    return !m_blocks.isEmpty();
  }

  const QString& text() const { return m_text; }
  const QVarLengthArray<Run, 32>& runs() const { return m_runs; }
  const QVarLengthArray<Block, 16>& blocks() const { return m_blocks; }

 private:
  // A line of a paragraph starts with a letter, a mention, emphasis or a link: anything else may
  // start another block (a heading, a quote, a list, a rule, code) or continue one.
  static bool mayStartLine(QStringView line) {
    const QChar first = line.at(0);
    if (first == QLatin1Char('@') || first == QLatin1Char('[') || first == QLatin1Char('*')) return true;
    return first.unicode() >= 0x80 ? first.isLetter()
                                   : (first.unicode() >= u'a' && first.unicode() <= u'z') ||
                                         (first.unicode() >= u'A' && first.unicode() <= u'Z');
  }

  bool startBlock(bool listItem) {
    if (!m_blocks.isEmpty()) m_blocks.last().endRun = int(m_runs.size());
    m_blocks.append({listItem, int(m_runs.size()), 0});
    m_blockTextStart = m_text.size();
    return true;
  }

  // One line's content, at offset in the source.
  bool readInline(QStringView line, qsizetype offset) {
    if (line.isEmpty() || line.front() == QLatin1Char(' ') || line.back() == QLatin1Char(' ')) return false;
    qsizetype pos = 0;
    while (pos < line.size()) {
      const QChar c = line.at(pos);
      const bool afterBlank = pos == 0 || line.at(pos - 1) == QLatin1Char(' ');
      if (c == QLatin1Char('*')) {
        const bool bold = pos + 1 < line.size() && line.at(pos + 1) == QLatin1Char('*');
        const QLatin1String marker(bold ? "**" : "*");
        const qsizetype contentStart = pos + marker.size();
        const qsizetype close = line.indexOf(marker, contentStart);
        if (!afterBlank || close < 0 || !endsSpan(line, close + marker.size())) return false;
        const QStringView content = line.sliced(contentStart, close - contentStart);
        if (!isSpanText(content)) return false;
        appendText(content, bold ? Emphasis::Bold : Emphasis::Italic, 0, 0);
        pos = close + marker.size();
      } else if (c == QLatin1Char('[')) {
        const qsizetype textEnd = line.indexOf(QLatin1Char(']'), pos + 1);
        if (!afterBlank || textEnd < 0 || textEnd + 1 >= line.size() || line.at(textEnd + 1) != QLatin1Char('('))
          return false;
        const qsizetype addressStart = textEnd + 2;
        qsizetype addressEnd = addressStart;
        while (addressEnd < line.size() && isAddressCharacter(line.at(addressEnd))) ++addressEnd;
        if (addressEnd == addressStart || addressEnd >= line.size() || line.at(addressEnd) != QLatin1Char(')') ||
            !endsSpan(line, addressEnd + 1))
          return false;
        const QStringView content = line.sliced(pos + 1, textEnd - pos - 1);
        if (!isSpanText(content)) return false;
        appendText(content, Emphasis::Link, offset + addressStart, addressEnd - addressStart);
        pos = addressEnd + 1;
      } else {
        qsizetype end = pos;
        while (end < line.size() && line.at(end) != QLatin1Char('*') && line.at(end) != QLatin1Char('[')) {
          if (!isPlainCharacter(line.at(end)) || mayMakeALink(line, end) || !isWholeCharacter(line, end)) return false;
          ++end;
        }
        appendText(line.sliced(pos, end - pos), Emphasis::None, 0, 0);
        pos = end;
      }
    }
    return true;
  }

  // Text inside emphasis or a link: words and blanks, starting and ending with a letter or digit.
  bool isSpanText(QStringView content) const {
    if (content.isEmpty() || !isWordEdge(content.front()) || !isWordEdge(content.back())) return false;
    for (qsizetype i = 0; i < content.size(); ++i) {
      const QChar c = content.at(i);
      if (c == QLatin1Char('*') || c == QLatin1Char('[') || c == QLatin1Char(']') || !isPlainCharacter(c) ||
          mayMakeALink(content, i) || !isWholeCharacter(content, i))
        return false;
    }
    return true;
  }

  // Qt hands the reader UTF-8, in which half a surrogate pair becomes another character.
  static bool isWholeCharacter(QStringView text, qsizetype at) {
    const QChar c = text.at(at);
    if (c.isHighSurrogate()) return at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    if (c.isLowSurrogate()) return at > 0 && text.at(at - 1).isHighSurrogate();
    return true;
  }

  // The dialect makes links of addresses in the text: "scheme://...", "www..." and "name@host".
  static bool mayMakeALink(QStringView text, qsizetype at) {
    const QChar c = text.at(at);
    if (c == QLatin1Char(':')) return text.sliced(at).startsWith(QLatin1String("://"));
    if (c == QLatin1Char('w') || c == QLatin1Char('W')) return text.sliced(at).startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    if (c == QLatin1Char('@')) return at > 0 && text.at(at - 1) != QLatin1Char(' ');
    return false;
  }

  void appendText(QStringView piece, Emphasis emphasis, qsizetype addressStart, qsizetype addressLength) {
    const bool sameRun = int(m_runs.size()) > m_blocks.last().firstRun && m_runs.last().emphasis == emphasis &&
                         emphasis == Emphasis::None;
    if (!sameRun) m_runs.append({m_text.size(), 0, emphasis, addressStart, addressLength});
    m_text.append(piece);
    m_runs.last().length += piece.size();
  }

  const QString& m_markdown;
  QString m_text;
  QVarLengthArray<Run, 32> m_runs;
  QVarLengthArray<Block, 16> m_blocks;
  qsizetype m_blockTextStart = 0;
};

// The margin Qt's Markdown reader gives every paragraph and list item above and below: two
// thirds of the document's font size in points, in whole points.
int blockMargin(const QTextDocument* document) { return document->defaultFont().pointSize() * 2 / 3; }

void build(QTextDocument* document, const QString& markdown, const MarkdownParser& parsed,
           const QBrush* linkForeground) {
  const int margin = blockMargin(document);
  QTextCharFormat plain;
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat italic;
  italic.setFontItalic(true);
  const QBrush readerLinkBrush = QGuiApplication::palette().link();
  // An anchor as Qt's reader makes it, or in the link look given.
  const auto formatOf = [&](const Run& run, const QBrush* look) {
    switch (run.emphasis) {
      case Emphasis::Bold:
        return bold;
      case Emphasis::Italic:
        return italic;
      case Emphasis::Link: {
        // The properties in the order Qt's reader sets them: a format's properties compare in order.
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(markdown.sliced(run.addressStart, run.addressLength));
        link.setForeground(look != nullptr ? *look : readerLinkBrush);
        // After them, where merging an underline in would add it.
        if (look != nullptr) link.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        return link;
      }
      case Emphasis::None:
        break;
    }
    return plain;
  };
  QTextList* list = nullptr;
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  const QString& text = parsed.text();
  for (qsizetype index = 0; index < parsed.blocks().size(); ++index) {
    const Block& block = parsed.blocks().at(index);
    QTextBlockFormat blockFormat;
    blockFormat.setTopMargin(margin);
    blockFormat.setBottomMargin(margin);
    if (block.listItem) blockFormat.setIndent(0);
    // Qt's reader makes a paragraph when its first text comes, in that text's format; the first
    // block is already there, and a list item is made with the list. The paragraph keeps what Qt's
    // reader gives a link even in the link look: formatting the link's text later leaves it so.
    if (index == 0)
      cursor.setBlockFormat(blockFormat);
    else
      cursor.insertBlock(blockFormat, block.listItem ? plain : formatOf(parsed.runs().at(block.firstRun), nullptr));
    if (!block.listItem) {
      list = nullptr;
    } else {
      list = addToList(&cursor, list, QTextListFormat::ListDisc);
    }
    for (int r = block.firstRun; r < block.endRun; ++r) {
      const Run& run = parsed.runs().at(r);
      // The document copies the text: a view of the parsed text is enough.
      const QString piece = QString::fromRawData(text.constData() + run.start, run.length);
      cursor.insertText(piece, formatOf(run, linkForeground));
    }
  }
  cursor.endEditBlock();
}

}  // namespace
}  // namespace markdown_subset

bool readMarkdownSubset(QTextDocument* document, const QString& markdown, const QBrush* linkForeground) {
  // A font sized in pixels has no size in points to take the margin from.
  if (!isPristine(document) || document->defaultFont().pointSize() <= 0) return false;
  markdown_subset::MarkdownParser parser(markdown);
  if (!parser.parse()) return false;
  markdown_subset::build(document, markdown, parser, linkForeground);
  return true;
}

}  // namespace markup_reading_impl
