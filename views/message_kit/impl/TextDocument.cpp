/*
 * Adds the emoji picture handler to those of SafeTextDocument, both at construction, when the base
 * constructor cannot reach this class's methods, and whenever registerObjectHandlers() runs.
 */
#include "views/message_kit/TextDocument.h"


namespace text_message_view_kit {

TextDocument::TextDocument(QObject* parent, StartLayout startLayout) : SafeTextDocument(parent, startLayout) {
  registerEmojiPictureHandler();
}

TextDocument::~TextDocument() = default;

void TextDocument::registerObjectHandlers() {
  SafeTextDocument::registerObjectHandlers();
  registerEmojiPictureHandler();
}

void TextDocument::registerEmojiPictureHandler() {
  EmojiPictures::registerHandler(this);
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_TextDocument.cpp"
