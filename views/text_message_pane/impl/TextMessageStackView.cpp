#include "views/text_message_pane/impl/TextMessageStackView.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPauseAnimation>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSequentialAnimationGroup>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/DiscussionChart.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/text_message_pane/impl/ItemBlockPool.h"
#include "views/text_message_pane/impl/MouseEventsHandler.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_widget/TextMessageWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace text_message_pane_impl {

// --- Items ---

TextMessageWidgetStackViewItem::TextMessageWidgetStackViewItem(qint64 textMessageId, TextMessagePaneImpl* pane,
                                                               TextMessageStackView* stackView)
    : PileWidgetItem(stackView), m_textMessageId(textMessageId), m_pane(pane) {}

TextMessageWidgetStackViewItem::~TextMessageWidgetStackViewItem() { deleteWidget(); }

namespace {

ItemBlockPool& messageItemPool() {
  // Never deleted: items deleted while the program ends still find it.
  static auto* pool = new ItemBlockPool(sizeof(TextMessageWidgetStackViewItem));
  return *pool;
}

}  // namespace

// Under the address sanitizer every item has its own heap block, so that an item used after its
// deletion is still reported. GCC names the sanitizer with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUELDA_ITEMS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELDA_ITEMS_FROM_HEAP 1
#endif
#endif
#if defined(QUELDA_ITEMS_FROM_HEAP)
constexpr bool kItemsFromPool = false;
#else
constexpr bool kItemsFromPool = true;
#endif

void* TextMessageWidgetStackViewItem::operator new(std::size_t size) {
  // A subclass of another size takes its memory from the heap.
  if (!kItemsFromPool || size != sizeof(TextMessageWidgetStackViewItem)) return ::operator new(size);
  return messageItemPool().allocate();
}

void TextMessageWidgetStackViewItem::operator delete(void* storage, std::size_t size) {
  if (!kItemsFromPool || size != sizeof(TextMessageWidgetStackViewItem)) {
    // Unsized: clang only declares the sized form with -fsized-deallocation.
    ::operator delete(storage);
    return;
  }
  messageItemPool().release(storage);
}

void TextMessageWidgetStackViewItem::deleteWidget() {
  m_layoutItem.reset();
  if (!m_widget) return;
  // Each part deleted while its parent shows marks its own place for repainting, which costs a
  // walk up the whole window for each; the message's own place, marked once as it goes, covers
  // them all.
  m_widget->setUpdatesEnabled(false);
  delete m_widget.data();
}

void TextMessageWidgetStackViewItem::onViewportEnter() {
  // A history not shown yet measures by the estimates: widgets made at the size a pane has before
  // it is laid out would be measured and laid out again once it shows at its real size.
  if (m_widget || !pileWidget()->isVisible()) return;
  // Owned here until the widget is made: making it reads the local database, which may throw.
  auto needs = std::make_unique<TextMessageWidgetNeedsImpl>(m_pane, m_textMessageId);
  TextMessageWidget* widget = TextMessageWidget::createImpl(needs.get(), pileWidget()->viewport());
  needs.release()->setParent(widget);
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  m_widget = widget;
  m_layoutItem = std::make_unique<QWidgetItemV2>(widget);
}

void TextMessageWidgetStackViewItem::onViewportLeave() {
  if (m_widget) deleteWidget();
}

int TextMessageWidgetStackViewItem::heightForWidth(int width) const {
  if (!m_widget || !m_layoutItem) return m_cachedHeight;
  int height = m_layoutItem->hasHeightForWidth() ? m_layoutItem->heightForWidth(width)
                                                 : m_layoutItem->sizeHint().height();
  if (height == -1) height = 100;
  m_cachedHeight = height;
  return height;
}

DateBarStackViewItem::DateBarStackViewItem(const QDate& date, TextMessageStackView* stackView)
    : PileWidgetItem(stackView), m_date(date) {}

void DateBarStackViewItem::onViewportEnter() {
  if (!m_widget && pileWidget()->isVisible()) m_widget = new DateBar(m_date, pileWidget()->viewport());
}

DateBar::DateBar(const QDate& date, QWidget* parent) : QWidget(parent) {
  m_label = new MLabel(date.toString(Qt::TextDate), this);
  m_label->setTextContrastLevel(2);
  m_label->setTextElidingEnabled(true);
  QFont labelFont = font();
  FontUtil::scaleFontSize(0.9, &labelFont);
  m_label->setFont(labelFont);
  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_label);
}

void DateBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && m_label) {
    QFont labelFont = font();
    FontUtil::scaleFontSize(0.9, &labelFont);
    m_label->setFont(labelFont);
  }
  QWidget::changeEvent(event);
}

void DateBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor grey(128, 128, 128);
  const int penWidth = DpiInfo(this).dipToLogicalY(1);
  painter.setPen(QPen(grey, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  const int lh = m_label->height();
  const int y = height() / 2;
  const QRect label = m_label->geometry();
  // A line one device pixel high is filled, the same pixels: Qt strokes so thin a line pixel by
  // pixel and blends one of 96 pixels or more on its thread pool, at every paint of the history.
  const QTransform device = painter.deviceTransform();
  const bool onePixelHigh = penWidth == 1 && device.type() <= QTransform::TxTranslate &&
                            device.dx() == std::trunc(device.dx()) && device.dy() == std::trunc(device.dy());
  const auto drawLine = [&](int x1, int x2) {
    if (onePixelHigh)
      painter.fillRect(QRect(std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1), grey);
    else
      painter.drawLine(x1, y, x2, y);
  };
  drawLine(lh, label.x() - lh);
  drawLine(label.x() + label.width() + lh, width() - lh);
}

AnimatedWidgetHighlighter::AnimatedWidgetHighlighter(QWidget* widget)
    : QObject(widget), m_widget(widget), m_color(MPalette::instance(widget)->accent()) {
  m_color.setAlpha(0);
  auto* group = new QSequentialAnimationGroup(this);
  const auto addFade = [this, group](int from, int to, int duration) {
    auto* fade = new QVariantAnimation(group);
    fade->setStartValue(from);
    fade->setEndValue(to);
    fade->setDuration(duration);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      m_color.setAlpha(value.toInt());
      m_widget->update();
    });
    group->addAnimation(fade);
  };
  addFade(0, 80, 200);
  group->addPause(250);
  addFade(80, 0, 2550);
  m_group = group;
  connect(group, &QAbstractAnimation::finished, this, &QObject::deleteLater);
  widget->installEventFilter(this);
  group->start();
}

bool AnimatedWidgetHighlighter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget || event->type() != QEvent::Paint) return false;
  m_widget->removeEventFilter(this);
  QCoreApplication::sendEvent(m_widget, event);
  m_widget->installEventFilter(this);
  QPainter painter(m_widget);
  painter.fillRect(m_widget->rect(), m_color);
  return true;
}

// --- Stack view ---

TextMessageStackView::TextMessageStackView(TextMessagePaneImpl* pane, QWidget* parent)
    : PileWidget(parent), m_pane(pane) {
  setMinimumWidth(320);
  viewport()->setFocusPolicy(Qt::StrongFocus);
  setViewportMargins(DpiInfo(this).dipToLogical(QMargins(0, 0, 4, 6)));
  setFocusProxy(viewport());
  m_mouseEventsHandler = new MouseEventsHandler(this);
  // Any other move of the view (the user's scrolling, a jump to a message) is where it stays.
  connect(this, &PileWidget::verticalOffsetChanged, this, [this] {
    if (!m_isLayingOutAtBottom) m_bottomAfterLayout = false;
  });
}

TextMessageStackView::~TextMessageStackView() {
  // The handler filters the viewport's events and reaches back into this view: it goes while the
  // view is whole, not among the children deleted after this destructor.
  delete m_mouseEventsHandler;
  m_mouseEventsHandler = nullptr;
  const bool blocked = blockSignals(true);
  clear();
  blockSignals(blocked);
}

qint64 TextMessageStackView::roomId() const { return m_pane->roomId(); }

TextMessage TextMessageStackView::textMessage(qint64 textMessageId) const {
  return m_pane->viewContext()->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
}

void TextMessageStackView::init() {
  connect(m_pane->viewContext()->model()->engine(), &Engine::engineEvent, this, &TextMessageStackView::onEngineEvent,
          Qt::UniqueConnection);
  initItems();
  emit itemsInserted(0, itemCount());
}

FlatSet<qint64> TextMessageStackView::textMessageIds() const {
  const DiscussionChart chart =
      m_pane->viewContext()->model()->engine()->textMessageEngine()->discussionChartByRoomId(roomId());
  if (m_pane->parentTextMessageId() == -1) return chart.topLevelTextMessageIds();
  FlatSet<qint64> ids = chart.childrenTextMessageIds(m_pane->parentTextMessageId());
  ids.insert(m_pane->parentTextMessageId());
  return ids;
}

QDate TextMessageStackView::localDate(qint64 createdUtcMillis) {
  return QDateTime::fromMSecsSinceEpoch(createdUtcMillis).date();
}

QDate TextMessageStackView::localDateOf(qint64 textMessageId) const {
  const TextMessage message = textMessage(textMessageId);
  return message.isNull() ? QDate() : localDate(message.createdUtcMillis());
}

void TextMessageStackView::initItems() {
  const FlatSet<qint64> ids = textMessageIds();
  const DiscussionChart::CreatedTimes created = m_pane->viewContext()
                                                    ->model()
                                                    ->engine()
                                                    ->textMessageEngine()
                                                    ->discussionChartByRoomId(roomId())
                                                    .createdTimes();
  QList<PileWidgetItem*> items;
  // A date bar for each day comes on top of the messages.
  items.reserve(ids.size() + 1);
  QDate previous;
  // Converting a time to the local zone costs more than the rest of an item: the local day last
  // found is kept as its span of UTC times, and most messages fall into it.
  qint64 dayStart = 1;
  qint64 dayEnd = 0;
  QDate day;
  // Both the ids and the times run in ascending order of id: one walk finds each time.
  auto createdAt = created.cbegin();
  for (const qint64 id : ids) {
    while (createdAt != created.cend() && createdAt->textMessageId < id) ++createdAt;
    const qint64 createdUtcMillis =
        createdAt != created.cend() && createdAt->textMessageId == id ? createdAt->createdUtcMillis : 0;
    if (createdUtcMillis < dayStart || createdUtcMillis >= dayEnd) {
      day = localDate(createdUtcMillis);
      dayStart = day.startOfDay().toMSecsSinceEpoch();
      dayEnd = day.addDays(1).startOfDay().toMSecsSinceEpoch();
      // A day whose span could not be told is looked up again for the next message.
      if (createdUtcMillis < dayStart || createdUtcMillis >= dayEnd) dayEnd = dayStart;
    }
    const QDate date = day;
    if (!previous.isValid() || date != previous) items.append(new DateBarStackViewItem(date, this));
    previous = date;
    items.append(new TextMessageWidgetStackViewItem(id, m_pane, this));
  }
  appendItems(items);
}

void TextMessageStackView::resetItems() {
  clear();
  initItems();
  emit itemsResetted();
}

void TextMessageStackView::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::TextMessagesCreated)
    handle(static_cast<const TextMessagesCreatedEngineEvent&>(event));
  else if (event.type() == EngineEventType::TextMessageDeleted)
    handle(static_cast<const TextMessageDeletedEngineEvent&>(event));
}

void TextMessageStackView::insertItemAndSignal(int index, PileWidgetItem* item) {
  insertItem(index, item);
  emit itemsInserted(std::min(index, itemCount() - 1), 1);
}

void TextMessageStackView::removeItemAndSignal(int index) {
  removeItemAt(index);
  emit itemRemoved(index);
}

void TextMessageStackView::handle(const TextMessagesCreatedEngineEvent& event) {
  const FlatSet<qint64> ids = textMessageIds();
  QList<QPair<qsizetype, TextMessage>> retained;
  for (const TextMessage& message : event.textMessages()) {
    if (message.roomId() != roomId()) continue;
    const qsizetype index = ids.indexOf(message.textMessageId());
    if (index < 0) {
      const bool silent = m_pane->parentTextMessageId() == -1
                              ? message.isComment()
                              : (message.textMessageId() != m_pane->parentTextMessageId() &&
                                 message.parentTextMessageId() != m_pane->parentTextMessageId());
      if (!silent) qCritical() << "Created message id not found in list of message ids";
      continue;
    }
    retained.append({index, message});
  }
  if (retained.isEmpty()) return;
  const bool wasAtBottom = m_bottomAfterLayout || isAtBottom();

  qsizetype lastIndex = -1;
  for (int i = itemCount() - 1; i >= 0; --i) {
    if (auto* item = dynamic_cast<TextMessageWidgetStackViewItem*>(itemAt(i))) {
      const qsizetype index = ids.indexOf(item->textMessageId());
      if (index >= 0) {
        lastIndex = index;
        break;
      }
      qCritical() << "TextMessage item message id not found in room text messages ids list";
    }
    removeItemAndSignal(i);
  }

  for (const auto& [index, message] : retained) {
    if (index > lastIndex) {
      appendTextMessage(message);
      lastIndex = index;
    } else if (index == 0) {
      prependTextMessage(message);
    } else {
      insertTextMessage(ids.at(index - 1), message);
    }
  }
  keepBottomAfterLayout(wasAtBottom);
}

void TextMessageStackView::setCoveredBottomHeight(int height) {
  QMargins padding = viewport()->contentsMargins();
  const int bottom = std::max(0, height - viewportMargins().bottom());
  if (padding.bottom() == bottom) return;
  const bool wasAtBottom = m_bottomAfterLayout || isAtBottom();
  padding.setBottom(bottom);
  viewport()->setContentsMargins(padding);
  keepBottomAfterLayout(wasAtBottom);
}

void TextMessageStackView::keepBottomAfterLayout(bool wasAtBottom) {
  // The insertions and removals have asked for one layout, which Qt merges with every other one
  // asked for until it comes: a burst of messages lays out once, at the bottom, instead of once
  // for each message.
  if (wasAtBottom) m_bottomAfterLayout = true;
}

QDate TextMessageStackView::itemDate(int index) const {
  PileWidgetItem* item = itemAt(index);
  if (!item) {
    qCritical() << "Null StackViewItem found";
    return QDate();
  }
  if (auto* message = dynamic_cast<TextMessageWidgetStackViewItem*>(item)) return localDateOf(message->textMessageId());
  if (auto* bar = dynamic_cast<DateBarStackViewItem*>(item)) return bar->date();
  qCritical() << "Unknown StackViewItem" << typeid(*item).name();
  return QDate();
}

void TextMessageStackView::appendTextMessage(const TextMessage& message) {
  const QDate previous = itemCount() > 0 ? itemDate(itemCount() - 1) : QDate();
  const QDate date = localDate(message.createdUtcMillis());
  if (!previous.isValid() || previous != date) insertItemAndSignal(itemCount(), new DateBarStackViewItem(date, this));
  insertItemAndSignal(itemCount(), new TextMessageWidgetStackViewItem(message.textMessageId(), m_pane, this));
}

void TextMessageStackView::prependTextMessage(const TextMessage& message) {
  QDate first;
  if (itemCount() > 0) {
    if (auto* bar = dynamic_cast<DateBarStackViewItem*>(itemAt(0)))
      first = bar->date();
    else
      qCritical() << "First item is not DateBarStackViewItem";
  }
  const QDate date = localDate(message.createdUtcMillis());
  if (!first.isValid() || first != date) insertItemAndSignal(0, new DateBarStackViewItem(date, this));
  insertItemAndSignal(1, new TextMessageWidgetStackViewItem(message.textMessageId(), m_pane, this));
}

void TextMessageStackView::insertTextMessage(qint64 previousTextMessageId, const TextMessage& message) {
  int i = indexOfTextMessageItem(previousTextMessageId);
  if (i < 0) {
    qCritical().noquote() << QString::asprintf(
        "Previous text message item not found by id %lld. Trying to insert after the first item with lower id. "
        "Text messages sequence might be broken.",
        static_cast<long long>(previousTextMessageId));
    int found = -1;
    for (int j = itemCount() - 1; j >= 0; --j) {
      auto* item = dynamic_cast<TextMessageWidgetStackViewItem*>(itemAt(j));
      if (item && item->textMessageId() < previousTextMessageId) {
        found = j;
        break;
      }
    }
    if (found <= 0) {
      prependTextMessage(message);
      return;
    }
    if (found == itemCount() - 1) {
      appendTextMessage(message);
      return;
    }
    i = found;
    previousTextMessageId = static_cast<TextMessageWidgetStackViewItem*>(itemAt(found))->textMessageId();
  }
  const QDate previous = localDateOf(previousTextMessageId);
  const QDate date = localDate(message.createdUtcMillis());
  int p = i + 1;
  if (!previous.isValid() || previous != date) {
    insertItemAndSignal(p, new DateBarStackViewItem(date, this));
    p = i + 2;
  }
  insertItemAndSignal(p, new TextMessageWidgetStackViewItem(message.textMessageId(), m_pane, this));
  if (p + 1 >= itemCount()) return;
  PileWidgetItem* next = itemAt(p + 1);
  if (auto* bar = dynamic_cast<DateBarStackViewItem*>(next)) {
    if (bar->date() == date) removeItemAndSignal(p + 1);
  } else if (auto* following = dynamic_cast<TextMessageWidgetStackViewItem*>(next)) {
    const QDate followingDate = localDateOf(following->textMessageId());
    if (followingDate != date) insertItemAndSignal(p + 1, new DateBarStackViewItem(followingDate, this));
  } else {
    qCritical() << "item is not of TextMessageWidgetStackViewItem type";
  }
}

void TextMessageStackView::handle(const TextMessageDeletedEngineEvent& event) {
  if (event.textMessage().roomId() != roomId()) return;
  const bool wasAtBottom = m_bottomAfterLayout || isAtBottom();
  if (deleteTextMessage(event.textMessage().textMessageId())) keepBottomAfterLayout(wasAtBottom);
}

bool TextMessageStackView::deleteTextMessage(qint64 textMessageId) {
  const int i = indexOfTextMessageItem(textMessageId);
  if (i < 0) return false;
  removeItemAndSignal(i);
  if (i > 0 && dynamic_cast<DateBarStackViewItem*>(itemAt(i - 1)) &&
      (i == itemCount() || dynamic_cast<DateBarStackViewItem*>(itemAt(i))))
    removeItemAndSignal(i - 1);
  return true;
}

int TextMessageStackView::indexOfTextMessageItem(qint64 textMessageId) const {
  int low = 0;
  int high = itemCount() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    int probe = middle;
    TextMessageWidgetStackViewItem* item = nullptr;
    while (probe <= high && !(item = dynamic_cast<TextMessageWidgetStackViewItem*>(itemAt(probe)))) ++probe;
    if (!item) {
      high = middle - 1;
      continue;
    }
    if (item->textMessageId() == textMessageId) return probe;
    if (item->textMessageId() < textMessageId)
      low = probe + 1;
    else
      high = middle - 1;
  }
  return -1;
}

void TextMessageStackView::ensureItemVisible(int index, int textPosition, int margin, bool isMarginFixed) {
  if (index < 0 || index >= itemCount()) return;
  stopScroller();
  layOutBottomStillWaiting();
  PileWidgetItem* item = itemAt(index);
  if (isMarginFixed) {
    setVerticalOffset(item->itemGeometry().top() - margin);
    return;
  }
  if (!item->isInViewport()) setVerticalOffset(item->itemGeometry().top());
  const int top = item->itemGeometry().top() - verticalOffset();
  const int bottom = item->itemGeometry().bottom() - verticalOffset();
  const int h = viewport()->height();
  int lowest;
  if (h < 2 * margin) {
    margin = h / 2;
    lowest = margin - 1;
  } else {
    lowest = h - 1 - margin;
  }
  if (top >= margin && bottom <= lowest) return;
  if (textPosition <= 0) {
    scrollContentsBy(top - margin);
    return;
  }
  int newTop = top;
  if (auto* messageWidget = dynamic_cast<TextMessageWidget*>(item->widget())) {
    const QRect rect = messageWidget->textRect(textPosition, 1);
    if (!rect.isNull()) newTop = messageWidget->mapTo(viewport(), rect.topLeft()).y();
  }
  if (newTop < margin || newTop > lowest) scrollContentsBy(newTop - margin);
}

void TextMessageStackView::highlight(QWidget* widget) {
  if (widget) new AnimatedWidgetHighlighter(widget);
}

void TextMessageStackView::showTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                           bool isVerticalMarginFixed) {
  int index = -1;
  for (int i = 0; i < itemCount(); ++i) {
    auto* item = dynamic_cast<TextMessageWidgetStackViewItem*>(itemAt(i));
    if (item && item->textMessageId() == textMessageId) {
      index = i;
      break;
    }
  }
  if (index < 0) return;
  if (verticalMargin == INT_MIN) {
    verticalMargin = DpiInfo(this).dipToLogicalY(textPosition < 0 ? 50 : 80);
    isVerticalMarginFixed = false;
  }
  ensureItemVisible(index, textPosition, verticalMargin, isVerticalMarginFixed);
  highlight(itemAt(index)->widget());
}

void TextMessageStackView::showAttachment(qint64 textMessageId, qint64 attachmentId) {
  const int index = indexOfTextMessageItem(textMessageId);
  if (index < 0) return;
  stopScroller();
  layOutBottomStillWaiting();
  PileWidgetItem* item = itemAt(index);
  if (!item->isInViewport()) setVerticalOffset(item->itemGeometry().top());
  QPointer<QWidget> messageWidget = item->widget();
  auto* message = dynamic_cast<TextMessageWidget*>(messageWidget.data());
  if (!message) {
    qCritical() << "Message widget is null";
    return;
  }
  QPointer<QWidget> attachment = message->attachmentWidget(attachmentId);
  if (!attachment) {
    qCritical() << "Attachment widget is null";
    return;
  }
  const QRect display = getDisplayRect(DpiInfo(this).dipToLogicalY(75));
  const QRect rect(attachment->mapTo(viewport(), QPoint(0, 0)), attachment->size());
  if (!display.contains(rect)) scrollContentsBy(rect.top() - display.top());
  if (attachment)
    highlight(attachment);
  else
    qWarning() << "Overscrolled message with attachment";
}

QRect TextMessageStackView::getDisplayRect(int margin) const {
  const int h = viewport()->height();
  if (h < 2 * margin) margin = h / 2;
  return QRect(QPoint(0, margin), QPoint(viewport()->width() - 1, h - 1 - margin));
}

void TextMessageStackView::jumpToDate(const QDate& date) {
  if (itemCount() == 0) return;
  for (int i = 0; i < itemCount(); ++i) {
    auto* bar = dynamic_cast<DateBarStackViewItem*>(itemAt(i));
    if (bar && bar->date() >= date) {
      ensureItemVisible(i, -1, 0, false);
      return;
    }
  }
  scrollDown();
}

bool TextMessageStackView::hasMeasuredRows() const {
  const QMargins padding = viewport()->contentsMargins();
  return itemsTotalHeight() > padding.top() + padding.bottom();
}

bool TextMessageStackView::isBottomWaitingForShow() const { return m_bottomWaitsForShow && !hasMeasuredRows(); }

void TextMessageStackView::layOutBottomStillWaiting() {
  // What follows reads the rows' places, which a hidden view lays out as it was asked for first,
  // and a view at the bottom as the messages that came since leave it.
  if (isBottomWaitingForShow() || m_bottomAfterLayout) layOutAtBottom();
}

void TextMessageStackView::scrollDown() {
  // A history made hidden has measured nothing: a layout now would place every row by its
  // estimate, only for the first layout at the size it shows at to place them all again. Until a
  // layout measures the rows, the bottom waits for that one (an offset asked for meanwhile lays
  // out and measures, and wins).
  if (!isVisible() && !hasMeasuredRows()) {
    m_bottomWaitsForShow = true;
    return;
  }
  layOutAtBottom();
}

void TextMessageStackView::layOutAtBottom() {
  m_bottomWaitsForShow = false;
  m_bottomAfterLayout = false;
  const QScopedValueRollback<bool> layingOut(m_isLayingOutAtBottom, true);
  // Each step measures the items coming into view, which can raise the maximum.
  for (int guard = 0; guard < 10000; ++guard) {
    setVerticalOffset(maxVerticalOffset() + viewport()->height());
    if (verticalOffset() == maxVerticalOffset()) return;
  }
}

void TextMessageStackView::scrollUp() { setVerticalOffset(0); }

void TextMessageStackView::showEvent(QShowEvent* event) {
  PileWidget::showEvent(event);
  // The rows get their widgets now (see onViewportEnter()), unless the viewport's first size,
  // which comes while the view is being shown, has just laid them out at the bottom.
  if (std::exchange(m_laidOutWhileVisible, false) && isAtBottom()) return;
  layOutAtOffsetOrBottom();
}

void TextMessageStackView::hideEvent(QHideEvent* event) {
  PileWidget::hideEvent(event);
  m_laidOutWhileVisible = false;
}

void TextMessageStackView::viewportResizeEvent(QResizeEvent* event) {
  if ((isBottomWaitingForShow() || m_bottomAfterLayout) && event->size() != event->oldSize())
    scrollDown();
  else
    PileWidget::viewportResizeEvent(event);
  if (isVisible() && event->size() != event->oldSize()) m_laidOutWhileVisible = true;
}

void TextMessageStackView::viewportLayoutRequestEvent(QEvent*) {
  // The request posted as the history is filled mostly arrives after the layout at the first size
  // shown: unless something changed since, another layout would only measure and place every row
  // again.
  if (!m_bottomAfterLayout && !isLayoutOutdated()) return;
  layOutAtOffsetOrBottom();
}

void TextMessageStackView::layOutAtOffsetOrBottom() {
  // At the bottom the layout to the end places every row as a layout at the offset would, so it
  // is the only one.
  if (m_bottomAfterLayout || isAtBottom()) {
    scrollDown();
  } else {
    relayoutItems();
  }
}

int TextMessageStackView::itemIndexAtOffset(const QPoint& point) const {
  if (itemCount() == 0 || point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0 ||
      point.y() >= maxVerticalOffset() + viewport()->height())
    return -1;
  const int index = itemIndexForOffset(point.y());
  if (index >= itemCount()) return -1;
  const QRect geometry = itemAt(index)->itemGeometry();
  if (geometry.height() == 0) return point.y() == geometry.top() ? index : -1;
  return geometry.top() <= point.y() && point.y() <= geometry.bottom() ? index : -1;
}

int TextMessageStackView::itemIndexAtViewportCoord(const QPoint& viewportPoint) const {
  return itemIndexAtOffset(viewportPoint + offset());
}

bool TextMessageStackView::findFirstVisibleTextMessageItem(qint64* textMessageId, int* y) const {
  const int start = itemIndexAtOffset(QPoint(0, verticalOffset()));
  if (start < 0) return true;
  for (int i = start; i < itemCount(); ++i) {
    if (auto* item = dynamic_cast<TextMessageWidgetStackViewItem*>(itemAt(i))) {
      *textMessageId = item->textMessageId();
      *y = item->itemGeometry().top() - verticalOffset();
      return true;
    }
  }
  *textMessageId = -1;
  *y = -1;
  return false;
}

void TextMessageStackView::performScrollingAction(Qt::Orientation orientation, QAbstractSlider::SliderAction action) {
  stopScroller();
  if (orientation == Qt::Vertical) triggerScrollBarAction(action);
}

}  // namespace text_message_pane_impl

#include "views/text_message_pane/impl/moc_TextMessageStackView.cpp"
