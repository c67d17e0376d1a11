#pragma once
// Most Markdown messages are a few paragraphs or a list of words with some bold, italic and links,
// and Qt's reader for them costs as much again as the rest of a message's building. This reader
// builds those messages straight into the document, into exactly what QTextDocument::setMarkdown
// (GitHub dialect) builds from them. Anything that could mean more than it seems (any other
// punctuation of Markdown, escapes, entities, HTML, addresses the dialect would make links of,
// blanks at the ends of lines, indented or lazily continued lines, numbers that could start a
// list) is left to Qt: it reads the whole text before it touches the document.
#include <QString>

class QBrush;
class QTextDocument;

namespace markup_reading_impl {

// Whether the Markdown was read; when it was not, the document is as it was. Given a link
// foreground, anchors get it and an underline after what Qt's reader gives them (the palette's
// link colour, no underline), as merging that look into them would leave them.
bool readMarkdownSubset(QTextDocument* document, const QString& markdown, const QBrush* linkForeground = nullptr);

}  // namespace markup_reading_impl
