#include "views/message_kit/TextDocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QWidget>

#include <utility>

#include "core/html_util/HrefTokenizer.h"
#include "core/html_util/MarkupBounds.h"
#include "core/html_util/MarkupReading.h"
#include "engine/Engine.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "look/EmojiUtil.h"
#include "look/MPalette.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "views/message_kit/EntityUrl.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/impl/DocumentBounds.h"
#include "views/message_kit/impl/EmojiPictures.h"
#include "views/message_kit/impl/MessageKitTexts.h"

namespace {

// Layout stays off while content is loaded and formatted, so it runs once afterwards, whichever
// way the step ends. Text-only documents are read, never shown: their layout stays off (laying
// out emoji alone costs a quarter of a millisecond per message). Documents built for a document
// widget are laid out by the widget when it shows them, at its width: laying them out here,
// unwrapped, cost a whole layout more per message.
class DocumentLayoutOff {
 public:
  DocumentLayoutOff(QTextDocument* document, bool enableAfterwards)
      : m_document(document), m_enableAfterwards(enableAfterwards) {
    document->setLayoutEnabled(false);
  }
  ~DocumentLayoutOff() {
    if (m_enableAfterwards) m_document->setLayoutEnabled(true);
  }
  DocumentLayoutOff(const DocumentLayoutOff&) = delete;
  DocumentLayoutOff& operator=(const DocumentLayoutOff&) = delete;

 private:
  QTextDocument* m_document;
  bool m_enableAfterwards;
};

bool isLineOrParagraphSeparator(QChar c) {
  return c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator);
}

// Mention tags turn into user names before the text is bounded; a stored text far longer than
// the bounds keep is cut first, so that this costs no more than the bounds allow. The cut never
// falls inside a tag ("@user#" and digits), which would name another user.
QString precutStoredText(const QString& stored, bool* cut) {
  const qsizetype limit = 2 * MarkupBounds::MaxTextLength;
  *cut = stored.size() > limit;
  if (!*cut) return stored;
  qsizetype end = limit;
  static const QString tagCharacters = QStringLiteral("@user#0123456789");
  const qsizetype at = stored.lastIndexOf(QLatin1Char('@'), end - 1);
  if (at >= 0 && end - at <= 32) {
    bool insideTag = true;
    for (qsizetype i = at; i < end && insideTag; ++i) insideTag = tagCharacters.contains(stored.at(i));
    if (insideTag) end = at;
  }
  if (stored.at(end - 1).isHighSurrogate()) --end;
  return stored.left(end);
}

// A line after a message that was cut, in the root frame after whatever the message ends with.
void appendShortenedNotice(QTextDocument* document) {
  QTextCursor cursor = document->rootFrame()->lastCursorPosition();
  QTextCharFormat format;
  format.setFontItalic(true);
  cursor.insertBlock(QTextBlockFormat(), format);
  cursor.insertText(QStringLiteral("\u2026 ") + message_kit_impl::messageShortenedText(), format);
}

}  // namespace

namespace text_message_view_kit {

TextDocumentBuilder::TextDocumentBuilder(Engine* engine) : m_engine(engine) {}

TextDocumentBuilder::TextDocumentBuilder(Engine* engine, QObject* imageHandler, QWidget* widget)
    : m_engine(engine), m_imageHandler(imageHandler), m_widget(widget), m_textOnly(false) {}

TextDocument* TextDocumentBuilder::createTitleTextDocument(const TextMessage& textMessage) const {
  TextDocument* document = createDocument();
  if (textMessage.textMessageType().value() == TextMessageType::Meeting) {
    document->setPlainText(meetingTitle(textMessage));
  }
  return document;
}

TextDocument* TextDocumentBuilder::createMessageBodyTextDocument(const TextMessage& textMessage) const {
  TextDocument* document = createDocument();
  if (!textMessage.text().isEmpty()) setContent(document, textMessage);
  return document;
}

TextDocument* TextDocumentBuilder::createFullMessageTextDocument(const TextMessage& textMessage) const {
  TextDocument* document = createMessageBodyTextDocument(textMessage);
  if (textMessage.textMessageType().value() == TextMessageType::Meeting) {
    QTextCursor cursor(document);
    cursor.insertBlock();
    // The title is a plain paragraph even when the body starts with a heading or a list.
    cursor.setPosition(0);
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.insertText(meetingTitle(textMessage), QTextCharFormat());
  }
  return document;
}

QString TextDocumentBuilder::meetingTitle(const TextMessage& textMessage) {
  return textMessage.textMessageType().displayName() + QStringLiteral(" @ ") +
         textMessage.properties().dateTimeDuration().toFormattedString();
}

TextDocument* TextDocumentBuilder::createDocument() const {
  auto* document = new TextDocument();
  document->setUndoRedoEnabled(false);
  if (m_textOnly) return document;
  if (m_widget != nullptr) {
    document->setParent(m_widget);
    document->setDefaultFont(m_widget->font());
  }
  if (m_imageHandler != nullptr) {
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, m_imageHandler);
  }
  return document;
}

void TextDocumentBuilder::setContent(TextDocument* document, const TextMessage& textMessage) const {
  DocumentLayoutOff layoutOff(document, !m_textOnly && !qobject_cast<GenericTextDocumentWidget*>(m_widget));
  QList<qint64> userIds;
  bool precut = false;
  const QString stored = precutStoredText(textMessage.text(), &precut);
  const QString text = TextMessageUtil(m_engine).convertUserTagsToUserNames(stored, nullptr, &userIds);
  const TextMarkupType markup = textMessage.textMarkupType();
  const MarkupBounds::Result bounded = MarkupBounds::bound(text, TextMessageUtil::boundsMarkup(markup));
  switch (markup.value()) {
    case TextMarkupType::TextPlain:
    case TextMarkupType::TextCode:
    case TextMarkupType::TextLatex:
      document->setPlainText(bounded.text);
      break;
    case TextMarkupType::TextHtml:
      markup_reading::readHtml(document, bounded.text);
      break;
    case TextMarkupType::TextMarkdown:
      markup_reading::readMarkdown(document, bounded.text, QTextDocument::MarkdownDialectGitHub);
      break;
    default:
      qCritical() << "Unexpected msg.properties().contentType():" << int(markup.value());
      return;
  }
  bool cut = precut || bounded.cut;
  if (document->isEmpty() && !cut) return;
  // Before anything lays the document out or walks it.
  cut = text_message_view_kit_impl::DocumentBounds::bound(document) || cut;
  displayImagesAsBlocks(document);
  formatUserTags(document, userIds);
  formatLinks(markup, document);
  cut = text_message_view_kit_impl::EmojiPictures::replaceEmojiBeyondBound(document) || cut;
  EmojiUtil::substituteEmojis(document);
  if (cut) appendShortenedNotice(document);
}

void TextDocumentBuilder::displayImagesAsBlocks(QTextDocument* document) {
  const QString objectCharacter(QChar::ObjectReplacementCharacter);
  QTextCursor found = document->find(objectCharacter, 0);
  while (!found.isNull()) {
    int position = found.selectionStart();
    QTextCursor cursor(document);
    cursor.setPosition(position + 1);
    QTextCharFormat charFormat = cursor.charFormat();
    if (charFormat.objectType() != QTextFormat::ImageObject) {
      found = document->find(objectCharacter, position + 1);
      continue;
    }
    int marks = 0;
    cursor.setPosition(position);
    if (!cursor.atBlockStart() && !isLineOrParagraphSeparator(document->characterAt(position - 1))) {
      cursor.insertBlock();
      ++position;
      marks |= 1;
    }
    cursor.setPosition(position + 1);
    if (!cursor.atBlockEnd() && !isLineOrParagraphSeparator(document->characterAt(position + 1))) {
      cursor.insertBlock();
      marks |= 2;
    }
    QTextImageFormat imageFormat = charFormat.toImageFormat();
    if (!imageFormat.isAnchor()) {
      imageFormat.setAnchor(true);
      imageFormat.setAnchorHref(imageFormat.name());
      imageFormat.setAnchorNames({imageFormat.name()});
    }
    imageFormat.setProperty(ImageBlockBreaksProperty, marks);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(imageFormat);
    found = document->find(objectCharacter, position + 1);
  }
}

void TextDocumentBuilder::formatUserTags(QTextDocument* document, const QList<qint64>& userIds) const {
  if (m_textOnly || userIds.isEmpty()) return;
  QTextCharFormat mentionFormat;
  mentionFormat.setForeground(MPalette::instance(m_widget)->link());
  mentionFormat.setAnchor(true);
  mentionFormat.setUnderlineStyle(QTextCharFormat::NoUnderline);
  for (const qint64 userId : userIds) {
    const User user = m_engine->userEngine()->findUserByUserId(userId);
    if (user.isNull() || user.userName().isEmpty()) continue;
    mentionFormat.setAnchorHref(EntityUrl(EntityUrl::User, userId).toUrlString());
    const QString mention = QLatin1Char('@') + user.userName();
    QTextCursor found = document->find(mention, 0);
    while (!found.isNull()) {
      found.mergeCharFormat(mentionFormat);
      found = document->find(mention, found);
    }
  }
}

void TextDocumentBuilder::formatLinks(const TextMarkupType& markup, QTextDocument* document) const {
  if (m_textOnly) return;
  switch (markup.value()) {
    case TextMarkupType::TextPlain:
      formatLinksInPlainText(document);
      return;
    case TextMarkupType::TextHtml:
    case TextMarkupType::TextMarkdown:
      formatLinksInHtml(document);
      return;
    case TextMarkupType::TextCode:
    case TextMarkupType::TextLatex:
      return;
  }
  qCritical() << "Unexpected TextMessageContentType:" << int(markup.value());
}

void TextDocumentBuilder::formatLinksInPlainText(QTextDocument* document) const {
  const QList<HrefToken> tokens = HrefTokenizer().tokenize(document->toPlainText());
  if (tokens.isEmpty()) return;
  QTextCharFormat linkFormat;
  linkFormat.setAnchor(true);
  linkFormat.setForeground(MPalette::instance(m_widget)->link());
  linkFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
  QTextCursor cursor(document);
  for (HrefToken token : tokens) {
    if (!token.isLink()) continue;
    EntityUrl::processQueldaUrlInHrefToken(&token);
    linkFormat.setAnchorHref(token.toUrl().toString());
    cursor.setPosition(token.startIndex());
    cursor.setPosition(token.endIndex(), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(linkFormat);
  }
}

void TextDocumentBuilder::formatLinksInHtml(QTextDocument* document) const {
  // The colour Qt's HTML and Markdown readers give anchors that bring no colour of their own.
  const QColor readerLinkColor = QGuiApplication::palette().color(QPalette::Link);
  QTextCharFormat linkFormat;
  linkFormat.setForeground(MPalette::instance(m_widget)->link());
  linkFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
  // Ranges first: merging formats while walking the fragments would change the fragments walked.
  QList<std::pair<int, int>> ranges;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isAnchor() || format.foreground().color() != readerLinkColor) continue;
      ranges.append({fragment.position(), fragment.position() + fragment.length()});
    }
  }
  QTextCursor cursor(document);
  for (const auto& [start, end] : ranges) {
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(linkFormat);
  }
}

}  // namespace text_message_view_kit
