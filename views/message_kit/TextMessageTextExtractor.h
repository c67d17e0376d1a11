#pragma once
// The plain text of a message's title, body or whole, or of a range of it, as the user wrote it
// (mentions as names, emoticons as their text, images as their names).
#include <QString>

class Engine;
class QTextDocument;
class TextMessage;

namespace text_message_view_kit {

class TextMessageTextExtractor {
 public:
  explicit TextMessageTextExtractor(Engine* engine) : m_engine(engine) {}

  // count characters of the document from position; a negative count means to the end.
  QString extractMessageTitle(const TextMessage& textMessage, int position, int count) const;
  QString extractMessageBody(const TextMessage& textMessage, int position, int count) const;
  QString extractOverallText(const TextMessage& textMessage, int position, int count) const;

  static QString text(QTextDocument* document, int position, int count);

 private:
  Engine* m_engine;
};

}  // namespace text_message_view_kit
