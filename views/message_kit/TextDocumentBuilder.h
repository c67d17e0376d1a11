#pragma once
// Turns a stored text message into its title, body and full documents: mention tags back into
// user names (linked to the user), links detected or recoloured, images alone on their lines,
// emoji in the colour emoji font. Built on the stack for one use; documents are built on demand.
#include <QList>
#include <QString>

class Engine;
class QObject;
class QTextDocument;
class QWidget;
class TextMarkupType;
class TextMessage;

namespace text_message_view_kit {

class TextDocument;

class TextDocumentBuilder {
 public:
  // Text only: documents without parent, default font, image handler, mention or link formats,
  // for reading their text; their layout stays off.
  explicit TextDocumentBuilder(Engine* engine);
  // For display: documents are children of the widget (when given) in its font and palette, and
  // the image handler (when given) draws their images. Documents built for a
  // GenericTextDocumentWidget come with their layout off: its setDocument lays them out at its
  // width.
  TextDocumentBuilder(Engine* engine, QObject* imageHandler, QWidget* widget);

  // Each returns a new document owned by the caller, or by the widget of a display builder.
  // A Meeting's title; an empty document for other types.
  TextDocument* createTitleTextDocument(const TextMessage& textMessage) const;
  TextDocument* createMessageBodyTextDocument(const TextMessage& textMessage) const;
  // The body, after a Meeting's title as its first paragraph.
  TextDocument* createFullMessageTextDocument(const TextMessage& textMessage) const;

  // "Meeting @ <start>, <duration>".
  static QString meetingTitle(const TextMessage& textMessage);

  // Steps of the builder, in the order they run.
  TextDocument* createDocument() const;
  void setContent(TextDocument* document, const TextMessage& textMessage) const;
  // Every image ends up on a paragraph of its own and a link to its own source.
  static void displayImagesAsBlocks(QTextDocument* document);
  // Mentions are links without an underline, but where the link step would underline them.
  bool mentionsUnderlined(const TextMarkupType& markup) const;
  void formatUserTags(QTextDocument* document, const QList<qint64>& userIds, bool underlined = false) const;
  void formatLinks(const TextMarkupType& markup, QTextDocument* document) const;
  void formatLinksInPlainText(QTextDocument* document) const;
  void formatLinksInHtml(QTextDocument* document) const;

 private:
  Engine* m_engine;
  QObject* m_imageHandler = nullptr;
  QWidget* m_widget = nullptr;
  bool m_textOnly = true;
};

}  // namespace text_message_view_kit
