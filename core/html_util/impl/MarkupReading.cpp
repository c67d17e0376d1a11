#include "core/html_util/MarkupReading.h"

#include <QTextCursor>

#include "core/html_util/impl/HtmlSubsetReader.h"
#include "core/html_util/impl/MarkdownSubsetReader.h"

namespace markup_reading {

namespace {

class EditBlock {
 public:
  explicit EditBlock(QTextDocument* document) : m_cursor(document) { m_cursor.beginEditBlock(); }
  ~EditBlock() { m_cursor.endEditBlock(); }
  EditBlock(const EditBlock&) = delete;
  EditBlock& operator=(const EditBlock&) = delete;

 private:
  QTextCursor m_cursor;
};

}  // namespace

void readHtml(QTextDocument* document, const QString& html) {
  if (markup_reading_impl::readHtmlSubset(document, html)) return;
  // QTextDocument::setHtml reads in an edit block of its own: a cursor for another would be one
  // more object made, and moved by every insertion, for every HTML message.
  document->setHtml(html);
}

void readMarkdown(QTextDocument* document, const QString& markdown, QTextDocument::MarkdownFeatures features) {
  if (features == QTextDocument::MarkdownDialectGitHub && markup_reading_impl::readMarkdownSubset(document, markdown))
    return;
  const EditBlock block(document);
  document->setMarkdown(markdown, features);
}

}  // namespace markup_reading
