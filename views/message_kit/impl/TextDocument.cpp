#include "views/message_kit/TextDocument.h"

namespace text_message_view_kit {

TextDocument::TextDocument(QObject* parent) : SafeTextDocument(parent) {}

TextDocument::~TextDocument() = default;

}  // namespace text_message_view_kit

#include "views/message_kit/moc_TextDocument.cpp"
