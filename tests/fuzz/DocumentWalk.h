#pragma once
// A walk over everything a text document holds (frames, tables, lists, blocks, fragments and their
// formats) that checks the document's own bookkeeping. The fuzzers have no coverage of Qt's HTML
// and Markdown readers; the branches of this walk, which differ with each kind of content a reader
// made, tell them instead when an input reached something new.
#include <QString>

class QTextDocument;

namespace document_walk {

// Empty when the document's blocks, fragments and frames agree with each other.
QString checkDocument(QTextDocument* document);

}  // namespace document_walk
