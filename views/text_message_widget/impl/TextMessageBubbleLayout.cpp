/*
 * Measures and places the parts of a message bubble, where the room right of the text's last line
 * decides how much height the time and read state add. The body's item measures the document and
 * remembers the results, and the bubble's layout adds up the parts from them. sizeHint(),
 * heightForWidth() and setGeometry() walk the same slots with the same spacings and have to be
 * changed together, or parts would be placed in a height that was not reserved for them. A change
 * of the document drops the measurements first and then invalidates the layout.
 */
#include "views/text_message_widget/impl/TextMessageBubbleLayout.h"

#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

#include "look/DpiInfo.h"
#include "model_types/TextMessage.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"

namespace text_message_widget_impl {

namespace {

// The spacings of one measurement at the bubble's DPI as it is now. The DPI is asked once, and
// only when a spacing is needed: a bubble of a body and a footer needs one at most.
class Spacings {
 public:
  explicit Spacings(const QWidget* bubble) : m_bubble(bubble) {}

  int vertical() { return dpi().dipToLogicalY(5); }
  int bodyTextToTimeStatus() { return dpi().dipToLogicalX(4); }

 private:
  // Made at the first spacing asked for and then reused, so the spacings of one pass share one
  // DPI.
  const DpiInfo& dpi() {
    if (!m_dpi) m_dpi.emplace(m_bubble);
    return *m_dpi;
  }

  const QWidget* m_bubble;
  std::optional<DpiInfo> m_dpi;
};

}  // namespace

// --- GrowingWidgetItem ---

QSize GrowingWidgetItem::maximumSize() const {
  const QWidget* grown = widget();
  const QSizePolicy policy = grown->sizePolicy();
  // In these cases the maximum can differ from the widget's own: an empty item, an aligned one,
  // one measured by its widget rectangle, or a policy that does not let the widget grow past its
  // hint. They keep the base class's answer.
  if (isEmpty() || alignment() != Qt::Alignment() || grown->testAttribute(Qt::WA_LayoutUsesWidgetRect) ||
      !(policy.horizontalPolicy() & QSizePolicy::GrowFlag) || !(policy.verticalPolicy() & QSizePolicy::GrowFlag))
    return QWidgetItemV2::maximumSize();
  return grown->maximumSize();
}

// --- TextMessageContentBodyLayoutItem ---

TextMessageContentBodyLayoutItem::TextMessageContentBodyLayoutItem(TextDocumentWidget* body)
    : GrowingWidgetItem(body), m_body(body), m_measurementsRevision(body->measurementsRevision()) {}

TextMessageContentBodyLayoutItem::~TextMessageContentBodyLayoutItem() = default;

void TextMessageContentBodyLayoutItem::invalidate() { QWidgetItemV2::invalidate(); }

void TextMessageContentBodyLayoutItem::forgetMeasurements() {
  m_sizeHintData = LayoutData();
  m_widthData.fill(LayoutData());
  m_measurementsRevision = m_body->measurementsRevision();
}

// Queries of the measurements come through here, directly or by way of sizeHintWithin(), so a
// result of an earlier revision of the body is not handed out. It runs inside const size queries,
// hence the mutable members.
void TextMessageContentBodyLayoutItem::dropStaleMeasurements() const {
  if (m_measurementsRevision == m_body->measurementsRevision()) return;
  m_sizeHintData = LayoutData();
  m_widthData.fill(LayoutData());
  m_measurementsRevision = m_body->measurementsRevision();
}

// A missing or empty document counts as one line. Blocks not laid out yet report no lines, so the
// answer is meaningful after the document has been laid out at the width in question; measure()
// asks for the last line's geometry before calling this.
bool TextMessageContentBodyLayoutItem::isSingleLineDocument(QTextDocument* document) {
  if (!document || document->isEmpty()) return true;
  int lines = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.layout()) lines += block.layout()->lineCount();
    if (lines > 1) return false;
  }
  return true;
}

void TextMessageContentBodyLayoutItem::measure(const QSize& size, LayoutData* data) const {
  // The body is not resized for this: it lays its document out at the width and keeps it so,
  // since the width measured last is in most cases the one it is placed at.
  const QRect last = m_body->lastLineGeometryForSize(size);
  const int w = size.width();
  const int h = size.height();
  // Both corners are inclusive. In a body of 200 by 40 whose last line starts at y 20 and is 120
  // wide, the free part runs from (120, 20) to (199, 39), which is 80 by 20. A line that fills the
  // width starts the rectangle at 200 and gives width 0; the bounds keep a line that reaches
  // further from making it negative.
  data->lastLineFreeRect = QRect(QPoint(std::min(last.right() + 1, w), std::min(last.top(), h)), QPoint(w - 1, h - 1));
  data->isSingleLine = isSingleLineDocument(m_body->document());
}

QSize TextMessageContentBodyLayoutItem::sizeHint() const {
  dropStaleMeasurements();
  if (!m_sizeHintData.isValid()) {
    LayoutData data;
    data.size = m_body->sizeHint();
    measure(data.size, &data);
    m_sizeHintData = data;
  }
  return m_sizeHintData.size;
}

// The body is first asked whether its hint fits, and the full hint is measured and kept when it
// does. A hint already kept is just compared, since it may have been measured for a wider limit
// than this one.
std::optional<QSize> TextMessageContentBodyLayoutItem::sizeHintWithin(int width) const {
  dropStaleMeasurements();
  if (!m_sizeHintData.isValid()) {
    if (!m_body->sizeHintWithin(width)) return std::nullopt;
    sizeHint();
  }
  if (m_sizeHintData.size.width() > width) return std::nullopt;
  return m_sizeHintData.size;
}

int TextMessageContentBodyLayoutItem::heightForWidth(int width) const {
  // A text that fits unwrapped has the same height at any larger width, so such widths share the
  // hint's measurement and take no place in the list of widths.
  if (const std::optional<QSize> hint = sizeHintWithin(width)) return hint->height();
  for (const LayoutData& data : m_widthData) {
    if (data.isValid() && data.size.width() == width) return data.size.height();
  }
  // New widths go in at the front and the oldest of the five drops out: after 300 and 280,
  // measuring 260 leaves 260, 280, 300. Finding a width does not move it forward.
  std::move_backward(m_widthData.begin(), m_widthData.end() - 1, m_widthData.end());
  LayoutData data;
  data.size = QSize(width, m_body->heightForWidth(width));
  measure(data.size, &data);
  m_widthData[0] = data;
  return data.size.height();
}

const TextMessageContentBodyLayoutItem::LayoutData& TextMessageContentBodyLayoutItem::layoutDataForSizeHint() const {
  // Called for its effect: it fills m_sizeHintData when that is missing or stale.
  sizeHint();
  return m_sizeHintData;
}

const TextMessageContentBodyLayoutItem::LayoutData& TextMessageContentBodyLayoutItem::layoutDataForHeightForWidth(
    int width) const {
  // The reference points into the item's own storage. Measuring another width moves the entries
  // along, so read what is needed before asking for the next width.
  if (sizeHintWithin(width)) return m_sizeHintData;
  heightForWidth(width);
  for (const LayoutData& data : m_widthData) {
    if (data.isValid() && data.size.width() == width) return data;
  }
  qCritical() << "Layout data for width" << width << "was not found";
  return m_sizeHintData;
}

// The same rectangle as in measure(), but for the body as it is placed now rather than for a size
// being tried.
QRect TextMessageContentBodyLayoutItem::lastLineFreeSpace() const {
  const QRect last = m_body->lastLineGeometry();
  const int w = m_body->width();
  const int h = m_body->height();
  return QRect(QPoint(std::min(last.right() + 1, w), std::min(last.top(), h)), QPoint(w - 1, h - 1));
}

// --- TextMessageBubbleLayout ---

TextMessageBubbleLayout::TextMessageBubbleLayout(TextMessageBubble* bubble) : QLayout(bubble), m_bubble(bubble) {
  // Gaps between parts are added by hand, since they depend on which neighbours are present.
  setSpacing(0);
  const DpiInfo dpi(bubble);
  if (bubble->body()) {
    QObject::connect(bubble->body(), &text_message_view_kit::GenericTextDocumentWidget::documentChanged, this,
                     [this] { onMessageDocumentChanged(); });
  }
  QMargins margins = dpi.dipToLogicalMargins(2, 1, 2, 1);
  // Kept without the extra room for priority, which would otherwise also enlarge the gap above the
  // attachments.
  const QMargins basicMargins = margins;
  const TextMessage message = Util::textMessage(bubble->needs());
  // A message with a priority other than normal gets five more units at the left if it is the
  // user's own, at the right if not. This is read once here, while the layout is made.
  if (!message.isNull() && message.properties().priority() != TextMessagePriority::Normal) {
    if (Util::isMyMessage(bubble->needs()))
      margins.setLeft(margins.left() + dpi.dipToLogicalX(5));
    else
      margins.setRight(margins.right() + dpi.dipToLogicalX(5));
  }
  setContentsMargins(margins);

  if (bubble->title()) {
    addChildWidget(bubble->title());
    m_items[Title] = new QWidgetItemV2(bubble->title());
  }
  if (bubble->quote()) {
    addChildWidget(bubble->quote());
    m_items[Quote] = new QWidgetItemV2(bubble->quote());
  }
  int dm = 0;
  if (bubble->body()) {
    addChildWidget(bubble->body());
    m_items[Body] = new TextMessageContentBodyLayoutItem(bubble->body());
    // The document's inner margin also indents the attachments and the footer, so that they line
    // up with the text.
    dm = int(std::floor(bubble->body()->documentAsIs()->documentMargin()));
  }
  if (bubble->attachments()) {
    // A missing body has an empty item, which ends the test before the body is dereferenced.
    const bool nothingAbove = isItemEmpty(m_items[Title]) && isItemEmpty(m_items[Quote]) &&
                              (isItemEmpty(m_items[Body]) || bubble->body()->isEmpty());
    // With nothing above, the attachments get as much room at the top as at the side. With margins
    // of 2 and 1 and a document margin of 4, top is 5: 1 + 5 above equals 2 + 4 at the left.
    const int top = nothingAbove ? basicMargins.left() - basicMargins.top() + dm : 0;
    addChildWidget(bubble->attachments());
    m_items[Attachments] = new MWidgetLayoutItem(bubble->attachments(), QMargins(dm, top, dm, dpi.dipToLogicalY(2)),
                                                 QPoint(0, 0), Qt::Alignment());
  }

  m_footer = new QHBoxLayout();
  m_footer->setContentsMargins(dm, 0, 0, dpi.dipToLogicalY(1));
  m_footer->setSpacing(dpi.dipToLogicalX(10));
  if (bubble->reactions()) m_footer->addWidget(bubble->reactions(), 1, Qt::AlignLeft | Qt::AlignBottom);
  auto* status = new QHBoxLayout();
  status->setSizeConstraint(QLayout::SetFixedSize);
  status->setContentsMargins(0, 0, dpi.dipToLogicalX(2), 0);
  status->setSpacing(dpi.dipToLogicalX(4));
  if (bubble->timeLabel()) status->addWidget(bubble->timeLabel(), 0, Qt::AlignBottom);
  if (bubble->readIndicator()) status->addWidget(bubble->readIndicator(), 0, Qt::AlignBottom);
  m_footer->addLayout(status);
  // The alignment can be set once the inner layout has been added, as it is looked up among the
  // footer's items.
  m_footer->setAlignment(status, Qt::AlignRight | Qt::AlignBottom);
  addChildLayout(m_footer);
  // The footer is held twice, here as an item to be deleted and in m_footer as a layout.
  m_items[Footer] = m_footer;

  if (bubble->toolBar()) {
    addChildWidget(bubble->toolBar());
    m_items[ToolBar] = new QWidgetItemV2(bubble->toolBar());
  }
  if (bubble->discussionLink()) {
    addChildWidget(bubble->discussionLink());
    m_items[DiscussionLink] = new QWidgetItemV2(bubble->discussionLink());
  }
  if (bubble->body()) onMessageDocumentChanged();
}

TextMessageBubbleLayout::~TextMessageBubbleLayout() {
  // Each slot is cleared as its item goes, so itemAt() and takeAt() meet no deleted item while the
  // rest are destroyed.
  for (QLayoutItem*& item : m_items) {
    delete item;
    item = nullptr;
  }
}

// Box layouts keep their computed sizes, and invalidating the outer one does not reach those
// nested in it. Without the descent the time and read state would keep an old width.
void TextMessageBubbleLayout::invalidateLayoutsRecursive(QLayout* layout) {
  layout->invalidate();
  for (int i = layout->count() - 1; i >= 0; --i) {
    if (QLayout* nested = layout->itemAt(i)->layout()) invalidateLayoutsRecursive(nested);
  }
}

void TextMessageBubbleLayout::invalidate() {
  QLayout::invalidate();
  if (m_items[Footer]) invalidateLayoutsRecursive(m_footer);
}

void TextMessageBubbleLayout::addItem(QLayoutItem* item) {
  qCritical() << "Adding items is not supported";
  // The caller has handed the item over, so it is deleted rather than leaked.
  delete item;
}

QLayoutItem* TextMessageBubbleLayout::itemAt(int index) const {
  for (QLayoutItem* item : m_items) {
    // Indexes count filled slots, as the decrement is skipped for an empty one. With a title, a
    // body and a footer but no quote, the body is 1 and the footer 2.
    if (item && index-- == 0) return item;
  }
  return nullptr;
}

// The caller owns the item from here on. The cleared slot is what keeps invalidate() away from a
// footer that was taken.
QLayoutItem* TextMessageBubbleLayout::takeAt(int index) {
  for (QLayoutItem*& item : m_items) {
    if (item && index-- == 0) {
      QLayoutItem* taken = item;
      if (taken == m_footer) m_footer = nullptr;
      item = nullptr;
      return taken;
    }
  }
  return nullptr;
}

int TextMessageBubbleLayout::count() const {
  return int(std::count_if(m_items.begin(), m_items.end(), [](QLayoutItem* item) { return item != nullptr; }));
}

int TextMessageBubbleLayout::vSpacing() const { return Spacings(m_bubble).vertical(); }

int TextMessageBubbleLayout::spacingBetweenBodyTextAndTimeStatus() const {
  return Spacings(m_bubble).bodyTextToTimeStatus();
}

bool TextMessageBubbleLayout::isItemEmpty(const QLayoutItem* item) { return !item || item->isEmpty(); }

int TextMessageBubbleLayout::itemHeightForWidth(const QLayoutItem* item, int width) {
  return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

bool TextMessageBubbleLayout::isReactionsVisible() const {
  // Visibility is asked relative to the bubble, so the answer is right while the bubble itself is
  // still hidden.
  return m_bubble->reactions() && m_bubble->reactions()->isVisibleTo(m_bubble);
}

// Attachments would lie between the text and the footer, and reactions need the row's width;
// either one gives the footer a row of its own.
bool TextMessageBubbleLayout::isFooterSharingBodyLine() const {
  return isPresent(Body) && !isPresent(Attachments) && !isReactionsVisible();
}

int TextMessageBubbleLayout::footerOverlap() const {
  if (!m_bubble->timeLabel()) return 0;
  const QFontMetrics metrics(m_bubble->timeLabel()->font());
  return metrics.ascent() - metrics.capHeight();
}

void TextMessageBubbleLayout::onMessageDocumentChanged() {
  QTextDocument* document = m_bubble->body()->documentAsIs();
  // A document already watched is not connected again, which would re-measure twice per change.
  // The pointer turns null when its document is destroyed, so a new document at the same address
  // is still connected.
  if (document && document != m_watchedDocument) {
    QObject::connect(document, &QTextDocument::contentsChanged, this, [this] { onMessageDocumentContentsChanged(); });
    m_watchedDocument = document;
  }
  onMessageDocumentContentsChanged();
}

void TextMessageBubbleLayout::onMessageDocumentContentsChanged() {
  if (m_items[Body]) {
    // Invalidating the item alone keeps its measurements, so they are dropped explicitly before
    // the layout is asked for sizes again.
    static_cast<TextMessageContentBodyLayoutItem*>(m_items[Body])->forgetMeasurements();
    m_items[Body]->invalidate();
  }
  invalidate();
}

int TextMessageBubbleLayout::preferredWidthWithin(int width) const {
  // The body takes no less than its own size hint, and the margins come on top.
  const QMargins m = contentsMargins();
  // With a width of 300 and side margins of 2, the body is asked whether it fits in 296; if not,
  // 301 stands for too wide.
  if (isPresent(Body) && !bodyItem()->sizeHintWithin(width - m.left() - m.right())) return width + 1;
  return sizeHint().width();
}

// Adds up the parts as if no width limited them. A gap is counted where something is present
// above.
QSize TextMessageBubbleLayout::sizeHint() const {
  Spacings spacings(m_bubble);
  int w = 0;
  int h = 0;
  if (isPresent(Title)) {
    const QSize size = m_items[Title]->sizeHint();
    h = size.height();
    w = std::max(0, size.width());
  }
  if (isPresent(Quote)) {
    if (isPresent(Title)) h += spacings.vertical();
    const QSize size = m_items[Quote]->sizeHint();
    h += size.height();
    w = std::max(w, size.width());
  }
  if (isPresent(Body)) {
    if (isPresent(Title) || isPresent(Quote)) h += spacings.vertical();
    const QSize size = m_items[Body]->sizeHint();
    h += size.height();
    w = std::max(w, size.width());
  }
  if (isPresent(Attachments)) {
    if (isPresent(Title) || isPresent(Quote) || isPresent(Body)) h += spacings.vertical() / 2;
    const QSize size = m_items[Attachments]->sizeHint();
    h += size.height();
    w = std::max(w, size.width());
  }
  const QSize f = m_items[Footer] ? m_items[Footer]->sizeHint() : QSize(0, 0);
  if (isFooterSharingBodyLine()) {
    const auto& data = static_cast<TextMessageContentBodyLayoutItem*>(m_items[Body])->layoutDataForSizeHint();
    // Beside a single line the footer costs width and no height: a text 100 wide, a footer of 40
    // and a gap of 4 ask for 144. Under a longer text it takes its own row if the last line leaves
    // too little width, and otherwise adds just the height the free part lacks.
    if (data.isSingleLine) {
      w = std::max(w, data.size.width() + f.width() + spacings.bodyTextToTimeStatus());
    } else if (data.lastLineFreeRect.width() < f.width() + spacings.bodyTextToTimeStatus()) {
      w = std::max(w, f.width());
      h += f.height() - footerOverlap();
    } else {
      h += std::max(0, f.height() - data.lastLineFreeRect.height());
    }
  } else {
    h += f.height();
    w = std::max(w, f.width());
  }
  for (Slot slot : {ToolBar, DiscussionLink}) {
    if (!isPresent(slot)) continue;
    const QSize size = m_items[slot]->sizeHint();
    h += spacings.vertical() + size.height();
    w = std::max(w, size.width());
  }
  const QMargins m = contentsMargins();
  return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

int TextMessageBubbleLayout::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  const int inner = width - m.left() - m.right();
  // No room for any part; one text line keeps the height from collapsing.
  if (inner < 1) return m.top() + m.bottom() + QFontMetrics(m_bubble->font()).height();
  Spacings spacings(m_bubble);
  int h = 0;
  if (isPresent(Title)) h += itemHeightForWidth(m_items[Title], inner);
  if (isPresent(Quote)) h += (isPresent(Title) ? spacings.vertical() : 0) + itemHeightForWidth(m_items[Quote], inner);
  if (isPresent(Body))
    h += (isPresent(Title) || isPresent(Quote) ? spacings.vertical() : 0) + itemHeightForWidth(m_items[Body], inner);
  if (isPresent(Attachments))
    h += (isPresent(Title) || isPresent(Quote) || isPresent(Body) ? spacings.vertical() / 2 : 0) +
         itemHeightForWidth(m_items[Attachments], inner);
  const int e = m_items[Footer] ? itemHeightForWidth(m_items[Footer], inner) : 0;
  // The footer's full height is added first, and the cases below take back what the last line can
  // hold.
  h += e;
  if (isFooterSharingBodyLine()) {
    const auto& data = static_cast<TextMessageContentBodyLayoutItem*>(m_items[Body])->layoutDataForHeightForWidth(inner);
    int freeWidth = data.lastLineFreeRect.width();
    // A short text may be measured at its hint, narrower than the bubble, and the rest of the
    // width is free too. With 300 inside, a hint of 100 and 4 free within it, the footer has 204.
    if (data.isSingleLine) freeWidth += inner - data.size.width();
    const int footerWidth = m_items[Footer] ? m_items[Footer]->sizeHint().width() : 0;
    // The cases mirror those of sizeHint(). A footer 16 high beside a free part 14 high takes back
    // 14 and so adds 2; with 16 or more free it adds nothing.
    if (freeWidth < footerWidth + spacings.bodyTextToTimeStatus()) {
      h -= footerOverlap();
    } else if (data.lastLineFreeRect.height() < e) {
      h -= data.lastLineFreeRect.height();
    } else {
      h -= e;
    }
  }
  for (Slot slot : {ToolBar, DiscussionLink}) {
    if (isPresent(slot)) h += spacings.vertical() + itemHeightForWidth(m_items[slot], inner);
  }
  return h + m.top() + m.bottom();
}

void TextMessageBubbleLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const QMargins m = contentsMargins();
  const int inner = rect.width() - m.left() - m.right();
  if (inner <= 0) return;
  Spacings spacings(m_bubble);
  const int x = rect.left() + m.left();
  int y = rect.top() + m.top();
  bool placedAbove = false;
  if (isPresent(Title)) {
    const int h = itemHeightForWidth(m_items[Title], inner);
    m_items[Title]->setGeometry(QRect(x, y, inner, h));
    // Comes after setGeometry(), so that the title already has its new width.
    m_bubble->title()->syncDocumentTextWidth();
    y += h;
    placedAbove = true;
  }
  if (isPresent(Quote)) {
    if (placedAbove) y += spacings.vertical();
    const int h = itemHeightForWidth(m_items[Quote], inner);
    m_items[Quote]->setGeometry(QRect(x, y, inner, h));
    y += h;
    placedAbove = true;
  }
  if (isPresent(Body)) {
    if (placedAbove) y += spacings.vertical();
    const std::optional<QSize> hint = bodyItem()->sizeHintWithin(inner);
    // A body that fits keeps its hint's width, and the height below then comes from the
    // measurement already made. Otherwise it takes the whole inner width and wraps.
    const int bw = hint ? hint->width() : inner;
    const int h = itemHeightForWidth(m_items[Body], bw);
    m_items[Body]->setGeometry(QRect(x, y, bw, h));
    m_bubble->body()->syncDocumentTextWidth();
    y += h;
    placedAbove = true;
  }
  if (isPresent(Attachments)) {
    if (placedAbove) y += spacings.vertical() / 2;
    const int h = itemHeightForWidth(m_items[Attachments], inner);
    m_items[Attachments]->setGeometry(QRect(x, y, inner, h));
  }

  // QRect::bottom() is the last row inside, so one is added to get the edge below it. For a height
  // of 100 and a margin of 1 the edge is 99, and a part 20 high covers rows 79 to 98.
  int bottom = rect.bottom() - m.bottom() + 1;
  // From the lowest part upwards, the reverse of the order in which the heights are added.
  for (Slot slot : {DiscussionLink, ToolBar}) {
    if (!isPresent(slot)) continue;
    const int h = itemHeightForWidth(m_items[slot], inner);
    m_items[slot]->setGeometry(QRect(x, bottom - h, inner, h));
    bottom -= h + spacings.vertical();
  }
  // The footer sits on what remains at the bottom. Where heightForWidth() took back its height,
  // this places it over the free end of the body's last line.
  if (m_items[Footer]) {
    const int h = itemHeightForWidth(m_items[Footer], inner);
    m_items[Footer]->setGeometry(QRect(x, bottom - h, inner, h));
  }
}

}  // namespace text_message_widget_impl
