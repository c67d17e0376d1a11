#pragma once
// The document type of message text, and the marks the document builder leaves on images.
//
// Message documents hold HTML and Markdown written by other users, so a document never reads a
// resource by itself: it asks its parent (the view that shows it may fetch web images) and
// otherwise accepts only images inlined as "data:" URLs (up to a size cap) and the program's own
// Qt resources. File URLs, absolute and relative paths give nothing. Its images are drawn by a
// handler that uses those resources only (Qt's own falls back to reading files); a view that
// registers an image handler of its own takes that duty over.
#include <QTextDocument>
#include <QTextFormat>

namespace text_message_view_kit {

// Bit 0 (1): a block break was inserted before the image; bit 1 (2): one after it.
constexpr int ImageBlockBreaksProperty = QTextFormat::UserProperty + 1;

// A colour emoji drawn as a cached picture (the builder's bound on emoji drawn as glyphs): one
// object character whose format holds the emoji's characters as text.
constexpr int EmojiPictureObject = QTextFormat::UserObject + 2;
constexpr int EmojiPictureTextProperty = QTextFormat::UserProperty + 3;

class TextDocument : public QTextDocument {
  Q_OBJECT

 public:
  // Encoded length of the largest "data:" URL whose image is decoded.
  static constexpr qsizetype MaxDataUrlLength = 8 * 1024 * 1024;

  explicit TextDocument(QObject* parent = nullptr);
  ~TextDocument() override;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private slots:
  void registerSafeImageHandler();
};

}  // namespace text_message_view_kit
