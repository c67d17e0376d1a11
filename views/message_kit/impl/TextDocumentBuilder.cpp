#include "views/message_kit/TextDocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "core/html_util/HrefTokenizer.h"
#include "core/html_util/MarkupReading.h"
#include "engine/Engine.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "look/EmojiPictures.h"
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
#include "views/message_kit/impl/MessageKitTexts.h"

namespace {

// Layout stays off while content is loaded and formatted, so it runs once afterwards, whichever
// way the step ends (the builder's documents start with their layout off, so that not even the
// empty document is laid out first). Text-only documents are read, never shown: their layout stays off (laying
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

QList<int> imagePositions(const QTextDocument* document) {
  // From one walk over the fragments: QTextDocument::find copies the whole paragraph on every
  // call, which for a paragraph of thousands of images took time in the square of their number.
  QList<int> positions;
  // Each image is an object character: a document without one (nearly every message) needs no walk.
  if (!document->toRawText().contains(QChar::ObjectReplacementCharacter)) return positions;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.charFormat().objectType() != QTextFormat::ImageObject) continue;
      const QString text = fragment.text();
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar::ObjectReplacementCharacter) positions.append(fragment.position() + int(i));
      }
    }
  }
  return positions;
}

// Emoji lie outside ASCII: in a document of ASCII text, paragraph breaks and the marks Qt puts
// around frames (tables) alone, as most messages are, there is none to find, and each emoji step
// walks every fragment of the document.
bool mayHoldEmoji(QStringView text) {
  constexpr char16_t BeginningOfFrame = 0xFDD0;
  constexpr char16_t EndOfFrame = 0xFDD1;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit >= 0x80 && unit != QChar::ParagraphSeparator && unit != BeginningOfFrame && unit != EndOfFrame) return true;
  }
  return false;
}

// The text of a document just made, as setPlainText() puts it in without first clearing it: a
// clear deletes and makes again every part a new document starts with. Outside an edit block the
// cursor would lay out the paragraph it ends in to know where it stands.
void insertPlainText(QTextDocument* document, const QString& text) {
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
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
    insertPlainText(document, meetingTitle(textMessage));
  }
  document->setLayoutEnabled(true);
  return document;
}

TextDocument* TextDocumentBuilder::createMessageBodyTextDocument(const TextMessage& textMessage) const {
  TextDocument* document = createDocument();
  if (textMessage.text().isEmpty()) {
    document->setLayoutEnabled(true);
  } else {
    setContent(document, textMessage);
  }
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
  // Its layout is enabled once the content is in (see DocumentLayoutOff).
  auto* document = new TextDocument(nullptr, TextDocument::StartLayout::Off);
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
  bool cut = false;
  const QString text = TextMessageUtil(m_engine).shownText(textMessage, &userIds, &cut);
  const TextMarkupType markup = textMessage.textMarkupType();
  bool linksFormatted = false;
  switch (markup.value()) {
    case TextMarkupType::TextPlain:
    case TextMarkupType::TextCode:
    case TextMarkupType::TextLatex:
      insertPlainText(document, text);
      break;
    case TextMarkupType::TextHtml:
    case TextMarkupType::TextMarkdown: {
      // Anchors read straight into the document come in the look the link step gives them, and it
      // need not walk the document for them.
      const QBrush linkForeground = m_textOnly ? QBrush() : QBrush(MPalette::instance(m_widget)->link());
      const QBrush* look = m_textOnly ? nullptr : &linkForeground;
      linksFormatted = markup.value() == TextMarkupType::TextHtml
                           ? markup_reading::readHtml(document, text, look)
                           : markup_reading::readMarkdown(document, text, QTextDocument::MarkdownDialectGitHub, look);
      break;
    }
    default:
      qCritical() << "Unexpected msg.properties().contentType():" << int(markup.value());
      return;
  }
  if (document->isEmpty() && !cut) return;
  // Before anything lays the document out or walks it.
  cut = text_message_view_kit_impl::DocumentBounds::bound(document) || cut;
  {
    // Outside an edit block every cursor placed below lays out the paragraph it stands in: a
    // paragraph of thousands of images, mentions or links took seconds, in the square of their
    // number. Inside one the document is brought up to date once, at its end.
    QTextCursor edit(document);
    edit.beginEditBlock();
    displayImagesAsBlocks(document);
    formatUserTags(document, userIds, mentionsUnderlined(markup));
    if (!linksFormatted) formatLinks(markup, document);
    edit.endEditBlock();
  }
  // A plain document holds the text it was given with its line breaks made paragraph breaks (or,
  // bounded, a part of it; mention formats change no text): that text tells without a copy.
  const bool plain = markup.value() != TextMarkupType::TextHtml && markup.value() != TextMarkupType::TextMarkdown;
  const QString rawText = plain ? QString() : document->toRawText();
  if (mayHoldEmoji(plain ? QStringView(text) : QStringView(rawText))) {
    // One walk finds the emoji for both: those past the bound become pictures, the others get
    // the emoji font.
    QList<EmojiPictures::Cluster> glyphRuns;
    cut = EmojiPictures::replaceEmojiBeyondBound(document, &glyphRuns) || cut;
    EmojiUtil::substituteEmojis(document, glyphRuns);
  }
  if (cut) appendShortenedNotice(document);
}

void TextDocumentBuilder::displayImagesAsBlocks(QTextDocument* document) {
  const QList<int> images = imagePositions(document);
  // Every block inserted moves the images after it one position on.
  int inserted = 0;
  for (const int original : images) {
    int position = original + inserted;
    QTextCursor cursor(document);
    cursor.setPosition(position + 1);
    QTextImageFormat imageFormat = cursor.charFormat().toImageFormat();
    int marks = 0;
    cursor.setPosition(position);
    if (!cursor.atBlockStart() && !isLineOrParagraphSeparator(document->characterAt(position - 1))) {
      cursor.insertBlock();
      ++position;
      ++inserted;
      marks |= 1;
    }
    cursor.setPosition(position + 1);
    if (!cursor.atBlockEnd() && !isLineOrParagraphSeparator(document->characterAt(position + 1))) {
      cursor.insertBlock();
      ++inserted;
      marks |= 2;
    }
    if (!imageFormat.isAnchor()) {
      imageFormat.setAnchor(true);
      imageFormat.setAnchorHref(imageFormat.name());
      imageFormat.setAnchorNames({imageFormat.name()});
    }
    imageFormat.setProperty(ImageBlockBreaksProperty, marks);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(imageFormat);
  }
}

bool TextDocumentBuilder::mentionsUnderlined(const TextMarkupType& markup) const {
  if (markup.value() != TextMarkupType::TextHtml && markup.value() != TextMarkupType::TextMarkdown) return false;
  // The link step of HTML and Markdown underlines every anchor in the reader's link colour, and a
  // mention is an anchor in the link colour: where the two colours are one, it is underlined too.
  const QColor readerLinkColor = QGuiApplication::palette().color(QPalette::Link);
  return MPalette::instance(m_widget)->link() == readerLinkColor;
}

void TextDocumentBuilder::formatUserTags(QTextDocument* document, const QList<qint64>& userIds,
                                         bool underlined) const {
  if (m_textOnly || userIds.isEmpty()) return;
  struct Mention {
    QString text;
    QString href;
  };
  QList<Mention> mentions;
  for (const qint64 userId : userIds) {
    const User user = m_engine->userEngine()->findUserByUserId(userId);
    if (user.isNull() || user.userName().isEmpty()) continue;
    mentions.append({QLatin1Char('@') + user.userName(), EntityUrl(EntityUrl::User, userId).toUrlString()});
  }
  if (mentions.isEmpty()) return;
  QTextCharFormat mentionFormat;
  mentionFormat.setForeground(MPalette::instance(m_widget)->link());
  mentionFormat.setAnchor(true);
  mentionFormat.setUnderlineStyle(underlined ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
  // Each paragraph's text once, matched as QTextDocument::find matches (case aside, a no-break
  // space as a space), which copies the whole paragraph again for every match it returns. Every
  // mention starts at an "@": only those places are compared. The users are taken in the order
  // given, so where two names overlap ("@ann", "@ann lee") the later one's link stays.
  QTextCursor cursor(document);
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QString text = block.text();
    if (!text.contains(QLatin1Char('@'))) continue;
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    const QStringView view(text);
    for (const Mention& mention : mentions) {
      mentionFormat.setAnchorHref(mention.href);
      for (qsizetype at = text.indexOf(QLatin1Char('@')); at >= 0;) {
        if (!view.sliced(at).startsWith(mention.text, Qt::CaseInsensitive)) {
          at = text.indexOf(QLatin1Char('@'), at + 1);
          continue;
        }
        cursor.setPosition(block.position() + int(at));
        cursor.setPosition(block.position() + int(at + mention.text.size()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mentionFormat);
        at = text.indexOf(QLatin1Char('@'), at + mention.text.size());
      }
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
  const QList<HrefToken> links = HrefTokenizer().links(document->toPlainText());
  // Most messages hold no link, and need no format or cursor.
  if (links.isEmpty()) return;
  QTextCharFormat linkFormat;
  linkFormat.setAnchor(true);
  linkFormat.setForeground(MPalette::instance(m_widget)->link());
  linkFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
  QTextCursor cursor(document);
  for (HrefToken token : links) {
    EntityUrl::processQueldaUrlInHrefToken(&token);
    linkFormat.setAnchorHref(token.toUrlString());
    cursor.setPosition(token.startIndex());
    cursor.setPosition(token.endIndex(), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(linkFormat);
  }
}

void TextDocumentBuilder::formatLinksInHtml(QTextDocument* document) const {
  // The colour Qt's HTML and Markdown readers give anchors that bring no colour of their own.
  const QColor readerLinkColor = QGuiApplication::palette().color(QPalette::Link);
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
  if (ranges.isEmpty()) return;
  QTextCharFormat linkFormat;
  linkFormat.setForeground(MPalette::instance(m_widget)->link());
  linkFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
  QTextCursor cursor(document);
  for (const auto& [start, end] : ranges) {
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(linkFormat);
  }
}

}  // namespace text_message_view_kit
