#pragma once
// Most HTML messages are a few paragraphs or a flat list of emphasised text and links, and Qt's
// reader spends most of its time on what such HTML never uses (style sheets resolved node by node,
// a tree of nodes kept for the whole text). This reader builds those messages straight into the
// document, into exactly what QTextDocument::setHtml builds from them: the same blocks, fragments,
// formats and lists. Whatever it does not know, or knows Qt to treat in a way of its own (implied
// ends, empty paragraphs, attributes other than a link's address, entities beyond the four that
// escape markup, white space other than blanks and line ends), it leaves to Qt: it reads the whole
// text before it touches the document.
#include <QString>

class QBrush;
class QTextDocument;

namespace markup_reading_impl {

// Whether the HTML was read; when it was not, the document is as it was. Anchors get the link
// foreground when one is given, the palette's link colour (as from Qt's reader) when not.
bool readHtmlSubset(QTextDocument* document, const QString& html, const QBrush* linkForeground = nullptr);

}  // namespace markup_reading_impl
