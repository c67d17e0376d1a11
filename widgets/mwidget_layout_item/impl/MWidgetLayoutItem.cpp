/*
 * Adds margins around the sizes QWidgetItemV2 computes for the bare widget, and takes them off
 * again from the rectangle a layout assigns. Size queries and placement open a BareScope, let the
 * base class work on the inner space, and the queries clamp their result to 0 to QLAYOUTSIZE_MAX.
 * setMargins() and setOffset() pass real changes to changed(), which requests a new layout pass.
 */
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"

#include <QLayout>
#include <QWidget>

namespace {

int boundedToLayoutSize(int value) { return qBound(0, value, QLAYOUTSIZE_MAX); }

QSize boundedToLayoutSize(const QSize& size) {
  return QSize(boundedToLayoutSize(size.width()), boundedToLayoutSize(size.height()));
}

}  // namespace

// Sets the item's margins to zero for its lifetime and keeps the real ones at hand. Scopes may
// nest: when the base class calls back into a virtual such as sizeHint(), the inner scope saves
// and restores zeros, and the outermost one puts the real margins back.
class MWidgetLayoutItem::BareScope {
 public:
  explicit BareScope(const MWidgetLayoutItem* item) : m_item(item), m_margins(item->m_margins) {
    m_item->m_margins = QMargins();
  }
  ~BareScope() { m_item->m_margins = m_margins; }
  BareScope(const BareScope&) = delete;
  BareScope& operator=(const BareScope&) = delete;

  const QMargins& margins() const { return m_margins; }

 private:
  const MWidgetLayoutItem* m_item;
  QMargins m_margins;
};

MWidgetLayoutItem::MWidgetLayoutItem(QWidget* widget, Qt::Alignment alignment)
    : MWidgetLayoutItem(widget, QMargins(), QPoint(), alignment) {}

MWidgetLayoutItem::MWidgetLayoutItem(QWidget* widget, const QMargins& margins, const QPoint& offset,
                                     Qt::Alignment alignment)
    : QWidgetItemV2(widget), m_margins(margins), m_offset(offset) {
  setAlignment(alignment);
}

MWidgetLayoutItem::~MWidgetLayoutItem() = default;

MWidgetLayoutItem* MWidgetLayoutItem::addToLayout(QLayout* layout, QWidget* widget, const QMargins& margins,
                                                  const QPoint& offset, Qt::Alignment alignment) {
  auto* item = new MWidgetLayoutItem(widget, margins, offset, alignment);
  // A layout not yet set on a widget answers null here, and the widget then keeps its present
  // parent.
  QWidget* layoutWidget = layout->parentWidget();
  if (layoutWidget && widget->parentWidget() != layoutWidget) {
    // Reparenting hides the widget; as with QLayout::addWidget, a widget nobody hid on purpose
    // shows again in a window already on screen.
    const bool hiddenOnPurpose = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // The hidden state had to be read before this call, since setParent() hides the widget and
    // isHidden() would then be true in either case.
    widget->setParent(layoutWidget);
    if (layoutWidget->isVisible() && !hiddenOnPurpose) widget->show();
  }
  layout->addItem(item);
  return item;
}

void MWidgetLayoutItem::setMargins(const QMargins& margins) {
  const QMargins bounded(qMax(0, margins.left()), qMax(0, margins.top()), qMax(0, margins.right()),
                         qMax(0, margins.bottom()));
  if (bounded == m_margins) return;
  m_margins = bounded;
  changed();
}

void MWidgetLayoutItem::setOffset(const QPoint& offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  changed();
}

void MWidgetLayoutItem::changed() {
  invalidate();
  if (QWidget* widget = this->widget()) widget->updateGeometry();
}

QSize MWidgetLayoutItem::sizeHint() const {
  const BareScope bare(this);
  const QMargins& m = bare.margins();
  return boundedToLayoutSize(QWidgetItemV2::sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom()));
}

QSize MWidgetLayoutItem::minimumSize() const {
  const BareScope bare(this);
  const QMargins& m = bare.margins();
  return boundedToLayoutSize(QWidgetItemV2::minimumSize() + QSize(m.left() + m.right(), m.top() + m.bottom()));
}

QSize MWidgetLayoutItem::maximumSize() const {
  const BareScope bare(this);
  const QMargins& m = bare.margins();
  // The widget's own maximum can already be QLAYOUTSIZE_MAX, so the sum with the margins needs the
  // clamp to stay in the range layouts work with.
  return boundedToLayoutSize(QWidgetItemV2::maximumSize() + QSize(m.left() + m.right(), m.top() + m.bottom()));
}

int MWidgetLayoutItem::heightForWidth(int width) const {
  const BareScope bare(this);
  const QMargins& m = bare.margins();
  // For a width of 200 with side margins of 10 and 20 the widget is asked about 170; if it needs
  // 40 and the top and bottom margins are 5 each, the answer is 50.
  const int innerWidth = qMax(0, width - m.left() - m.right());
  return boundedToLayoutSize(m.top() + m.bottom() + QWidgetItemV2::heightForWidth(innerWidth));
}

int MWidgetLayoutItem::minimumHeightForWidth(int width) const {
  const BareScope bare(this);
  const QMargins& m = bare.margins();
  const int innerWidth = qMax(0, width - m.left() - m.right());
  return boundedToLayoutSize(m.top() + m.bottom() + QWidgetItemV2::minimumHeightForWidth(innerWidth));
}

QRect MWidgetLayoutItem::geometry() const {
  const BareScope bare(this);
  const QMargins& m = bare.margins();
  const QRect widgetRect = QWidgetItemV2::geometry();
  QRect rect = widgetRect.marginsAdded(m);
  // Margins given to the constructor may be negative and take off more than the widget has; the
  // size then stops at 0.
  if (rect.width() < 0) rect.setWidth(0);
  if (rect.height() < 0) rect.setHeight(0);
  return rect;
}

void MWidgetLayoutItem::setGeometry(const QRect& rect) {
  const BareScope bare(this);
  QRect inner = rect.marginsRemoved(bare.margins());
  // A rectangle 100 wide with margins of 60 on both sides leaves -20, which becomes 0; the left
  // edge stays 60 in.
  if (inner.width() < 0) inner.setWidth(0);
  if (inner.height() < 0) inner.setHeight(0);
  QWidgetItemV2::setGeometry(inner);
  if (!m_offset.isNull()) {
    if (QWidget* widget = this->widget()) widget->move(widget->pos() + m_offset);
  }
}
