/*
 * Draws a short quote of another message: the author's name above at most two lines of text, with
 * a vertical bar at the left. The constructor looks the message up, builds the labels and fills in
 * the text; later engine updates refresh the text when they carry the same message id. The text
 * passes through shownQuoteText(), which bounds it, puts in user names, has quoteTextOf() turn
 * markup into plain text, and cuts the result for display.
 */
#include "views/message_kit/TextMessageQuoteWidget.h"

#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/html_util/MarkupBounds.h"
#include "core/html_util/SafeTextDocument.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "look/DpiInfo.h"
#include "look/EmojiPictures.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/mlabel/MLabel.h"

namespace {

// In this margin paintEvent() draws the bar. Its right edge lies at a quarter of the margin plus
// one and a half bar widths, here 2.5 + 3 = 5.5 of the 10, so a wider bar or a smaller margin can
// bring it into the text.
constexpr int kQuoteLeftMarginInDip = 10;
constexpr int kQuoteRightMarginInDip = 2;
constexpr int kQuoteBottomMarginInDip = 2;
constexpr int kQuoteBarWidthInDip = 2;
// UTF-16 units of a quoted message's HTML or Markdown that are read for its first lines.
constexpr qsizetype kMaxQuotedMarkupLength = 4096;

}  // namespace

TextMessageQuoteWidget::TextMessageQuoteWidget(qint64 textMessageId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  Engine* engine = viewContext->model()->engine();
  const TextMessage textMessage = engine->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);

  m_authorLabel = new UserDisplayNameLabel(textMessage.isNull() ? 0 : textMessage.userId(), viewContext, this);
  m_authorLabel->setTextContrastLevel(2);
  m_textLabel = new MLabel(this);
  m_textLabel->setTextContrastLevel(2);
  m_textLabel->setMaxTextLinesCount(2);
  m_textLabel->setMultilineTextEnabled(true);
  m_textLabel->setWordWrapEnabled(true);
  m_textLabel->setTextElidingEnabled(true);

  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  // paintEvent() reads these margins back from the layout to place the bar.
  layout->setContentsMargins(dpi.dipToLogicalMargins(kQuoteLeftMarginInDip, 0, kQuoteRightMarginInDip,
                                                     kQuoteBottomMarginInDip));
  layout->setSpacing(0);
  layout->addWidget(m_authorLabel);
  layout->addWidget(m_textLabel);
  refreshTextMessageText(textMessage);

  // With this widget as context the connection ends when the widget is destroyed, so the captured
  // pointer is not used afterwards.
  connect(engine, &Engine::engineEvent, this, [this](const EngineEvent& event) { onEngineEvent(event); });
}

QString TextMessageQuoteWidget::quoteTextOf(const TextMessage& textMessage, const QString& textWithUserNames) {
  QString text;
  const TextMarkupType markup = textMessage.textMarkupType();
  if (markup == TextMarkupType::TextHtml || markup == TextMarkupType::TextMarkdown) {
    // The quote shows the first lines, which the start of the markup gives; reading all of a long
    // text would cost time for nothing (Qt reads deeply nested lists in time of the square of
    // their depth).
    const QString start = textWithUserNames.left(kMaxQuotedMarkupLength);
    text = markup == TextMarkupType::TextHtml
               ? SafeTextDocument::plainTextOfHtml(start)
               : SafeTextDocument::plainTextOfMarkdown(start, QTextDocument::MarkdownFeatures(0x104F0C));
  } else {
    text = textWithUserNames;
  }
  // Line breaks are left out of this class on purpose of the next step, which works by lines.
  static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
  // Matches from the start of one line to the start of a later one with nothing but white space
  // between: "a\n\n \nb" becomes "a\nb". The blank before the first word of a line stays, as no
  // line starts after it.
  static const QRegularExpression emptyLines(QStringLiteral("^\\s*^"), QRegularExpression::MultilineOption);
  text.replace(blanks, QStringLiteral(" "));
  text.replace(emptyLines, QString());
  return text;
}

QString TextMessageQuoteWidget::shownQuoteText(Engine* engine, const TextMessage& textMessage) {
  // Another user's text, read by Qt and laid out in two lines: bounded before either.
  const QString stored =
      MarkupBounds::boundedText(textMessage.text(), TextMessageUtil::boundsMarkup(textMessage.textMarkupType()));
  // Names can be longer than the tags they replace, so the bound set above no longer holds for
  // withNames; quoteTextOf() cuts markup again before it is parsed.
  const QString withNames = TextMessageUtil(engine).convertUserTagsToUserNames(stored, nullptr, nullptr);
  return EmojiPictures::cutBeforeEmoji(MarkupBounds::preview(quoteTextOf(textMessage, withNames)));
}

void TextMessageQuoteWidget::refreshTextMessageText(const TextMessage& textMessage) {
  const QString text = shownQuoteText(m_viewContext->model()->engine(), textMessage);
  m_textLabel->setText(text);
  // A message without text hides the label, leaving the author's line without an empty row below
  // it.
  m_textLabel->setVisible(!text.isEmpty());
}

void TextMessageQuoteWidget::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
  for (const TextMessage& textMessage : updated.textMessages()) {
    if (textMessage.textMessageId() == m_textMessageId) {
      // The text is taken from the message in the event, with no new lookup in the engine.
      refreshTextMessageText(textMessage);
      return;
    }
  }
}

void TextMessageQuoteWidget::paintEvent(QPaintEvent*) {
  const DpiInfo dpi(this);
  const QMargins margins = layout()->contentsMargins();
  const double penWidth = dpi.dipToLogicalX(double(kQuoteBarWidthInDip));
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(MPalette::instance(this)->text(2), penWidth);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  // At one logical pixel per dip this is 10 * 0.25 + 2 = 4.5, so the 2 wide bar covers 3.5 to 5.5.
  const double x = margins.left() * 0.25 + penWidth;
  // Round caps reach half a pen width past both ends; the inset of a whole pen width keeps them
  // within the widget.
  painter.drawLine(QPointF(x, margins.top() + penWidth), QPointF(x, height() - margins.bottom() - penWidth));
}
