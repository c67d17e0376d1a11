#pragma once
// The one document type for text that other users wrote (message HTML and Markdown, and whatever is
// extracted from it), in every layer that parses such text.
//
// A plain QTextDocument reads whatever its HTML names: images, CSS backgrounds, table backgrounds
// and style sheets from local files, relative paths and devices (a FIFO blocks, /dev/zero never
// ends). This document never reads a resource by itself: it asks its parent (the view that shows
// it may fetch web images; whatever valid value it answers stands, so that a view decoding a picture
// aside answers with a null image meanwhile) and otherwise accepts only images inlined as "data:"
// URLs (up to a size cap; an SVG only without what it names outside itself; decoded once for all
// documents, see DocumentPictures) and the program's own Qt resources. File URLs, absolute and
// relative paths give nothing.
// Its images are drawn by a handler that uses those resources only (Qt's own falls back to reading
// files); a view that registers an image handler of its own takes that duty over.
#include <QSet>
#include <QTextDocument>
#include <QUrl>

#include <utility>

class SafeTextDocument : public QTextDocument {
  Q_OBJECT

 public:
  // Encoded length of the largest "data:" URL whose image is decoded.
  static constexpr qsizetype MaxDataUrlLength = 8 * 1024 * 1024;
  // The largest size an image is shown at, its aspect ratio kept, whatever its width and height
  // attributes say.
  static constexpr int MaxImageWidth = 640;
  static constexpr int MaxImageHeight = 1080;

  // A document whose content is loaded before anything reads its layout may start with the layout
  // off: otherwise the empty document is laid out when its layout is made, in its constructor, and
  // that layout is thrown away by the first edit (for a short message it cost a fifth of building
  // and laying out the whole message). Whoever starts it off enables it when the content is in.
  enum class StartLayout { Enabled, Off };

  explicit SafeTextDocument(QObject* parent = nullptr, StartLayout startLayout = StartLayout::Enabled);
  ~SafeTextDocument() override;

  // The plain text of HTML or Markdown (GitHub dialect), parsed without reading anything.
  static QString plainTextOfHtml(const QString& html);
  static QString plainTextOfMarkdown(const QString& markdown,
                                     QTextDocument::MarkdownFeatures features = QTextDocument::MarkdownDialectGitHub);

  // A "data:" URL holds its picture whole: the key of that picture among the DocumentPictures is
  // the URL's text, empty for a URL that holds no picture a document takes (another media type, a
  // text over MaxDataUrlLength). dataPictureBytes() unpacks what the key encodes.
  static QString dataPictureKey(const QUrl& url);
  static QByteArray dataPictureBytes(const QString& key);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 protected slots:
  // Registers the handlers of the document's objects with its layout, and again whenever the
  // document gets a new layout. A subclass with handlers of its own registers them here too, so
  // that one connection per document serves them all.
  virtual void registerObjectHandlers();

 private:
  QVariant loadOwnResource(int type, const QUrl& name) const;

  // The "data:" URLs and the program's resources that gave nothing, which never change: Qt keeps
  // only what was found and asks again at every layout, and a message of a thousand images that
  // cannot be read made every layout try all image formats on each of them.
  QSet<std::pair<int, QUrl>> m_unreadable;
};
