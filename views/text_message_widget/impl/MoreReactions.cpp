/*
 * Paints the chip with the count of reactions that did not fit and lays out the list of their
 * pills. The chip takes its paddings and colours from ReactionWidget, so it matches the pills
 * beside it. The list leaves its pills to ReactionPills and only places them in a flow layout,
 * whose width it caps so that they wrap.
 */
#include "views/text_message_widget/impl/MoreReactions.h"

#include <QPainter>

#include "core/prime/StringUtil.h"
#include "look/DpiInfo.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/Texts.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"

namespace text_message_widget_impl {

// --- The chip of the others ---

MoreReactionsWidget::MoreReactionsWidget(QWidget* parent) : ClickableWidgetBase(parent) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setToolTip(texts::moreReactions());
}

// A negative count is taken as 0. Going from 9 to 10 makes the text a digit longer, so the layout
// is told as well as the painting.
void MoreReactionsWidget::setMoreCount(qsizetype count) {
  count = std::max<qsizetype>(count, 0);
  if (count == m_moreCount) return;
  m_moreCount = count;
  // Must follow the assignment above, since text() reads the new count.
  setAccessibleName(texts::moreReactions() + QLatin1Char(' ') + text());
  updateGeometry();
  update();
}

QString MoreReactionsWidget::text() const { return QLatin1Char('+') + QString::number(m_moreCount); }

// As a pill's, with the text where the pill has its emoticon and count.
QSize MoreReactionsWidget::sizeHint() const {
  const QFontMetrics metrics(font());
  const QMargins pad = ReactionWidget::paddingsOf(this);
  // Holds at least the plus sign, so back() below is valid.
  const QString shown = text();
  const int width = pad.left() + metrics.horizontalAdvance(shown) + metrics.rightBearing(shown.back()) + pad.right();
  return QSize(width, metrics.height() + pad.top() + pad.bottom());
}

void MoreReactionsWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ReactionWidget::backgroundColorOf(this, false));
  // Half the height rounds the ends fully: a chip 20 high gets a radius of 10.
  const double radius = height() / 2.0;
  painter.drawRoundedRect(rect(), radius, radius);
  const QFontMetrics metrics(font());
  const QMargins pad = ReactionWidget::paddingsOf(this);
  painter.setPen(ReactionWidget::textColorOf(this, false));
  // The point given to drawText is on the baseline, hence the ascent below the top padding.
  painter.drawText(QPoint(pad.left(), pad.top() + metrics.ascent()), text());
}

// --- The list of the others ---

MoreReactionsListWidget::MoreReactionsListWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : QWidget(parent), m_pills(needs, this) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  setWindowTitle(texts::moreReactions());
  // refresh() casts layout() to this class unchecked, so a different layout here means changing it
  // there.
  auto* flow = new HorizontalFlowLayout(this);
  flow->setContentMarginsInDip(8, 8, 8, 8);
  flow->setHorizontalSpacingInDip(5);
  flow->setVerticalSpacingInDip(3);
}

void MoreReactionsListWidget::refresh(const TextMessageUserReactions& reactions, const QList<ShownReaction>& shown,
                                      qint64 myUserId) {
  // Comes first, as it settles the pills that the next statement puts in order.
  m_pills.show(reactions, shown, myUserId);
  ReactionPills::placeInOrder(static_cast<HorizontalFlowLayout*>(layout()),
                              QList<QWidget*>(m_pills.pills().cbegin(), m_pills.pills().cend()));
}

QSize MoreReactionsListWidget::sizeHint() const {
  // The height is asked for at the capped width, so that wrapped rows count: at one pixel per dip,
  // a layout that wants 500 gets 360 and the height of its pills at 360.
  const int width = std::min(layout()->sizeHint().width(), DpiInfo(this).dipToLogicalX(MaxWidthInDip));
  return QSize(width, layout()->heightForWidth(width));
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_MoreReactions.cpp"
