#pragma once
// Reading HTML and Markdown into a document in one edit block. Qt's readers insert the text piece
// by piece, and outside an edit block every insertion brings the document's layout and cursors up
// to date with the whole paragraph: a Markdown paragraph of 8,000 short lines took seconds in a
// document without layout and minutes in one laid out. Inside one edit block that happens once, at
// its end; the document that comes out is the same.
#include <QString>
#include <QTextDocument>

namespace markup_reading {

void readHtml(QTextDocument* document, const QString& html);
void readMarkdown(QTextDocument* document, const QString& markdown, QTextDocument::MarkdownFeatures features);

}  // namespace markup_reading
