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

bool readHtml(QTextDocument* document, const QString& html, const QBrush* linkForeground) {
  if (markup_reading_impl::readHtmlSubset(document, html, linkForeground)) return linkForeground != nullptr;
  // QTextDocument::setHtml reads in an edit block of its own: a cursor for another would be one
  // more object made, and moved by every insertion, for every HTML message.
  document->setHtml(html);
  return false;
}

bool readMarkdown(QTextDocument* document, const QString& markdown, QTextDocument::MarkdownFeatures features,
                  const QBrush* linkForeground) {
  if (features == QTextDocument::MarkdownDialectGitHub &&
      markup_reading_impl::readMarkdownSubset(document, markdown, linkForeground))
    return linkForeground != nullptr;
  const EditBlock block(document);
  document->setMarkdown(markdown, features);
  return false;
}

}  // namespace markup_reading
