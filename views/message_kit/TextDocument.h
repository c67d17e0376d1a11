#pragma once
// The document type of message text, and the marks the document builder leaves on images.
//
// Message documents hold HTML and Markdown written by other users: they are safe documents, which
// read no resource by themselves (see SafeTextDocument).
#include <QTextFormat>

#include "core/html_util/SafeTextDocument.h"
#include "look/EmojiPictures.h"

namespace text_message_view_kit {

// Bit 0 (1): a block break was inserted before the image; bit 1 (2): one after it.
constexpr int ImageBlockBreaksProperty = QTextFormat::UserProperty + 1;

// A colour emoji drawn as a cached picture (the builder's bound on emoji drawn as glyphs): one
// object character whose format holds the emoji's characters as text.
constexpr int EmojiPictureObject = EmojiPictures::ObjectType;
constexpr int EmojiPictureTextProperty = EmojiPictures::TextProperty;

class TextDocument : public SafeTextDocument {
  Q_OBJECT

 public:
  explicit TextDocument(QObject* parent = nullptr, StartLayout startLayout = StartLayout::Enabled);
  ~TextDocument() override;

 protected slots:
  void registerObjectHandlers() override;

 private:
  void registerEmojiPictureHandler();
};

}  // namespace text_message_view_kit
