#pragma once
// Reading HTML and Markdown into a document in one edit block. Qt's readers insert the text piece
// by piece, and outside an edit block every insertion brings the document's layout and cursors up
// to date with the whole paragraph: a Markdown paragraph of 8,000 short lines took seconds in a
// document without layout and minutes in one laid out. Inside one edit block that happens once, at
// its end; the document that comes out is the same.
#include <QString>
#include <QTextDocument>

class QBrush;

namespace markup_reading {

// Qt's readers give an anchor the application palette's link colour (and, reading HTML, an
// underline). Given a link foreground, a document that is read without Qt's reader gets its
// anchors in that foreground and underlined at once, as a display would format them afterwards,
// which spares it a walk over the document: each returns whether that was done.
bool readHtml(QTextDocument* document, const QString& html, const QBrush* linkForeground = nullptr);
bool readMarkdown(QTextDocument* document, const QString& markdown, QTextDocument::MarkdownFeatures features,
                  const QBrush* linkForeground = nullptr);

}  // namespace markup_reading
