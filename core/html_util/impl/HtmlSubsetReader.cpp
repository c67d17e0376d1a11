#include "core/html_util/impl/HtmlSubsetReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

#include "core/html_util/impl/SubsetReading.h"

namespace markup_reading_impl {

namespace {

// The margin Qt's reader gives a paragraph above and below, and a list above its first item and
// below its last.
constexpr qreal kBlockMargin = 12;

// Deeper emphasis is left to Qt (and to the bounds before it): the reader's arrays stay on the stack.
constexpr int kMaxInlineDepth = 16;

enum class TagName : quint8 { P, Ul, Ol, Li, Br, B, Strong, I, Em, U, S, A };

struct TagNameEntry {
  QLatin1String name;
  TagName tag;
};

constexpr TagNameEntry kTagNames[] = {
    {QLatin1String("p"), TagName::P},   {QLatin1String("ul"), TagName::Ul},         {QLatin1String("ol"), TagName::Ol},
    {QLatin1String("li"), TagName::Li}, {QLatin1String("br"), TagName::Br},         {QLatin1String("b"), TagName::B},
    {QLatin1String("strong"), TagName::Strong}, {QLatin1String("i"), TagName::I}, {QLatin1String("em"), TagName::Em},
    {QLatin1String("u"), TagName::U},   {QLatin1String("s"), TagName::S},           {QLatin1String("a"), TagName::A},
};

// What an inline element sets in the format of its text.
enum Emphasis : quint8 { NoEmphasis, Bold, Italic, Underline, StrikeOut, Anchor };
constexpr int kEmphasisBits = 3;

Emphasis emphasisOf(TagName tag) {
  switch (tag) {
    case TagName::B:
    case TagName::Strong:
      return Bold;
    case TagName::I:
    case TagName::Em:
      return Italic;
    case TagName::U:
      return Underline;
    case TagName::S:
      return StrikeOut;
    case TagName::A:
      return Anchor;
    default:
      return NoEmphasis;
  }
}

// A text's format in Qt's reader is its parent's with the element's own properties added after
// them, and a format's properties compare in the order they were set: bold in italic is another
// format than italic in bold, and the document keeps their texts in fragments of their own. So a
// format is keyed by the emphases in the order they first appear from the outermost element in.
using FormatKey = quint16;

bool hasEmphasis(FormatKey key, Emphasis emphasis) {
  for (; key != 0; key >>= kEmphasisBits) {
    if ((key & ((1 << kEmphasisBits) - 1)) == emphasis) return true;
  }
  return false;
}

bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Characters Qt's reader takes as they are. Other white space (no-break spaces, line and paragraph
// separators), controls, a byte order mark and the characters Qt uses inside documents for objects
// and frames are left to it.
bool isPlainTextCharacter(QChar c) {
  const char16_t unit = c.unicode();
  if (unit < 0x20 || (unit >= 0x7F && unit <= 0xA0)) return false;
  if (unit == 0xFEFF || unit == QChar::ObjectReplacementCharacter || (unit >= 0xFDD0 && unit <= 0xFDEF) ||
      unit >= 0xFFFE)
    return false;
  return !c.isSpace();
}

// The characters of a word that need no other look: ASCII letters, digits and punctuation other than
// what starts markup.
bool isWordCharacter(QChar c) {
  const char16_t unit = c.unicode();
  return unit > 0x20 && unit < 0x7F && unit != u'<' && unit != u'&';
}

// A link's address as Qt keeps it: printable ASCII with nothing Qt would decode or trim.
bool isPlainAddressCharacter(QChar c) {
  const char16_t unit = c.unicode();
  return unit > 0x20 && unit < 0x7F && unit != u'"' && unit != u'\'' && unit != u'<' && unit != u'>' && unit != u'&';
}

struct Run {
  qsizetype start;
  qsizetype length;
  FormatKey key;
  int address;
};

struct Block {
  enum class Kind : quint8 { Bare, Paragraph, ListItem };
  Kind kind;
  bool firstItem;
  bool lastItem;
  int list;
  int firstRun;
  int endRun;
};

class SubsetParser {
 public:
  explicit SubsetParser(const QString& html) : m_html(html) { m_text.reserve(html.size()); }

  bool parse() {
    qsizetype pos = 0;
    while (pos < m_html.size()) {
      const QChar c = m_html.at(pos);
      if (c == QLatin1Char('<')) {
        if (!readTag(&pos)) return false;
      } else if (c == QLatin1Char('&')) {
        if (!readEntity(&pos)) return false;
      } else if (isBlank(c)) {
        ++pos;
        if (m_block != nullptr)
          appendSpace();
        else
          ++m_blanksBetweenBlocks;
      } else if (isPlainTextCharacter(c)) {
        // A word at a time: most of a message is words.
        qsizetype end = pos + 1;
        while (end < m_html.size() && isWordCharacter(m_html.at(end))) ++end;
        if (!appendCharacters(QStringView(m_html).sliced(pos, end - pos))) return false;
        pos = end;
      } else {
        return false;
      }
    }
    if (m_list >= 0 || (m_block != nullptr && m_block->kind != Block::Kind::Bare)) return false;
    // Qt adds blanks after the last block to it.
    if (m_block == nullptr && m_blanksBetweenBlocks > 0) return false;
    if (m_block != nullptr && !endBlock()) return false;
    return !m_blocks.isEmpty();
  }

  const QString& text() const { return m_text; }
  const QVarLengthArray<Run, 32>& runs() const { return m_runs; }
  const QVarLengthArray<Block, 16>& blocks() const { return m_blocks; }
  const QVarLengthArray<bool, 4>& orderedLists() const { return m_orderedLists; }
  const QVarLengthArray<QStringView, 8>& addresses() const { return m_addresses; }

 private:
  bool readTag(qsizetype* pos) {
    qsizetype at = *pos + 1;
    const bool closing = at < m_html.size() && m_html.at(at) == QLatin1Char('/');
    if (closing) ++at;
    const qsizetype nameStart = at;
    while (at < m_html.size() && ((m_html.at(at) >= QLatin1Char('a') && m_html.at(at) <= QLatin1Char('z')) ||
                                   (m_html.at(at) >= QLatin1Char('0') && m_html.at(at) <= QLatin1Char('9'))))
      ++at;
    const QStringView name = QStringView(m_html).sliced(nameStart, at - nameStart);
    const TagNameEntry* entry = nullptr;
    // The names differ: the first of the same length and letters is the one. Lengths are compared
    // first, in place; a call to compare the letters of every name cost more than reading the tag.
    for (const TagNameEntry& candidate : kTagNames) {
      if (name.size() == candidate.name.size() && name == candidate.name) {
        entry = &candidate;
        break;
      }
    }
    if (entry == nullptr) return false;
    int address = -1;
    if (!closing && entry->tag == TagName::A) {
      if (!readAddress(&at, &address)) return false;
    } else if (!closing && entry->tag == TagName::Br) {
      if (at < m_html.size() && m_html.at(at) == QLatin1Char(' ')) ++at;
      if (at < m_html.size() && m_html.at(at) == QLatin1Char('/')) ++at;
    }
    if (at >= m_html.size() || m_html.at(at) != QLatin1Char('>')) return false;
    *pos = at + 1;
    // Qt reads a single blank between blocks as nothing, but not always more.
    if (m_block == nullptr && m_blanksBetweenBlocks > 1) return false;
    m_blanksBetweenBlocks = 0;
    return closing ? closeElement(entry->tag) : openElement(entry->tag, address);
  }

  // " href='...'" or " href=\"...\"", nothing else.
  bool readAddress(qsizetype* pos, int* address) {
    static const QLatin1String prefix(" href=");
    if (!QStringView(m_html).sliced(*pos).startsWith(prefix)) return false;
    qsizetype at = *pos + prefix.size();
    if (at >= m_html.size() || (m_html.at(at) != QLatin1Char('"') && m_html.at(at) != QLatin1Char('\''))) return false;
    const QChar quote = m_html.at(at++);
    const qsizetype start = at;
    while (at < m_html.size() && isPlainAddressCharacter(m_html.at(at))) ++at;
    if (at == start || at >= m_html.size() || m_html.at(at) != quote) return false;
    *address = int(m_addresses.size());
    m_addresses.append(QStringView(m_html).sliced(start, at - start));
    *pos = at + 1;
    return true;
  }

  bool readEntity(qsizetype* pos) {
    static const struct {
      QLatin1String name;
      QChar character;
    } entities[] = {{QLatin1String("&amp;"), QLatin1Char('&')},
                    {QLatin1String("&lt;"), QLatin1Char('<')},
                    {QLatin1String("&gt;"), QLatin1Char('>')},
                    {QLatin1String("&quot;"), QLatin1Char('"')}};
    const QStringView rest = QStringView(m_html).sliced(*pos);
    for (const auto& entity : entities) {
      if (!rest.startsWith(entity.name)) continue;
      *pos += entity.name.size();
      return appendCharacter(entity.character);
    }
    return false;
  }

  bool openElement(TagName tag, int address) {
    switch (tag) {
      case TagName::P:
        if (m_block != nullptr || m_list >= 0 || m_sawBare) return false;
        m_sawBlocks = true;
        return startBlock(Block::Kind::Paragraph);
      case TagName::Ul:
      case TagName::Ol:
        if (m_block != nullptr || m_list >= 0 || m_sawBare) return false;
        m_sawBlocks = true;
        m_list = int(m_orderedLists.size());
        m_orderedLists.append(tag == TagName::Ol);
        m_listHasItem = false;
        return true;
      case TagName::Li:
        if (m_block != nullptr || m_list < 0) return false;
        if (!startBlock(Block::Kind::ListItem)) return false;
        m_block->firstItem = !m_listHasItem;
        m_listHasItem = true;
        return true;
      case TagName::Br:
        if (!ensureInlineBlock()) return false;
        appendToRun(QChar(QChar::LineSeparator));
        // Blanks after a line break start the new line, and are dropped as at a block's start.
        m_lastWasSpace = true;
        return true;
      default:
        break;
    }
    const Emphasis emphasis = emphasisOf(tag);
    if ((emphasis == Anchor && m_address >= 0) || m_inline.size() >= kMaxInlineDepth || !ensureInlineBlock())
      return false;
    m_inline.append(emphasis);
    m_inlineTags.append(tag);
    if (emphasis == Anchor) m_address = address;
    updateKey();
    return true;
  }

  bool closeElement(TagName tag) {
    switch (tag) {
      case TagName::P:
        return m_block != nullptr && m_block->kind == Block::Kind::Paragraph && m_inline.isEmpty() && endBlock();
      case TagName::Li:
        return m_block != nullptr && m_block->kind == Block::Kind::ListItem && m_inline.isEmpty() && endBlock();
      case TagName::Ul:
      case TagName::Ol:
        if (m_block != nullptr || m_list < 0 || !m_listHasItem || m_orderedLists.at(m_list) != (tag == TagName::Ol))
          return false;
        m_blocks.last().lastItem = true;
        m_list = -1;
        return true;
      case TagName::Br:
        return false;
      default:
        break;
    }
    if (m_inline.isEmpty() || m_inline.last() != emphasisOf(tag)) return false;
    // "<b>" closed by "</strong>" is left to Qt.
    if (m_inlineTags.last() != tag) return false;
    m_inline.removeLast();
    m_inlineTags.removeLast();
    if (emphasisOf(tag) == Anchor) m_address = -1;
    updateKey();
    return true;
  }

  void updateKey() {
    FormatKey key = 0;
    int shift = 0;
    for (const Emphasis emphasis : m_inline) {
      if (hasEmphasis(key, emphasis)) continue;
      key |= FormatKey(emphasis) << shift;
      shift += kEmphasisBits;
    }
    m_key = key;
  }

  // Text and inline elements outside any block make the bare block Qt puts them in, when the
  // message holds nothing else.
  bool ensureInlineBlock() {
    if (m_block != nullptr) return true;
    if (m_list >= 0 || m_sawBlocks) return false;
    m_sawBare = true;
    return startBlock(Block::Kind::Bare);
  }

  bool startBlock(Block::Kind kind) {
    m_blocks.append({kind, false, false, kind == Block::Kind::ListItem ? m_list : -1, int(m_runs.size()), 0});
    m_block = &m_blocks.last();
    m_blockTextStart = m_text.size();
    m_lastWasSpace = true;
    return true;
  }

  // Qt gives an empty paragraph a format of its own: those are left to it.
  bool endBlock() {
    if (m_text.size() == m_blockTextStart) return false;
    m_block->endRun = int(m_runs.size());
    m_block = nullptr;
    return true;
  }

  bool appendCharacter(QChar c) { return appendCharacters(QStringView(&c, 1)); }

  bool appendCharacters(QStringView characters) {
    if (!ensureInlineBlock()) return false;
    appendToRun(characters);
    m_lastWasSpace = false;
    return true;
  }

  void appendSpace() {
    if (m_lastWasSpace) return;
    appendToRun(QLatin1Char(' '));
    m_lastWasSpace = true;
  }

  void appendToRun(QChar c) { appendToRun(QStringView(&c, 1)); }

  void appendToRun(QStringView characters) {
    if (int(m_runs.size()) == m_block->firstRun || m_runs.last().key != m_key || m_runs.last().address != m_address)
      m_runs.append({m_text.size(), 0, m_key, m_address});
    m_text.append(characters);
    m_runs.last().length += characters.size();
  }

  const QString& m_html;
  QString m_text;
  QVarLengthArray<Run, 32> m_runs;
  QVarLengthArray<Block, 16> m_blocks;
  QVarLengthArray<bool, 4> m_orderedLists;
  QVarLengthArray<QStringView, 8> m_addresses;
  QVarLengthArray<Emphasis, kMaxInlineDepth> m_inline;
  QVarLengthArray<TagName, kMaxInlineDepth> m_inlineTags;
  FormatKey m_key = 0;
  int m_address = -1;
  Block* m_block = nullptr;
  qsizetype m_blockTextStart = 0;
  int m_list = -1;
  bool m_listHasItem = false;
  bool m_lastWasSpace = true;
  int m_blanksBetweenBlocks = 0;
  bool m_sawBlocks = false;
  bool m_sawBare = false;
};

// The properties in the order Qt's reader sets them; a property set again keeps its place.
QTextCharFormat formatOf(FormatKey key, const QBrush& linkBrush, QStringView address) {
  QTextCharFormat format;
  for (; key != 0; key >>= kEmphasisBits) {
    switch (Emphasis(key & ((1 << kEmphasisBits) - 1))) {
      case Bold:
        format.setFontWeight(QFont::Bold);
        break;
      case Italic:
        format.setFontItalic(true);
        break;
      case Underline:
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        break;
      case StrikeOut:
        format.setFontStrikeOut(true);
        break;
      case Anchor:
        format.setAnchor(true);
        format.setForeground(linkBrush);
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setAnchorHref(address.toString());
        break;
      case NoEmphasis:
        break;
    }
  }
  return format;
}

void build(QTextDocument* document, const SubsetParser& parsed, const QBrush* linkForeground) {
  // The formats of a message are few: each is made once, and the document keeps one of each.
  QVarLengthArray<std::pair<FormatKey, QTextCharFormat>, 8> formats;
  // An anchor's foreground and underline stand where Qt's reader sets them either way: merging
  // another foreground and underline into them later changes their values alone.
  const QBrush linkBrush = linkForeground != nullptr ? *linkForeground : QGuiApplication::palette().link();
  QVarLengthArray<QTextList*, 4> lists(parsed.orderedLists().size(), nullptr);
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  const QString& text = parsed.text();
  for (qsizetype index = 0; index < parsed.blocks().size(); ++index) {
    const Block& block = parsed.blocks().at(index);
    QTextBlockFormat blockFormat;
    if (block.kind == Block::Kind::Paragraph) {
      blockFormat.setTopMargin(kBlockMargin);
      blockFormat.setBottomMargin(kBlockMargin);
    } else if (block.kind == Block::Kind::ListItem) {
      if (block.firstItem) blockFormat.setTopMargin(kBlockMargin);
      if (block.lastItem) blockFormat.setBottomMargin(kBlockMargin);
      // Qt's reader turns the document's first block into a list item with its indent set.
      if (index == 0) blockFormat.setIndent(0);
    }
    if (index == 0)
      cursor.setBlockFormat(blockFormat);
    else
      cursor.insertBlock(blockFormat, QTextCharFormat());
    if (block.kind == Block::Kind::ListItem) {
      QTextList*& list = lists[block.list];
      list = addToList(&cursor, list,
                       parsed.orderedLists().at(block.list) ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
    }
    for (int r = block.firstRun; r < block.endRun; ++r) {
      const Run& run = parsed.runs().at(r);
      // The document copies the text: a view of the parsed text is enough.
      const QString piece = QString::fromRawData(text.constData() + run.start, run.length);
      if (run.address >= 0) {
        cursor.insertText(piece, formatOf(run.key, linkBrush, parsed.addresses().at(run.address)));
        continue;
      }
      auto known = std::find_if(formats.begin(), formats.end(), [&run](const auto& entry) { return entry.first == run.key; });
      if (known == formats.end()) {
        formats.append({run.key, formatOf(run.key, linkBrush, {})});
        known = formats.end() - 1;
      }
      cursor.insertText(piece, known->second);
    }
  }
  cursor.endEditBlock();
}

}  // namespace

bool readHtmlSubset(QTextDocument* document, const QString& html, const QBrush* linkForeground) {
  if (!isPristine(document)) return false;
  SubsetParser parser(html);
  if (!parser.parse()) return false;
  build(document, parser, linkForeground);
  return true;
}

}  // namespace markup_reading_impl
