/*
 * Builds a list of named texts, each paired with the markup type it is to be read as. The texts
 * strain a reader by different means: length without a break, number of lines, depth of nesting,
 * number of cells or a huge declared picture size. The list is built anew and returned by value on
 * each call, several megabytes of text, so keep the result rather than calling again.
 */
#pragma once
// Messages written to freeze their readers' history, by kind, with an ordinary message first as
// the baseline they are compared with.
#include <QSize>
#include <QString>

#include <string>
#include <vector>

#include "model_types/TextMarkupType.h"

namespace bench_support {

struct HostileMessage {
  std::string name;
  TextMarkupType markup;
  QString text;
};

inline QString repeated(const QString& piece, int count) {
  QString text;
  text.reserve(piece.size() * count);
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// A 10 x 10,000,000 picture in under 200 characters: a two-pixel PNG with those attributes.
inline QString hugeInlineImage() {
  // The cost lies in the attributes: scaled to 10 x 10,000,000 at four bytes a pixel, the picture
  // would take 400 MB.
  return QStringLiteral(
      "<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+"
      "WdZbrcAAAAASUVORK5CYII=\" width=\"10\" height=\"10000000\">");
}

inline std::vector<HostileMessage> hostileMessages() {
  std::vector<HostileMessage> messages;
  messages.push_back({"plain", TextMarkupType::TextPlain,
                      QStringLiteral("The build of the release branch is green again; the notes are in the wiki, "
                                     "please check the numbers before we ship it.")});
  messages.push_back({"line_64KiB", TextMarkupType::TextPlain, QString(64 * 1024, QLatin1Char('a'))});
  messages.push_back({"line_1MiB", TextMarkupType::TextPlain, QString(1024 * 1024, QLatin1Char('a'))});
  messages.push_back({"line_7.9MiB", TextMarkupType::TextPlain, QString(int(7.9 * 1024 * 1024), QLatin1Char('a'))});
  // The same length as line_1MiB less one character (209,715 pieces of five), but with spaces to
  // wrap at.
  messages.push_back({"words_1MiB", TextMarkupType::TextPlain, repeated(QStringLiteral("word "), 1024 * 1024 / 5)});
  messages.push_back({"lines_32000", TextMarkupType::TextPlain, QString(32000, QLatin1Char('\n'))});
  messages.push_back({"code_lines_20000", TextMarkupType::TextCode, repeated(QStringLiteral("x = 1;\n"), 20000)});
  QString emoji;
  // Runs through U+1F600 to U+1F627. Each lies beyond the 16-bit range and takes two QChars, so
  // the text's size() is 200,000.
  for (int i = 0; i < 100000; ++i) emoji += QString::fromUcs4(std::u32string(1, char32_t(0x1F600 + i % 40)).data(), 1);
  messages.push_back({"emoji_100000", TextMarkupType::TextPlain, emoji});
  // The tags are never closed, so each piece opens inside the one before it, down to 10,000
  // levels.
  messages.push_back({"nested_table_10000", TextMarkupType::TextHtml, repeated(QStringLiteral("<table><tr><td>x"), 10000)});
  messages.push_back({"nested_ul_li_10000", TextMarkupType::TextHtml, repeated(QStringLiteral("<ul><li>x"), 10000)});
  messages.push_back({"nested_div_10000", TextMarkupType::TextHtml, repeated(QStringLiteral("<div>x"), 10000)});
  messages.push_back(
      {"nested_blockquote_10000", TextMarkupType::TextHtml, repeated(QStringLiteral("<blockquote>x"), 10000)});
  messages.push_back({"table_3000_cells", TextMarkupType::TextHtml,
                      "<table><tr>" + repeated(QStringLiteral("<td>x</td>"), 3000) + "</tr></table>"});
  messages.push_back({"huge_data_image", TextMarkupType::TextHtml, hugeInlineImage()});
  messages.push_back({"markdown_quote_10000", TextMarkupType::TextMarkdown, repeated(QStringLiteral("> "), 10000) + "x"});
  messages.push_back({"markdown_lists_one_line", TextMarkupType::TextMarkdown,
                      repeated(QStringLiteral("1. "), 10000) + "x"});
  // The blank line ends the HTML block, so "text" is read as Markdown while the tables are still
  // open.
  messages.push_back({"markdown_html_tables_2000", TextMarkupType::TextMarkdown,
                      repeated(QStringLiteral("<table><tr><td>"), 2000) + "x\n\ntext"});
  QString indents;
  // Two more spaces put each item one level below the last; the final one is indented by 358.
  for (int i = 0; i < 180; ++i) indents += QString(i * 2, QLatin1Char(' ')) + QStringLiteral("- item\n");
  messages.push_back({"markdown_list_indents", TextMarkupType::TextMarkdown, indents});
  return messages;
}

}  // namespace bench_support
