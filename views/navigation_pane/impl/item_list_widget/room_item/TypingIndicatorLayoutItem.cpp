/*
 * Sizes and places the typing animation for a layout, deriving each size from one side and the
 * fixed ratio. The limits come from scaled unit heights, the hint from the parent's height, and
 * setGeometry fits the shape into the cell.
 */
#include "views/navigation_pane/impl/item_list_widget/room_item/TypingIndicatorLayoutItem.h"

#include "look/DpiInfo.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"

namespace navigation_pane_impl {

TypingIndicatorLayoutItem::TypingIndicatorLayoutItem(UserTypingIndicatorWidget* widget) : QWidgetItem(widget) {
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// At scale 1 a height of 8 gives 28 x 8, and the limits of 6 and 24 give 21 x 6 and 84 x 24.
QSize TypingIndicatorLayoutItem::sizeForHeight(int heightInDip) const {
  const int height = DpiInfo(widget()).dipToLogicalY(heightInDip);
  return QSize(qRound(sizeRatio() * height), height);
}

QSize TypingIndicatorLayoutItem::minimumSize() const { return sizeForHeight(6); }

QSize TypingIndicatorLayoutItem::maximumSize() const { return sizeForHeight(24); }

QSize TypingIndicatorLayoutItem::sizeHint() const {
  if (const QWidget* parent = widget()->parentWidget()) {
    // A third of the parent's height becomes the width, not the height: a parent 64 high gives 21
    // x 6.
    const double third = parent->height() / 3.0;
    return QSize(qRound(third), qRound(third / sizeRatio()));
  }
  return sizeForHeight(8);
}

void TypingIndicatorLayoutItem::setGeometry(const QRect& rect) {
  // 28 x 8 serves only as the 3.5 : 1 shape. A cell of 70 x 40 gives 70 x 20, placed 10 below the
  // cell's top.
  const QSize scaled = QSizeF(28, 8).scaled(QSizeF(rect.size()), Qt::KeepAspectRatio).toSize();
  const int top = rect.top() + (rect.height() - scaled.height()) / 2;
  widget()->setGeometry(QRect(rect.left(), top, scaled.width(), scaled.height()));
}

QRect TypingIndicatorLayoutItem::geometry() const { return widget()->geometry(); }

}  // namespace navigation_pane_impl
