/*
 * Gives the plain text of a message's title, body or whole content. Each extract method has
 * TextDocumentBuilder make the matching document, then passes it with the requested range to
 * text(), which expands its embedded objects.
 */
#include "views/message_kit/TextMessageTextExtractor.h"

#include <memory>

#include "views/message_kit/StringWithTextObjects.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"

namespace text_message_view_kit {

QString TextMessageTextExtractor::extractMessageTitle(const TextMessage& textMessage, int position, int count) const {
  // The built document belongs to this method and must live until text() has returned, since the
  // string is read from it.
  const std::unique_ptr<TextDocument> document(TextDocumentBuilder(m_engine).createTitleTextDocument(textMessage));
  return text(document.get(), position, count);
}

QString TextMessageTextExtractor::extractMessageBody(const TextMessage& textMessage, int position, int count) const {
  const std::unique_ptr<TextDocument> document(
      TextDocumentBuilder(m_engine).createMessageBodyTextDocument(textMessage));
  return text(document.get(), position, count);
}

QString TextMessageTextExtractor::extractOverallText(const TextMessage& textMessage, int position, int count) const {
  const std::unique_ptr<TextDocument> document(
      TextDocumentBuilder(m_engine).createFullMessageTextDocument(textMessage));
  return text(document.get(), position, count);
}

QString TextMessageTextExtractor::text(QTextDocument* document, int position, int count) {
  // A count of 0 asks for nothing; other counts, negative ones included, go on to expandedText()
  // unchanged.
  if (count == 0 || document->isEmpty()) return QString();
  StringWithTextObjects string(document);
  // Set before expandedText() is called, so that it applies to this expansion.
  string.m_expandImages = true;
  return string.expandedText(position, count);
}

}  // namespace text_message_view_kit
