#include "views/message_kit/TextDocument.h"

#include <QAbstractTextDocumentLayout>

#include "views/message_kit/impl/EmojiPictures.h"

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
  documentLayout()->registerHandler(EmojiPictureObject, text_message_view_kit_impl::EmojiPictures::instance());
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_TextDocument.cpp"
