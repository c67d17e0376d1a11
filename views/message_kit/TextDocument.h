#pragma once
// The document type of message text, and the marks the document builder leaves on images.
//
// Message documents hold HTML and Markdown written by other users: they are safe documents, which
// read no resource by themselves (see SafeTextDocument).
#include <QTextFormat>

#include "core/html_util/SafeTextDocument.h"

namespace text_message_view_kit {

// Bit 0 (1): a block break was inserted before the image; bit 1 (2): one after it.
constexpr int ImageBlockBreaksProperty = QTextFormat::UserProperty + 1;

class TextDocument : public SafeTextDocument {
  Q_OBJECT

 public:
  explicit TextDocument(QObject* parent = nullptr);
  ~TextDocument() override;
};

}  // namespace text_message_view_kit
