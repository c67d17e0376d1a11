#include "views/text_message_widget/impl/TextDocumentWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "config/ConfigUpdatedEvent.h"
#include "core/html_util/DocumentPictures.h"
#include "core/html_util/SafeTextDocument.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "config/ApplicationConfig.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/impl/TextImageHandler.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/formulas/LaTeXParser.h"
#include "views/formulas/LatexRenderer.h"
#include "views/web_resources/WebResourceCache.h"

namespace text_message_widget_impl {

namespace {

// Whether test(block text, line, next line) holds for a line that broke to fit, that is one not
// ended by a line separator (which such a line holds as its last character).
template <typename Test>
bool anyLineBrokenToFit(const QTextDocument* document, const Test& test) {
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() < 2) continue;
    const QString text = block.text();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const int end = line.textStart() + line.textLength();
      if (end >= 1 && end <= text.size() && text.at(end - 1) == QChar::LineSeparator) continue;
      if (test(text, line, layout->lineAt(i + 1))) return true;
    }
  }
  return false;
}

// Whether nothing in the document takes its size from the text width: no frame (tables) and no
// fixed frame size, no horizontal ruler, no object but emoji pictures (images are fitted into the
// width).
bool isNothingSizedByTheWidth(const QTextDocument* document) {
  const QTextFrameFormat root = document->rootFrame()->frameFormat();
  if (!document->rootFrame()->childFrames().isEmpty() || root.hasProperty(QTextFormat::FrameWidth) ||
      root.hasProperty(QTextFormat::FrameHeight))
    return false;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const int objectType = it.fragment().charFormat().objectType();
      if (objectType != QTextFormat::NoObject && objectType != text_message_view_kit::EmojiPictureObject) return false;
    }
  }
  return true;
}

// Whether the first character a cursor steps over in the paragraph (its first grapheme) ends in
// an image. The step breaks the paragraph's text into items and graphemes, which its layout does
// again anyway: a paragraph with no image, as nearly every one is, has none to end in.
bool startsWithImage(const QTextBlock& block) {
  if (block.length() <= 1) return false;
  bool holdsImage = false;
  for (auto it = block.begin(); !it.atEnd() && !holdsImage; ++it)
    holdsImage = it.fragment().charFormat().objectType() == QTextFormat::ImageObject;
  if (!holdsImage) return false;
  QTextCursor first(block);
  first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  return first.charFormat().objectType() == QTextFormat::ImageObject;
}

}  // namespace

namespace text_document_widgets {

bool hasSearchResults(const Model* model, qint64 roomId) {
  const CRoom* room = model->roomPool()->findCRoomByRoomId(roomId);
  return room && room->textMessageSearch()->searchResultsCount() > 0;
}

void makeSearchHandler(TextMessageWidgetNeeds* needs, text_message_view_kit::GenericTextDocumentWidget* widget) {
  if (const auto& create = TextMessageWidgetSlots::instance().textSearchHandler) create(needs, widget, widget);
}

// The document widgets of a model's messages that wait for their room's search to find something
// before they get a search handler. A history shows thousands of messages one after another and
// seldom searches: a handler for each was an object and two connections made and undone every
// time, and every model event reached each of them. Without hits there is nothing to paint, so a
// handler made once the search has hits paints what one made with the widget would.
class SearchHandlerMaker : public QObject {
 public:
  static void wait(TextMessageWidgetNeeds* needs, TextDocumentWidget* widget) {
    Model* model = Util::model(needs);
    SearchHandlerMaker* maker = nullptr;
    for (SearchHandlerMaker* made : std::as_const(makers())) {
      if (made->parent() == model) maker = made;
    }
    if (!maker) maker = new SearchHandlerMaker(model);
    maker->m_waiting.insert(widget, needs);
  }

  static void forget(TextDocumentWidget* widget) {
    for (SearchHandlerMaker* maker : std::as_const(makers())) maker->m_waiting.remove(widget);
  }

  ~SearchHandlerMaker() override { makers().removeOne(this); }

 private:
  explicit SearchHandlerMaker(Model* model) : QObject(model) {
    makers().append(this);
    connect(model, &Model::modelEvent, this, &SearchHandlerMaker::onModelEvent);
  }

  static QList<SearchHandlerMaker*>& makers() {
    static QList<SearchHandlerMaker*> all;
    return all;
  }

  void onModelEvent(const ModelEvent& event) {
    if (event.type() != ModelEventType::TextMessageSearchChanged || m_waiting.isEmpty()) return;
    const qint64 roomId = static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId;
    if (!hasSearchResults(static_cast<const Model*>(parent()), roomId)) return;
    QList<std::pair<TextDocumentWidget*, TextMessageWidgetNeeds*>> ready;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
      if (Util::roomId(it.value()) == roomId) {
        ready.append({it.key(), it.value()});
        it = m_waiting.erase(it);
      } else {
        ++it;
      }
    }
    for (const auto& [widget, needs] : std::as_const(ready)) widget->madeSearchHandler(needs);
  }

  QHash<TextDocumentWidget*, TextMessageWidgetNeeds*> m_waiting;
};

// The monospaced font of code and formulas at the user's code zoom.
QFont monospacedMessageFont(const QWidget* widget) {
  const FontsAndUiScaleConfig& config = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global());
  QFont font = Typography::global()->monospacedFont();
  font.setFamily(config.monospacedFontFamily());
  font.setPixelSize(qRound(DpiInfo(widget).dipToLogicalY(14.0) * config.monospacedFontZoomPercent() / 100));
  return font;
}

bool isMessageUpdatedIn(const EngineEvent& event, qint64 textMessageId, TextMessage* updated) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return false;
  for (const TextMessage& message : static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages()) {
    if (message.textMessageId() == textMessageId) {
      if (updated) *updated = message;
      return true;
    }
  }
  return false;
}

}  // namespace text_document_widgets

// --- TextDocumentWidget ---

TextDocumentWidget::TextDocumentWidget(QWidget* parent) : GenericTextDocumentWidget(parent) {
  setAttribute(Qt::WA_MouseTracking);
  setGlyphsCacheEnabled(true);
  updateTabDistance();
  updateLineSpacing();
}

// The tab distance and line spacing reach the document through prepareDocument().
TextDocumentWidget::TextDocumentWidget(WithoutFirstDocument, QWidget* parent)
    : GenericTextDocumentWidget(WithoutFirstDocument{}, parent) {
  setAttribute(Qt::WA_MouseTracking);
  setGlyphsCacheEnabled(true);
}

TextDocumentWidget::~TextDocumentWidget() {
  if (m_awaitsSearchHandler) text_document_widgets::SearchHandlerMaker::forget(this);
}

void TextDocumentWidget::attachSearchHandler(TextMessageWidgetNeeds* needs) {
  if (!TextMessageWidgetSlots::instance().textSearchHandler) return;
  if (text_document_widgets::hasSearchResults(Util::model(needs), Util::roomId(needs))) {
    text_document_widgets::makeSearchHandler(needs, this);
    return;
  }
  m_awaitsSearchHandler = true;
  text_document_widgets::SearchHandlerMaker::wait(needs, this);
}

void TextDocumentWidget::madeSearchHandler(TextMessageWidgetNeeds* needs) {
  m_awaitsSearchHandler = false;
  text_document_widgets::makeSearchHandler(needs, this);
}

void TextDocumentWidget::setLineSpacingPercent(int percent) {
  percent = std::clamp(percent, 100, 250);
  if (percent == m_lineSpacingPercent) return;
  m_lineSpacingPercent = percent;
  updateLineSpacing();
}

void TextDocumentWidget::setSpacesCountInTab(int count) {
  if (count < 2) count = 1;
  if (count == m_spacesCountInTab) return;
  m_spacesCountInTab = count;
  updateTabDistance();
}

void TextDocumentWidget::forgetMeasurements() const {
  m_measuredSizeHint = QSize();
  m_widthBelowSizeHint = -1;
  m_measuredHeights.fill({-1, 0});
  m_unwrappedMinimumTextWidth.reset();
  ++m_measurementsRevision;
}

void TextDocumentWidget::setDocumentTextWidth(qreal textWidth) const {
  QTextDocument* doc = documentAsIs();
  if (!isLayoutDeferred() && qFuzzyCompare(doc->textWidth(), textWidth)) return;
  // The layout's size and update signals would reach the widget and the bubble as changes.
  const QSignalBlocker documentBlocker(doc);
  const QSignalBlocker layoutBlocker(doc->documentLayout());
  doc->setTextWidth(textWidth);
}

QSize TextDocumentWidget::sizeHint() const {
  if (!m_measuredSizeHint.isValid()) {
    if (!isSizedAsUnwrapped()) setDocumentTextWidth(-1);
    const QMargins margins = contentsMargins();
    QTextDocument* doc = documentAsIs();
    m_measuredSizeHint = QSize(int(std::ceil(doc->idealWidth())) + margins.left() + margins.right(),
                               std::max(0, int(std::ceil(doc->size().height())) + margins.top() + margins.bottom()));
  }
  return m_measuredSizeHint;
}

std::optional<QSize> TextDocumentWidget::sizeHintWithin(int width) const {
  const auto within = [width](const QSize& hint) { return hint.width() <= width ? std::optional(hint) : std::nullopt; };
  if (m_measuredSizeHint.isValid()) return within(m_measuredSizeHint);
  if (width <= m_widthBelowSizeHint) return std::nullopt;
  const int textWidth = documentTextWidthForWidth(width);
  if (textWidth <= 0 || isLaidOutAsUnwrapped()) return within(sizeHint());
  // Laid out at the width it would be shown at if its text is wider: a line that had to break
  // there proves it is, and that layout is the one shown.
  if (!GenericTextDocumentWidget::isLaidOutAtTextWidth(textWidth)) setDocumentTextWidth(textWidth);
  if (isWiderThanLaidOutTextWidth()) {
    m_widthBelowSizeHint = width;
    return std::nullopt;
  }
  return within(sizeHint());
}

int TextDocumentWidget::heightForWidth(int width) const {
  for (const auto& [measuredWidth, height] : m_measuredHeights) {
    if (measuredWidth == width) return height;
  }
  const QMargins margins = contentsMargins();
  const int textWidth = width - margins.left() - margins.right();
  int height = margins.top() + margins.bottom();
  if (textWidth > 0) {
    if (!isLaidOutAtTextWidth(textWidth)) setDocumentTextWidth(textWidth);
    height += int(std::ceil(documentAsIs()->size().height()));
  }
  height = std::max(0, height);
  m_measuredHeights[size_t(m_nextMeasuredHeight)] = {width, height};
  m_nextMeasuredHeight = (m_nextMeasuredHeight + 1) % int(m_measuredHeights.size());
  return height;
}

int TextDocumentWidget::documentTextWidthForWidth(int width) const {
  const QMargins margins = contentsMargins();
  return width - margins.left() - margins.right();
}

void TextDocumentWidget::syncDocumentTextWidth() const {
  const int textWidth = getDocumentTextWidth();
  if (!isLaidOutAtTextWidth(textWidth)) setDocumentTextWidth(textWidth);
}

bool TextDocumentWidget::isLaidOutAtTextWidth(int textWidth) const {
  return GenericTextDocumentWidget::isLaidOutAtTextWidth(textWidth) || isUnwrappedLayoutAt(textWidth);
}

void TextDocumentWidget::paintEvent(QPaintEvent* event) {
  // Qt paints a document within the width it was laid out at, which unwrapped is the text's own,
  // and leaves it out of a paint that starts right of that: the mark of a selected paragraph end
  // past the longest line, or a glyph reaching into a strip right of the text, would be missing.
  // Such paints take the layout at the widget's width.
  const int textWidth = getDocumentTextWidth();
  if (GenericTextDocumentWidget::isLaidOutAtTextWidth(textWidth)) {
    GenericTextDocumentWidget::paintEvent(event);
    return;
  }
  const QTextDocument* doc = document();
  const qreal laidOutRight = doc->documentLayout()->frameBoundingRect(doc->rootFrame()).right();
  const bool paintsPastTheText = hasSelection() || !extraSelections().isEmpty() ||
                                 mapToDoc(event->rect().topLeft()).x() >= std::floor(laidOutRight);
  if (paintsPastTheText || !isUnwrappedLayoutAt(textWidth)) setDocumentTextWidth(textWidth);
  GenericTextDocumentWidget::paintEvent(event);
}

bool TextDocumentWidget::event(QEvent* event) {
  if (event->type() == QEvent::ContentsRectChange) {
    forgetMeasurements();
    updateGeometry();
  }
  return GenericTextDocumentWidget::event(event);
}

void TextDocumentWidget::watchDocumentLayout() {
  QTextDocument* doc = documentAsIs();
  if (!doc) return;
  // Whatever changes the document's layout outside a measurement (its content, a loaded image,
  // a subclass setting the width) makes the remembered sizes stale.
  connect(doc, &QTextDocument::contentsChanged, this, &TextDocumentWidget::onMeasuresChanged, Qt::UniqueConnection);
  connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          &TextDocumentWidget::onMeasuresChanged, Qt::UniqueConnection);
  connect(doc, &QTextDocument::documentLayoutChanged, this, &TextDocumentWidget::onDocumentLayoutReplaced,
          Qt::UniqueConnection);
}

void TextDocumentWidget::onMeasuresChanged() { forgetMeasurements(); }

void TextDocumentWidget::onDocumentLayoutReplaced() {
  forgetMeasurements();
  watchDocumentLayout();
}

void TextDocumentWidget::setDocument(QTextDocument* doc) {
  const bool docSignals = doc ? doc->blockSignals(true) : false;
  const bool ownSignals = blockSignals(true);
  // The tab distance and line spacing are set by prepareDocument() before the layout is enabled.
  GenericTextDocumentWidget::setDocument(doc);
  blockSignals(ownSignals);
  if (doc) doc->blockSignals(docSignals);
  forgetMeasurements();
  watchDocumentLayout();
  emit documentChanged();
}

void TextDocumentWidget::prepareDocument() {
  updateTabDistance();
  updateLineSpacing();
}

void TextDocumentWidget::updateTabDistance() {
  forgetMeasurements();
  QTextDocument* doc = documentAsIs();
  if (!doc) return;
  QTextOption option = doc->defaultTextOption();
  option.setTabStopDistance(QFontMetrics(doc->defaultFont()).horizontalAdvance(QLatin1Char(' ')) * m_spacesCountInTab);
  doc->setDefaultTextOption(option);
  updateGeometry();
  update();
}

void TextDocumentWidget::updateLineSpacing() {
  forgetMeasurements();
  QTextDocument* doc = documentAsIs();
  if (!doc) return;
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    QTextCursor blockCursor(block);
    QTextBlockFormat format = block.blockFormat();
    if (startsWithImage(block))
      format.setLineHeight(1.0, QTextBlockFormat::SingleHeight);
    else
      format.setLineHeight(m_lineSpacingPercent, QTextBlockFormat::ProportionalHeight);
    blockCursor.setBlockFormat(format);
  }
  cursor.endEditBlock();
  updateGeometry();
  update();
}

QObject* TextDocumentWidget::imageHandler(ViewContext* viewContext) {
  // One for all: every update of the message builds its document again, and a handler each time
  // stayed as long as the widget.
  if (!m_imageHandler) m_imageHandler = new TextImageHandler(viewContext, this);
  return m_imageHandler;
}

QRect TextDocumentWidget::lastLineGeometry() const { return lastLineGeometryAt(size()); }

QRect TextDocumentWidget::lastLineGeometryForSize(const QSize& size) const {
  const int textWidth = documentTextWidthForWidth(size.width());
  if (documentAsIs() && !isLaidOutAtTextWidth(textWidth) && !isLastLineAsUnwrapped(textWidth))
    setDocumentTextWidth(textWidth);
  return lastLineGeometryAt(size);
}

bool TextDocumentWidget::isLastLineAsUnwrapped(int textWidth) const {
  // The size hint lays the document out unwrapped, and the bubble asks for the last line at that
  // width next; a body narrower than its hint would then be laid out a third time. At any width
  // the unwrapped lines fit in, the lines break as they do unwrapped, and a last line aligned to
  // the left outside any table or frame stays where it is.
  const QTextDocument* doc = documentAsIs();
  if (!isLaidOutAsUnwrapped() || textWidth < int(std::ceil(doc->idealWidth()))) return false;
  if (!doc->rootFrame()->childFrames().isEmpty()) return false;
  const QTextLayout* layout = doc->lastBlock().layout();
  if (!layout || layout->lineCount() == 0) return false;
  return (layout->textOption().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == Qt::AlignLeft;
}

bool TextDocumentWidget::isUnwrappedLayoutAt(int textWidth) const {
  if (!isLaidOutAsUnwrapped() || textWidth < int(std::ceil(documentAsIs()->idealWidth()))) return false;
  const std::optional<qreal>& minimum = unwrappedMinimumTextWidth();
  return minimum && textWidth >= *minimum;
}

const std::optional<qreal>& TextDocumentWidget::unwrappedMinimumTextWidth() const {
  if (!m_unwrappedMinimumTextWidth) m_unwrappedMinimumTextWidth = unwrappedLayoutMinimumTextWidth();
  return *m_unwrappedMinimumTextWidth;
}

bool TextDocumentWidget::isLaidOutAsUnwrapped() const {
  const QTextDocument* doc = documentAsIs();
  if (!doc || isLayoutDeferred()) return false;
  if (doc->textWidth() < 0) return true;
  // The lines of a layout that broke none are the unwrapped ones; they stand where the unwrapped
  // layout puts them where any layout its lines fit in would put them alike.
  return !hasLineBrokenToFit() && unwrappedMinimumTextWidth().has_value();
}

bool TextDocumentWidget::isSizedAsUnwrapped() const {
  if (isLaidOutAsUnwrapped()) return true;
  const QTextDocument* doc = documentAsIs();
  if (!doc || isLayoutDeferred() || hasLineBrokenToFit()) return false;
  // Lines placed from the right or read from the right take the same room wherever they are put;
  // what is sized by the width may not.
  return isNothingSizedByTheWidth(doc);
}

bool TextDocumentWidget::hasLineBrokenToFit() const {
  return anyLineBrokenToFit(documentAsIs(), [](const QString&, const QTextLine&, const QTextLine&) { return true; });
}

bool TextDocumentWidget::isWiderThanLaidOutTextWidth() const {
  // The unwrapped layout puts a broken line and the one after it on one line, as wide as both
  // together at least (the spaces between them come on top): their glyphs keep their advances
  // wherever the text breaks, but for tabs, which reach to the next stop from where they start.
  // A pixel is left for rounding.
  const qreal textWidth = documentAsIs()->textWidth();
  const auto widerThanFits = [textWidth](const QString& text, const QTextLine& line, const QTextLine& next) {
    if (QStringView(text).mid(line.textStart(), next.textStart() + next.textLength() - line.textStart())
            .contains(QLatin1Char('\t')))
      return false;
    return line.naturalTextWidth() + next.naturalTextWidth() > textWidth + 1;
  };
  return anyLineBrokenToFit(documentAsIs(), widerThanFits);
}

std::optional<qreal> TextDocumentWidget::unwrappedLayoutMinimumTextWidth() const {
  // A line breaks only where the text it has so far no longer fits, so at a width where every
  // unwrapped line fits whole (trailing spaces too) the lines break as they do unwrapped. They
  // keep their places only where nothing is placed from the right edge: every paragraph left to
  // right and aligned to the left, nothing floating or in a frame (tables), no object sized by the
  // width (images are fitted into it). Nothing may be drawn across the width either: backgrounds
  // of paragraphs and of the document, rulers, a frame's border.
  const QTextDocument* doc = documentAsIs();
  const QTextFrameFormat root = doc->rootFrame()->frameFormat();
  if (!isNothingSizedByTheWidth(doc) || root.border() != 0 || root.background().style() != Qt::NoBrush)
    return std::nullopt;
  const qreal rootRight = root.rightMargin() + root.padding();
  qreal minimum = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0 || block.textDirection() != Qt::LeftToRight) return std::nullopt;
    if ((layout->textOption().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) != Qt::AlignLeft)
      return std::nullopt;
    const QTextBlockFormat format = block.blockFormat();
    if (format.background().style() != Qt::NoBrush || format.leftMargin() < 0 || format.rightMargin() < 0 ||
        format.textIndent() < 0)
      return std::nullopt;
    const qreal left = layout->position().x();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const qreal advance = std::max(line.naturalTextWidth(), line.horizontalAdvance());
      minimum = std::max(minimum, left + line.x() + advance + format.rightMargin() + rootRight);
    }
  }
  return minimum;
}

QRect TextDocumentWidget::lastLineGeometryAt(const QSize& size) const {
  QTextDocument* doc = document();
  if (!doc) return QRect();
  const QPoint origin = mapFromDoc(QPoint(0, 0));
  if (doc->isEmpty()) return QRect(origin, QSize(0, QFontMetrics(doc->defaultFont()).height()));
  const QTextBlock last = doc->lastBlock();
  QTextLayout* layout = last.layout();
  if (!layout || layout->lineCount() == 0) return QRect(QPoint(0, 0), size);
  const QTextLine line = layout->lineAt(layout->lineCount() - 1);
  const QRect lineRect = line.naturalTextRect().toRect();
  const QPoint blockPosition = layout->position().toPoint();
  return QRect(blockPosition + lineRect.topLeft() + origin, lineRect.size());
}

void TextDocumentWidget::mouseMoveEvent(QMouseEvent* event) {
  event->ignore();
  const bool overLink = event->buttons() == Qt::NoButton && !anchorAtCoord(event->position().toPoint()).isEmpty();
  setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextDocumentWidget::enterEvent(QEnterEvent*) {}

void TextDocumentWidget::leaveEvent(QEvent*) { setCursor(Qt::ArrowCursor); }

void TextDocumentWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) forgetMeasurements();
  GenericTextDocumentWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    updateTabDistance();
    updateLineSpacing();
  }
}

QPoint TextDocumentWidget::mapToDoc(const QPoint& point) const { return GenericTextDocumentWidget::mapToDoc(point); }

QPoint TextDocumentWidget::mapFromDoc(const QPoint& point) const {
  return GenericTextDocumentWidget::mapFromDoc(point);
}

// --- Title ---

TextMessageContentTitleWidget::TextMessageContentTitleWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : TextDocumentWidget(WithoutFirstDocument{}, parent), m_needs(needs) {
  setContentsMargins(DpiInfo(this).dipToLogical(QMargins(0, 0, 0, 3)));
  updateText();
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageContentTitleWidget::onEngineEvent);
  attachSearchHandler(needs);
}

void TextMessageContentTitleWidget::updateText() {
  const TextMessage message = Util::textMessage(m_needs);
  if (message.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(m_needs->textMessageId());
    if (!document()) setDocument(nullptr);
    return;
  }
  text_message_view_kit::TextDocumentBuilder builder(Util::engine(m_needs), imageHandler(m_needs->viewContext()), this);
  setDocument(builder.createTitleTextDocument(message));
}

void TextMessageContentTitleWidget::onEngineEvent(const EngineEvent& event) {
  if (text_document_widgets::isMessageUpdatedIn(event, m_needs->textMessageId(), nullptr)) updateText();
}

// --- Body ---

TextMessageContentBodyWidget::TextMessageContentBodyWidget(TextDocumentWidgetType type, TextMessageWidgetNeeds* needs,
                                                           QWidget* parent)
    : TextDocumentWidget(WithoutFirstDocument{}, parent), m_needs(needs), m_type(type) {
  init();
  // Most bodies are measured first at the width they are shown at.
  setFirstLayoutDeferred(true);
  updateText();
}

TextMessageContentBodyWidget::TextMessageContentBodyWidget(WithEmptyDocument, TextDocumentWidgetType type,
                                                           TextMessageWidgetNeeds* needs, QWidget* parent)
    : TextDocumentWidget(parent), m_needs(needs), m_type(type) {
  init();
}

void TextMessageContentBodyWidget::init() {
  setAttribute(Qt::WA_MouseTracking);
  setFocusPolicy(Qt::NoFocus);
  setLineSpacingPercent(110);
  connect(Util::engine(m_needs), &Engine::engineEvent, this, &TextMessageContentBodyWidget::onEngineEvent);
  attachSearchHandler(m_needs);
}

bool TextMessageContentBodyWidget::hasSupportForContent(const TextMarkupType& markup) const {
  const bool isCode = markup == TextMarkupType::TextCode;
  const bool isLatex = markup == TextMarkupType::TextLatex;
  switch (m_type) {
    case TextDocumentWidgetType::Code:
      return isCode;
    case TextDocumentWidgetType::Latex:
      return isLatex;
    case TextDocumentWidgetType::General:
      return !isCode && !isLatex;
  }
  return false;
}

void TextMessageContentBodyWidget::updateText() {
  const TextMessage message = Util::textMessage(m_needs);
  if (message.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(m_needs->textMessageId());
    if (!document()) setDocument(nullptr);
    return;
  }
  text_message_view_kit::TextDocumentBuilder builder(Util::engine(m_needs), imageHandler(m_needs->viewContext()), this);
  setDocument(builder.createMessageBodyTextDocument(message));
}

void TextMessageContentBodyWidget::onEngineEvent(const EngineEvent& event) {
  TextMessage updated;
  if (!text_document_widgets::isMessageUpdatedIn(event, m_needs->textMessageId(), &updated)) return;
  if (hasSupportForContent(updated.textMarkupType())) updateText();
}

QVariant TextMessageContentBodyWidget::loadResource(int type, const QUrl& url) {
  static const QRegularExpression webScheme(QStringLiteral("^https?$"));
  if (type != QTextDocument::ImageResource || !url.isValid()) return QVariant();
  // The placeholder while it is decoded; a null image, so that the document decodes nothing itself.
  if (m_awaitedPictures.contains(url)) return QVariant(QImage());
  std::optional<QImage> picture;
  if (url.scheme() == QLatin1String("data")) {
    const QString key = SafeTextDocument::dataPictureKey(url);
    // A URL that holds no picture a document takes is the document's to refuse.
    if (key.isEmpty()) return QVariant();
    picture = knownPicture(url, key, [key] { return SafeTextDocument::dataPictureBytes(key); });
  } else {
    if (!webScheme.match(url.scheme()).hasMatch()) return QVariant();
    WebResourceCache* cache = Util::webResourceCache();
    const QByteArray data = cache->fetchWebResource(url, this);
    if (data.isEmpty()) {
      connect(cache, &WebResourceCache::webResourceLoaded, this, &TextMessageContentBodyWidget::onWebResourceLoaded,
              Qt::UniqueConnection);
      return QVariant();
    }
    picture = knownPicture(url, DocumentPictures::webPictureKey(url, data), [data] { return data; });
  }
  if (!picture) return QVariant(QImage());
  // Kept by the document, a refusal too, as a picture that arrives later is: a paint neither
  // decodes it nor asks for it again.
  if (QTextDocument* doc = documentAsIs()) doc->addResource(QTextDocument::ImageResource, url, *picture);
  return *picture;
}

void TextMessageContentBodyWidget::onWebResourceLoaded(const QUrl& url, const QByteArray& data,
                                                       const QList<QObject*>& resourceNeedies) {
  if (!resourceNeedies.contains(this) || data.isEmpty() || m_awaitedPictures.contains(url)) return;
  const std::optional<QImage> picture =
      knownPicture(url, DocumentPictures::webPictureKey(url, data), [data] { return data; });
  if (picture) showPicture(url, *picture);
}

std::optional<QImage> TextMessageContentBodyWidget::knownPicture(const QUrl& url, const QString& key,
                                                                 const DocumentPictures::Bytes& bytes) {
  const DocumentPictures::Outcome outcome = DocumentPictures::decodeAside(key, bytes);
  if (outcome.state != DocumentPictures::State::Decoding) return outcome.image;
  awaitPicture(url, outcome.decoding);
  return std::nullopt;
}

void TextMessageContentBodyWidget::awaitPicture(const QUrl& url, const QFuture<QImage>& decoding) {
  m_awaitedPictures.insert(url);
  // A child: a widget deleted meanwhile takes it along, and the picture goes to the others that
  // wait for it.
  auto* watcher = new QFutureWatcher<QImage>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url] {
    m_awaitedPictures.remove(url);
    const QFuture<QImage> future = watcher->future();
    showPicture(url, future.resultCount() > 0 ? future.result() : QImage());
    watcher->deleteLater();
  });
  watcher->setFuture(decoding);
}

void TextMessageContentBodyWidget::showPicture(const QUrl& url, const QImage& picture) {
  QTextDocument* doc = documentAsIs();
  if (!doc) return;
  doc->addResource(QTextDocument::ImageResource, url, picture);
  // A refusal leaves the placeholder as it is; a document not laid out yet takes the picture when
  // it is.
  if (picture.isNull() || isLayoutDeferred()) return;
  markImageDirty(url);
  updateGeometry();
}

int TextMessageContentBodyWidget::findImagePosition(const QUrl& url, int from) const {
  QTextDocument* doc = document();
  QTextCursor cursor(doc);
  cursor.setPosition(std::clamp(from, 0, std::max(0, doc->characterCount() - 1)));
  while (true) {
    cursor = doc->find(QString(QChar::ObjectReplacementCharacter), cursor);
    if (cursor.isNull()) return -1;
    const QTextCharFormat format = cursor.charFormat();
    if (format.objectType() == QTextFormat::ImageObject &&
        format.stringProperty(QTextFormat::ImageName) == url.url())
      return cursor.selectionStart();
  }
}

void TextMessageContentBodyWidget::markImageDirty(const QUrl& url) {
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  for (int position = findImagePosition(url, 0); position >= 0; position = findImagePosition(url, position + 1)) {
    document()->markContentsDirty(position, 1);
    if (layout) update();
  }
}

// --- Code ---

TextMessageContentBodyCodeFormatWidget::TextMessageContentBodyCodeFormatWidget(TextMessageWidgetNeeds* needs,
                                                                               QWidget* parent)
    : TextMessageContentBodyWidget(WithEmptyDocument{}, TextDocumentWidgetType::Code, needs, parent) {
  updateFont();
  updateLineNumberSpaceSize();
  document()->setTextWidth(getDocumentTextWidth());
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          &TextMessageContentBodyCodeFormatWidget::onConfigUpdated);
}

void TextMessageContentBodyCodeFormatWidget::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (event.newConfigSections().findConfigSectionByClassName(FontsAndUiScaleConfig::ClassName)) updateFont();
}

void TextMessageContentBodyCodeFormatWidget::updateFont() {
  setFont(text_document_widgets::monospacedMessageFont(this));
}

int TextMessageContentBodyCodeFormatWidget::getDocumentTextWidth() const {
  return contentsRect().width() - m_lineNumberWidth;
}

QSize TextMessageContentBodyCodeFormatWidget::sizeHint() const {
  const QSize size = TextDocumentWidget::sizeHint();
  return QSize(size.width() + m_lineNumberWidth, size.height());
}

int TextMessageContentBodyCodeFormatWidget::heightForWidth(int width) const {
  return TextDocumentWidget::heightForWidth(width - m_lineNumberWidth);
}

int TextMessageContentBodyCodeFormatWidget::documentTextWidthForWidth(int width) const {
  return TextDocumentWidget::documentTextWidthForWidth(width - m_lineNumberWidth);
}

void TextMessageContentBodyCodeFormatWidget::setDocument(QTextDocument* doc) {
  const bool ownSignals = blockSignals(true);
  TextDocumentWidget::setDocument(doc);
  updateLineNumberSpaceSize();
  blockSignals(ownSignals);
  document()->setTextWidth(getDocumentTextWidth());
  emit documentChanged();
}

void TextMessageContentBodyCodeFormatWidget::changeEvent(QEvent* event) {
  TextDocumentWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) updateLineNumberSpaceSize();
}

void TextMessageContentBodyCodeFormatWidget::updateLineNumberSpaceSize() {
  int digits = 1;
  for (int count = document() ? document()->blockCount() : 1; count >= 10; count /= 10) ++digits;
  const QFontMetricsF metrics(font());
  int digitWidth = 0;
  for (char c = '0'; c <= '9'; ++c)
    digitWidth = std::max(digitWidth, int(std::ceil(metrics.horizontalAdvance(QLatin1Char(c)))));
  m_lineNumberWidth = (digitWidth < 1 ? 0 : digits * digitWidth) + DpiInfo(this).dipToLogicalX(15);
  updateGeometry();
}

QPoint TextMessageContentBodyCodeFormatWidget::mapToDoc(const QPoint& point) const {
  const QPoint mapped = TextDocumentWidget::mapToDoc(point);
  return layoutDirection() == Qt::LeftToRight ? mapped - QPoint(m_lineNumberWidth, 0) : mapped;
}

QPoint TextMessageContentBodyCodeFormatWidget::mapFromDoc(const QPoint& point) const {
  const QPoint mapped = TextDocumentWidget::mapFromDoc(point);
  return layoutDirection() == Qt::LeftToRight ? mapped + QPoint(m_lineNumberWidth, 0) : mapped;
}

void TextMessageContentBodyCodeFormatWidget::drawContent(QPainter* painter) const {
  TextDocumentWidget::drawContent(painter);
  painter->save();
  QColor color = textColor();
  if (!color.isValid()) color = palette().color(QPalette::Text);
  painter->setPen(color);
  painter->setFont(document()->defaultFont());
  drawLineNumbers(painter);
  painter->restore();
}

void TextMessageContentBodyCodeFormatWidget::drawLineNumbers(QPainter* painter) const {
  QTextDocument* doc = document();
  if (doc->isEmpty()) return;
  const DpiInfo dpi(this);
  const int zoom = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global()).textMessageFontZoomPercent();
  const int a = dpi.dipToLogicalX(5) * zoom / 100;
  const int b = dpi.dipToLogicalX(15) * zoom / 100;
  const int columnWidth = m_lineNumberWidth - b + a;
  const bool leftToRight = layoutDirection() == Qt::LeftToRight;
  const int columnX = leftToRight ? 0 : width() - columnWidth;
  const int separatorX = leftToRight ? m_lineNumberWidth - a : columnX - a;
  const int originY = mapFromDoc(QPoint(0, 0)).y();
  int number = 1;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next(), ++number) {
    QTextLayout* layout = block.layout();
    if (!layout) {
      qCritical() << "Text lock layout is Null; line:" << number << "text:" << block.text();
      continue;
    }
    const QTextLine line = layout->lineCount() > 0 ? layout->lineAt(0) : QTextLine();
    if (!line.isValid()) {
      qCritical() << "Invalid line:" << number << "text:" << block.text();
      continue;
    }
    const int y = int(layout->position().y()) + originY + int(line.position().y());
    painter->drawText(QRect(columnX, y, columnWidth, int(line.height())), Qt::AlignRight, QString::number(number));
  }
  painter->save();
  painter->setPen(Qt::gray);
  painter->drawLine(separatorX, 0, separatorX, height());
  painter->restore();
}

// --- Formula ---

TextMessageContentBodyLatexWidget::TextMessageContentBodyLatexWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : TextMessageContentBodyWidget(WithEmptyDocument{}, TextDocumentWidgetType::Latex, needs, parent) {
  updateFont();
  document()->setTextWidth(getDocumentTextWidth());
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          &TextMessageContentBodyLatexWidget::onConfigUpdated);
  // The formula is drawn in the palette's text colour: a switch to the dark palette sets it again.
  connect(MPalette::instance(this), &MPalette::changed, this, &TextMessageContentBodyLatexWidget::updateFormula);
}

void TextMessageContentBodyLatexWidget::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (!(FontsAndUiScaleConfig::getFrom(event.newConfigSections()) ==
        FontsAndUiScaleConfig::getFrom(event.oldConfigSections())))
    updateFont();
}

TextMessageContentBodyLatexWidget::~TextMessageContentBodyLatexWidget() = default;

void TextMessageContentBodyLatexWidget::updateFont() { setFont(text_document_widgets::monospacedMessageFont(this)); }

void TextMessageContentBodyLatexWidget::setDocument(QTextDocument* doc) {
  const bool ownSignals = blockSignals(true);
  TextDocumentWidget::setDocument(doc);
  blockSignals(ownSignals);
  document()->setTextWidth(getDocumentTextWidth());
  updateFormula();
  emit documentChanged();
}

void TextMessageContentBodyLatexWidget::updateFormula() {
  m_formula.reset();
  if (!document()) return;
  const QString text = document()->toPlainText();
  if (text.trimmed().isEmpty()) return;
  try {
    m_formula.reset(LaTeXParser::parse(text, float(QFontInfo(font()).pixelSize()), MPalette::instance(this)->text(0)));
  } catch (const std::exception&) {
    qWarning().noquote() << "Can't parse formula: " + text;
  }
  updateGeometry();
  update();
}

QSize TextMessageContentBodyLatexWidget::sizeHint() const {
  if (!m_formula) return TextMessageContentBodyWidget::sizeHint();
  const DpiInfo dpi(this);
  return QSize(m_formula->getWidth() + dpi.dipToLogicalX(6), m_formula->getHeight() + dpi.dipToLogicalY(10));
}

std::optional<QSize> TextMessageContentBodyLatexWidget::sizeHintWithin(int width) const {
  if (!m_formula) return TextMessageContentBodyWidget::sizeHintWithin(width);
  const QSize hint = sizeHint();
  return hint.width() <= width ? std::optional(hint) : std::nullopt;
}

int TextMessageContentBodyLatexWidget::heightForWidth(int width) const {
  if (!m_formula) return TextMessageContentBodyWidget::heightForWidth(width);
  return m_formula->getHeight() + DpiInfo(this).dipToLogicalY(10);
}

QRect TextMessageContentBodyLatexWidget::lastLineGeometry() const { return rect(); }

QRect TextMessageContentBodyLatexWidget::lastLineGeometryForSize(const QSize& size) const {
  return QRect(QPoint(0, 0), size);
}

void TextMessageContentBodyLatexWidget::paintEvent(QPaintEvent* event) {
  if (!m_formula) {
    TextMessageContentBodyWidget::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.translate(mapFromDoc(QPoint(0, 0)));
  m_formula->draw(&painter);
}

void TextMessageContentBodyLatexWidget::changeEvent(QEvent* event) {
  TextMessageContentBodyWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) updateFormula();
}

QPoint TextMessageContentBodyLatexWidget::mapToDoc(const QPoint& point) const {
  return TextDocumentWidget::mapToDoc(point) - DpiInfo(this).dipToLogical(QPoint(2, 2));
}

QPoint TextMessageContentBodyLatexWidget::mapFromDoc(const QPoint& point) const {
  return TextDocumentWidget::mapFromDoc(point) + DpiInfo(this).dipToLogical(QPoint(2, 2));
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_TextDocumentWidgets.cpp"
