/*
 * Joins a room's message history into one widget: a stack view that holds and scrolls the
 * messages, with a scroll-down button, a date label and a search bar laid over it. The pane hands
 * scrolling calls to the stack view and listens to its offset changes, while message widgets reach
 * the shared selection engine through their needs objects. A style, or a palette colour when none
 * is set, decides what is painted behind the messages. Key presses come in through an event
 * filter, and a layout that holds no items places the children by hand. The constructor's order
 * matters, because later steps use the parts made earlier.
 */
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <climits>
#include <cmath>

#include "config/ApplicationConfig.h"
#include "config/ConfigUpdatedEvent.h"
#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchTypes.h"
#include "model_types/TextMessage.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/TextMessageTextExtractor.h"
#include "views/search_view_kit/RoomSearchResultsWidget.h"
#include "views/text_message_pane/impl/DateNavigationWidgets.h"
#include "views/text_message_pane/impl/SelectionEngine.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

text_message_pane::TextMessagePane* text_message_pane::TextMessagePane::createImpl(qint64 roomId,
                                                                                   qint64 parentTextMessageId,
                                                                                   ViewContext* viewContext,
                                                                                   QWidget* parent) {
  return new text_message_pane_impl::TextMessagePaneImpl(roomId, parentTextMessageId, viewContext, parent);
}

namespace text_message_pane_impl {

// --- Needs ---

TextMessageWidgetNeedsImpl::TextMessageWidgetNeedsImpl(TextMessagePaneImpl* pane, qint64 textMessageId)
    : TextMessageWidgetNeeds(nullptr), m_pane(pane), m_textMessageId(textMessageId) {
  // The engine's signal is passed on as this object's own. The engine must exist by now, which is
  // why the pane makes it before it fills the stack.
  connect(pane->selectionEngine(), &SelectionEngine::selectionChanged, this,
          &TextMessageWidgetNeeds::selectionChanged);
}

qint64 TextMessageWidgetNeedsImpl::topTextMessageId() const { return m_pane->parentTextMessageId(); }

ViewContext* TextMessageWidgetNeedsImpl::viewContext() const { return m_pane->viewContext(); }

// Answers for the whole pane, not for this message alone; getSelection() is the call narrowed to
// m_textMessageId.
bool TextMessageWidgetNeedsImpl::hasSelection() const { return m_pane->selectionEngine()->hasSelection(); }

QString TextMessageWidgetNeedsImpl::selectedText() const { return m_pane->selectionEngine()->selectedText(); }

void TextMessageWidgetNeedsImpl::getSelection(int* start, int* length, bool* allSelected) const {
  const ItemSelection selection = m_pane->selectionEngine()->getMessageSelection(m_textMessageId);
  // A caller may pass null for a value it does not need.
  if (start) *start = selection.start;
  if (length) *length = selection.length;
  if (allSelected) *allSelected = selection.allSelected;
}

void TextMessageWidgetNeedsImpl::setSelection(int start, int length) {
  m_pane->selectionEngine()->setSelection(m_textMessageId, start, length);
}

// --- Pane ---

TextMessagePaneImpl::TextMessagePaneImpl(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext,
                                         QWidget* parent)
    : TextMessagePane(parent), m_roomId(roomId), m_parentTextMessageId(parentTextMessageId), m_viewContext(viewContext) {
  // Set before a child exists, so the children start out with this font. The FontChange event this
  // sends finds m_floatingDateWidget still null in changeEvent().
  setFont(getTextMessagePaneFont());
  // Made first, so the siblings made after it are stacked above it.
  m_stackView = new TextMessageStackView(this, this);
  m_scrollDownButton = new ScrollDownPopupButton(this);
  m_selectionEngine = new SelectionEngine(this, this);
  m_keyEventsHandler = new KeyEventsHandler(this);
  m_floatingDateWidget = new FloatingDateWidget(m_stackView, this);
  m_searchResultsWidget = new RoomSearchResultsWidget(viewContext, roomId, this);
  // The label starts one step smaller than the pane's font; after a later font change,
  // changeEvent() sizes it as 0.9 of that font instead.
  FontUtil::stepFontSize(-1, m_floatingDateWidget);
  // Focus given to the pane goes on to the stack view. Keys left unaccepted there travel up to the
  // pane, where KeyEventsHandler meets them.
  setFocusProxy(m_stackView);
  m_stackView->init();
  // While the view is hidden and no row is measured, this only notes that the bottom is wanted;
  // the layout there is made when the view shows.
  m_stackView->scrollDown();
  m_scrollDownButton->hide();
  m_floatingDateWidget->hide();
  connect(m_scrollDownButton, &ScrollDownPopupButton::clicked, m_stackView, &TextMessageStackView::scrollDown);
  connect(m_floatingDateWidget, &FloatingDateWidget::clicked, this, &TextMessagePaneImpl::onFloatingDateWidgetClicked);
  // Connected after the first scrollDown(), so the offset changes of the initial fill do not start
  // the button's animation.
  connect(m_stackView, &PileWidget::verticalOffsetChanged, this, &TextMessagePaneImpl::onVerticalOffsetChanged);
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this, &TextMessagePaneImpl::onConfigUpdated);
  // Being given the pane as parent installs the layout on it, so the pointer is not kept. Its
  // setGeometry() uses the overlay children, so they are made before it.
  new TextMessagePaneImplLayout(this);
}

// Deletes the children in a set order while the pane's members are still alive; left to the
// QWidget destructor, they would go after those members. The date widget was given the stack view
// and goes before it. A deleted child leaves its parent's child list, so Qt does not delete it a
// second time.
TextMessagePaneImpl::~TextMessagePaneImpl() {
  delete m_keyEventsHandler;
  delete m_selectionEngine;
  m_selectionEngine = nullptr;
  delete m_floatingDateWidget;
  m_floatingDateWidget = nullptr;
  delete m_scrollDownButton;
  m_scrollDownButton = nullptr;
  delete m_stackView;
  m_stackView = nullptr;
  delete m_searchResultsWidget;
  m_searchResultsWidget = nullptr;
}

QFont TextMessagePaneImpl::getTextMessagePaneFont() const {
  const FontsAndUiScaleConfig& config = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global());
  QFont font = Typography::global()->bodyFont(this);
  font.setFamily(config.textMessageFontFamily());
  // A zoom of 150 percent becomes a factor of 1.5 on the size of the body font.
  FontUtil::scaleFontSize(config.textMessageFontZoomPercent() / 100.0, &font);
  return font;
}

int TextMessagePaneImpl::zoomPercent() const {
  return FontsAndUiScaleConfig::getFrom(ApplicationConfig::global()).textMessageFontZoomPercent();
}

void TextMessagePaneImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  // Changes to other parts of the configuration stop here, sparing the history a new font and the
  // layout that follows from it.
  if (FontsAndUiScaleConfig::getFrom(event.oldConfigSections()) ==
      FontsAndUiScaleConfig::getFrom(event.newConfigSections()))
    return;
  setFont(getTextMessagePaneFont());
}

void TextMessagePaneImpl::setTextMessageViewStyle(const text_message_pane::TextMessagePaneStyle& style) {
  m_style = style;
  // Has to follow the assignment, since it reads m_style. It asks for a repaint only when the pane
  // stops being opaque, so update() covers the other changes, such as one colour for another.
  updateOpaquePainting();
  update();
}

void TextMessagePaneImpl::scrollToTextMessage(qint64 textMessageId) {
  // A position of -1 means no particular text, and INT_MIN asks the stack view for its own margin,
  // which is 50 device-independent pixels for a negative position.
  m_stackView->showTextMessage(textMessageId, -1, INT_MIN, false);
}

void TextMessagePaneImpl::scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                              bool isVerticalMarginFixed) {
  // With a fixed margin the message's top lands exactly that far below the viewport's top;
  // otherwise the view moves only if the message does not already fit between the margins. An id
  // without an item is ignored.
  m_stackView->showTextMessage(textMessageId, textPosition, verticalMargin, isVerticalMarginFixed);
}

void TextMessagePaneImpl::scrollToAttachment(qint64 textMessageId, qint64 attachmentId) {
  m_stackView->showAttachment(textMessageId, attachmentId);
}

// The stack view turns the height into bottom padding, less its own bottom margin: 40 covered over
// a margin of 6 gives 34. A view that was at the bottom stays there.
void TextMessagePaneImpl::setCoveredBottomHeight(int height) { m_stackView->setCoveredBottomHeight(height); }

void TextMessagePaneImpl::scrollUp() { m_stackView->scrollUp(); }

void TextMessagePaneImpl::scrollDown() { m_stackView->scrollDown(); }

void TextMessagePaneImpl::reset() {
  m_stackView->resetItems();
  m_stackView->scrollDown();
  // Hidden after scrollDown(), whose offset changes may have started the button's animation.
  m_scrollDownButton->hide();
  m_floatingDateWidget->hide();
}

void TextMessagePaneImpl::onVerticalOffsetChanged(int offset) {
  // Measures how far the end still is. With a maximum of 2000 and a threshold of 555, offset 1400
  // leaves 600 and shows the button, while 1500 leaves 500 and hides it.
  if (m_stackView->maxVerticalOffset() - offset > DpiInfo(this).dipToLogicalY(555))
    m_scrollDownButton->animateShow();
  else
    m_scrollDownButton->animateHide();
}

void TextMessagePaneImpl::onFloatingDateWidgetClicked() {
  auto* picker = new DatePickerWidget(m_floatingDateWidget->date(), this);
  // The view goes to the first date bar on or after the chosen day, or to the bottom if there is
  // none.
  connect(picker, &DatePickerWidget::dateSelected, m_stackView, &TextMessageStackView::jumpToDate);
  ToolWidgetPopup(m_viewContext, QStringLiteral("DatePickerWidget")).withSubKey(m_roomId).over(window()).popUp(picker);
}

void TextMessagePaneImpl::changeEvent(QEvent* event) {
  // The label is null while the constructor sets the first font, and again once the destructor has
  // deleted it.
  if (event->type() == QEvent::FontChange && m_floatingDateWidget) {
    QFont labelFont = font();
    FontUtil::scaleFontSize(0.9, &labelFont);
    m_floatingDateWidget->setFont(labelFont);
  }
  TextMessagePane::changeEvent(event);
}

bool TextMessagePaneImpl::findFirstVisibleTextMessage(qint64* textMessageId, int* y) {
  // Date bars are skipped. The y is relative to the top of the viewport, so it is negative for a
  // message partly scrolled off.
  return m_stackView->findFirstVisibleTextMessageItem(textMessageId, y);
}

void TextMessagePaneImpl::search(bool backwards) {
  TextMessageSearch* search = m_viewContext->model()->roomPool()->getOrCreateCRoom(m_roomId)->textMessageSearch();
  // Older hits have higher indexes: from index 2, a backward step asks for 3 and a forward step
  // for 1. The index is then read back from the search, so the hit shown is the one it settled on.
  search->setCurrentSearchResultIndex(search->currentSearchResultIndex() + (backwards ? 1 : -1));
  const TextMessageSearchResult* result = search->searchResultAt(search->currentSearchResultIndex());
  if (!result) return;
  const TextMessageSearchEntityType kind = result->m_entityType;
  // Other kinds of hit still become the current one, but the view does not move for them.
  if (kind == TextMessageSearchEntityType::TextMessageContent || kind == TextMessageSearchEntityType::AttachmentFileName)
    scrollToTextMessage(result->textMessageId());
}

QColor TextMessagePaneImpl::defaultBackgroundColor() const {
  const MPalette* palette = MPalette::instance(this);
  // Counting bg(2) twice pulls the mean towards it: channel values of 30 and 60 give (30 + 60 +
  // 60) / 3 = 50.
  if (palette->isDark()) return ColorUtil::arithmeticMean({palette->bg(1), palette->bg(2), palette->bg(2)});
  return palette->bg(4);
}

bool TextMessagePaneImpl::paintsOpaque() const {
  if (!m_style) return defaultBackgroundColor().alpha() == 255;
  // A gradient may have translucent stops and an image may leave part of the pane bare, so neither
  // is promised to be opaque.
  if (m_style->kind != text_message_pane::TextMessagePaneStyle::Color) return false;
  const QColor color = m_style->color.isValid() ? m_style->color : MPalette::instance(this)->bg(1);
  return color.alpha() == 255;
}

void TextMessagePaneImpl::updateOpaquePainting() {
  // A pane that covers itself with an opaque colour spares the window painting its background
  // beneath the history on every scroll step.
  const bool opaque = paintsOpaque();
  if (opaque == testAttribute(Qt::WA_OpaquePaintEvent)) return;
  setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  // What shows through from now on is painted with the next paint.
  if (!opaque) update();
}

void TextMessagePaneImpl::fillBackground(QPainter* painter, const QRegion& region, const QColor& color) const {
  // On whole device pixels a rectangle is covered whole with antialiasing or without, and filled
  // without it and under a clip of one rectangle it is a plain run of pixels, where an antialiased
  // fill under the region as a clip passes each row through the rasterizer: a scroll repaints most
  // of the pane on every page.
  const QTransform transform = painter->deviceTransform();
  const auto whole = [](double value) { return value == std::floor(value); };
  // Whole scales and offsets put each logical pixel on whole device pixels. A scale of 2 passes;
  // at 1.25 a width of 3 would cover 3.75 pixels, so the fill stays antialiased. Rotation, shear
  // and mirroring fail the test too.
  if (transform.type() > QTransform::TxScale || !whole(transform.m11()) || !whole(transform.m22()) ||
      transform.m11() < 1 || transform.m22() < 1 || !whole(transform.dx()) || !whole(transform.dy())) {
    painter->fillRect(rect(), color);
    return;
  }
  for (const QRect& part : region) {
    // Within any clip the painter came with.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setClipRect(part, Qt::IntersectClip);
    painter->fillRect(part & rect(), color);
    // Without this the next part would be intersected with this one's clip, and as the parts of a
    // region do not overlap, nothing more would be painted.
    painter->restore();
  }
}

void TextMessagePaneImpl::paintEvent(QPaintEvent* event) {
  // Repeated at each paint because a palette change can alter the colour without passing through
  // the style setter.
  updateOpaquePainting();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect area = rect();
  if (!m_style) {
    fillBackground(&painter, event->region(), defaultBackgroundColor());
    return;
  }
  const text_message_pane::TextMessagePaneStyle& style = *m_style;
  using Style = text_message_pane::TextMessagePaneStyle;
  switch (style.kind) {
    case Style::Color:
      // An invalid colour falls back to bg(1), not to defaultBackgroundColor(). paintsOpaque()
      // makes the same choice, and the two must stay in step.
      fillBackground(&painter, event->region(), style.color.isValid() ? style.color : MPalette::instance(this)->bg(1));
      return;
    case Style::Gradient:
      painter.fillRect(area, QBrush(style.gradient));
      return;
    case Style::Image:
      break;
    default:
      return;
  }
  // A null image has no width or height, so the tiling loops below would never advance.
  if (style.image.isNull()) return;
  const QImage& image = style.image;
  switch (style.imagePlacement) {
    case Style::TopLeft:
      painter.drawImage(QPoint(0, 0), image);
      break;
    case Style::Tiled:
      // A tile 100 wide in a pane 250 wide is drawn at 0, 100 and 200, and the last one is cut off
      // at the edge.
      for (int y = 0; y < height(); y += image.height()) {
        for (int x = 0; x < width(); x += image.width()) painter.drawImage(QPoint(x, y), image);
      }
      break;
    case Style::Stretched:
      painter.drawImage(area, image);
      break;
    case Style::Covering: {
      // Fills the pane without distortion and cuts the excess evenly. An image of 400 by 200 in a
      // pane of 300 by 300 grows to 600 by 300, and the source starts at x = 150.
      const QImage scaled = image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
      painter.drawImage(QPoint(0, 0), scaled,
                        QRect((scaled.width() - width()) / 2, (scaled.height() - height()) / 2, width(), height()));
      break;
    }
    default:
      break;
  }
}

// --- Keys ---

KeyEventsHandler::KeyEventsHandler(TextMessagePaneImpl* pane) : QObject(pane), m_pane(pane) {
  pane->installEventFilter(this);
}

bool KeyEventsHandler::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    event->ignore();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Key events arrive marked as accepted; clearing that first lets a key not used here go on to
  // the widgets above the pane.
  event->ignore();
  return keyPressEvent(static_cast<QKeyEvent*>(event));
}

bool KeyEventsHandler::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(m_pane->selectionEngine()->selectedText(), QClipboard::Clipboard);
    return true;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    m_pane->selectionEngine()->selectAll();
    return true;
  }
  // The keypad flag is dropped before the exact comparison, so it cannot spoil a match, while F3
  // with Ctrl or Alt is left alone.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_F3 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    m_pane->search(modifiers == Qt::ShiftModifier);
    return true;
  }
  static const QList<QPair<int, QAbstractSlider::SliderAction>> scrollKeys = {
      {Qt::Key_Home, QAbstractSlider::SliderToMinimum},     {Qt::Key_End, QAbstractSlider::SliderToMaximum},
      {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},   {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
      {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}, {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}};
  for (const auto& [key, action] : scrollKeys) {
    if (event->key() == key) {
      // With Shift held the action counts as horizontal, for which the stack view stops a running
      // scroll but does not move.
      m_pane->stackView()->performScrollingAction(
          event->modifiers().testFlag(Qt::ShiftModifier) ? Qt::Horizontal : Qt::Vertical, action);
      // Unlike the commands above, a scrolling key is still passed on to the pane's own handling.
      return false;
    }
  }
  return false;
}

// --- Layout ---

TextMessagePaneImplLayout::TextMessagePaneImplLayout(TextMessagePaneImpl* pane) : QLayout(pane), m_pane(pane) {}

// Only the stack view counts; the overlays take no room of their own.
QSize TextMessagePaneImplLayout::sizeHint() const { return m_pane->stackView()->sizeHint(); }

void TextMessagePaneImplLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  m_pane->stackView()->setGeometry(rect);
  const QMargins inset = DpiInfo(m_pane).dipToLogical(QMargins(10, 16, 10, 10));
  ScrollDownPopupButton* button = m_pane->scrollDownButton();
  const QSize buttonSize = button->sizeHint();
  button->resize(buttonSize);
  // QRect::right() is the last column inside, hence the + 1. In a pane 400 wide with an inset of
  // 10, a button 40 wide starts at 399 - 10 - 40 + 1 = 350 and leaves 10 columns free.
  const QPoint shown(rect.right() - inset.right() - buttonSize.width() + 1,
                     rect.bottom() - inset.bottom() - buttonSize.height() + 1);
  // The start point lies just below the pane, where the button is out of sight. Only its size is
  // set here; its position is left to the animation.
  button->setAnimationRange(QPoint(shown.x(), m_pane->height()), shown);
  FloatingDateWidget* date = m_pane->floatingDateWidget();
  const QSize dateSize = date->sizeHint();
  // Centred between the side insets: for a width of 400, insets of 10 and a label 100 wide, x is
  // 10 + (380 - 100) / 2 = 150.
  date->setGeometry(rect.left() + inset.left() + ((rect.width() - inset.left() - inset.right()) - dateSize.width()) / 2,
                    rect.top() + inset.top(), dateSize.width(), dateSize.height());
  RoomSearchResultsWidget* searchBar = m_pane->searchResultsWidget();
  const QRect inner = rect.marginsRemoved(inset);
  // A pane smaller than its insets leaves a negative size, which boundedTo() would pass on to the
  // bar.
  if (inner.isEmpty()) {
    searchBar->setGeometry(QRect(inner.topLeft(), QSize()));
  } else {
    const QSize barSize = searchBar->sizeHint().boundedTo(inner.size());
    searchBar->setGeometry(inner.right() - barSize.width() + 1, inner.top(), barSize.width(), barSize.height());
  }
}

}  // namespace text_message_pane_impl

#include "views/text_message_pane/impl/moc_TextMessagePaneImpl.cpp"
#include "views/text_message_pane/moc_TextMessagePane.cpp"
