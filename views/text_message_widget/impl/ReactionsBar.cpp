/*
 * Paints the reactions of a message as pills, sends the user's toggles to the server and opens
 * popups with the reacting users or with the reactions past the bar's bound. refresh() splits the
 * given reactions into the bar's share and the rest, then updates the pills, the chip, the layout
 * and, while it is open, the list of the rest. A click on a pill only sends a request: its count
 * and mark change when the setters are called again, as refresh() does. The handlers of clicks and
 * menus read the message afresh instead of keeping its reactions.
 */
#include "views/text_message_widget/impl/ReactionsBar.h"

#include <QContextMenuEvent>
#include <QPainter>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageUserReactions.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/SetTextMessageUserReactionRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonRenderer.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/MoreReactions.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/ShownReactions.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

namespace {

// The returned pointer serves as the identity of an emoticon: two texts belong together when it is
// the same for both. It is null for a text the set cannot draw.
const Emoticon* drawnAs(const QString& emoticonUnicodeText) {
  return EmoticonList::instance()->emoticonByUnicodeCharacter(emoticonUnicodeText);
}

}  // namespace

// --- Pill ---

ReactionWidget::ReactionWidget(TextMessageWidgetNeeds* needs, const QString& emoticonUnicodeText, QWidget* parent)
    : ClickableWidgetBase(parent),
      m_needs(needs),
      m_emoticonUnicodeText(emoticonUnicodeText),
      m_emoticon(EmoticonList::instance()->emoticonByUnicodeCharacter(emoticonUnicodeText)) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // A reaction the emoticon set cannot draw is not shown at all.
  if (!m_emoticon) setVisible(false);
  setTapAndHoldGestureEnabled(true);
  setSendContextMenuEventOnTapAndHoldGestureEnabled(true);
  // The base takes the mouse only, and the gestures the widget grabs: a tap toggles as a click
  // does, a long touch shows who reacted as a right click does.
  grabGesture(Qt::TapGesture);
  grabGesture(Qt::TapAndHoldGesture);
  connect(this, &ClickableWidgetBase::clicked, this, &ReactionWidget::toggleUserReaction);
}

void ReactionWidget::setReactionsCount(qint64 count) {
  count = std::max<qint64>(count, 0);
  if (count == m_reactionsCount) return;
  m_reactionsCount = count;
  // The width in sizeHint() follows the digits of the count: going from 9 to 10 widens the pill,
  // so the layout has to ask for the size again.
  updateGeometry();
  update();
}

void ReactionWidget::setMyReactionSet(bool set) {
  if (set == m_isMyReactionSet) return;
  m_isMyReactionSet = set;
  // The mark changes colours only, never the size, so a repaint is enough.
  update();
}

QMargins ReactionWidget::paddingsOf(const QWidget* chip) { return DpiInfo(chip).dipToLogical(QMargins(6, 2, 6, 2)); }

// Padding, a square of the font's height for the emoticon, a gap of 4 dip and the count.
// paintEvent() places its parts by the same measures, so the two must change together. The count's
// text has at least one digit, "0" included, which back() relies on.
QSize ReactionWidget::sizeHint() const {
  const QFontMetrics metrics(font());
  const QMargins pad = paddings();
  const QString count = QString::number(m_reactionsCount);
  const int width = pad.left() + metrics.height() + DpiInfo(this).dipToLogicalX(4) + metrics.horizontalAdvance(count) +
                    metrics.rightBearing(count.back()) + pad.right();
  return QSize(width, metrics.height() + pad.top() + pad.bottom());
}

// The pill's fill and that of other chips come from here. The user's own reaction starts from the
// already filtered accent and raises its alpha from 76 (about 30%) to 180 (about 71%).
QColor ReactionWidget::backgroundColorOf(const ClickableWidgetBase* chip, bool isMyReaction) {
  const MPalette* palette = MPalette::instance(chip);
  const bool dark = palette->isDark();
  QColor background = palette->accent();
  background.setAlpha(76);
  background = HslFilter(0, 20, 30).apply(background);
  if (isMyReaction) {
    background.setAlpha(180);
    background = HslFilter(0, 50, dark ? 0 : -30).apply(background);
  }
  QColor overlay = dark ? QColor(Qt::white) : QColor(Qt::black);
  overlay.setAlpha(16);
  // The overlays add up: a chip pressed under the mouse gets both, one that is only hovered gets
  // one.
  if (chip->isUnderMouse()) background = ColorUtil::combineColors(background, overlay);
  if (chip->isPressed()) background = ColorUtil::combineColors(background, overlay);
  return background;
}

QColor ReactionWidget::textColorOf(const QWidget* chip, bool isMyReaction) {
  const MPalette* palette = MPalette::instance(chip);
  const QColor text = palette->text(1);
  // Only the stronger fill of an own reaction in a light palette takes inverted text; in a dark
  // palette both kinds of pill share the text colour.
  return isMyReaction && !palette->isDark() ? ColorUtil::inverted(text) : text;
}

void ReactionWidget::paintEvent(QPaintEvent*) {
  if (!m_emoticon) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  const double ratio = devicePixelRatioF();
  // Rendered in device pixels and then tagged with the ratio, so that it stays sharp at its
  // logical size: a font height of 16 at ratio 1.5 asks for 24 pixels, which cover 16 logical
  // ones.
  QImage image = EmoticonRenderer::instance()->render(m_emoticon, qRound(metrics.height() * ratio));
  image.setDevicePixelRatio(ratio);

  painter.setPen(Qt::NoPen);
  painter.setBrush(backgroundColor());
  const double radius = height() / 2.0;
  painter.drawRoundedRect(rect(), radius, radius);
  const QMargins pad = paddings();
  painter.drawImage(QPoint(pad.left(), pad.top()), image);
  painter.setPen(textColor());
  // The image's width is in device pixels and is divided back to logical ones before the gap is
  // added.
  const int x = pad.left() + qRound(image.width() / ratio) + DpiInfo(this).dipToLogicalX(4);
  // The point given to drawText() is on the baseline, hence the ascent below the top padding.
  painter.drawText(QPoint(x, pad.top() + metrics.ascent()), QString::number(m_reactionsCount));
}

void ReactionWidget::contextMenuEvent(QContextMenuEvent* event) {
  // An accepted context menu event does not travel on to the parent widget.
  event->accept();
  showReactedUsers();
}

bool ReactionWidget::isReactionOfPill(const QString& emoticonUnicodeText) const {
  // The null test matters: without it, all texts the set cannot draw would match each other, null
  // being equal to null. Equal text still matches on a pill without an emoticon.
  return emoticonUnicodeText == m_emoticonUnicodeText || (m_emoticon && drawnAs(emoticonUnicodeText) == m_emoticon);
}

// Decides by the stored message and not by m_isMyReactionSet, which is only as recent as the last
// refresh.
void ReactionWidget::toggleUserReaction() {
  const qint64 myUserId = Util::model(m_needs)->myUserId();
  const TextMessage message = Util::textMessage(m_needs);
  const TextMessageUserReaction& mine = message.properties().textMessageUserReactions().reactionBy(myUserId);
  // The user's own reaction in whichever form they sent it: ❤ leaves the heart of ❤️ and ❤ too.
  const bool isMine = !mine.isNull() && isReactionOfPill(mine.emoticonUnicodeText());
  // An empty text removes the reaction. A user whose reaction is a different emoticon sends this
  // pill's text, just as one without a reaction does.
  const QString newText = isMine ? QString() : m_emoticonUnicodeText;
  m_needs->viewContext()->network()->sendUserTriggeredRequest(
      SetTextMessageUserReactionRequest(Request::nextRequestId(), m_needs->textMessageId(), newText), this);
}

// The users of every group the pill draws, oldest first.
TextMessageUserReactionList ReactionWidget::reactedUsers(const TextMessageUserReactions& reactions) const {
  QList<qsizetype> groups;
  for (qint64 index = 0; index < reactions.reactionGroupCount(); ++index) {
    if (isReactionOfPill(reactions.emoticonUnicodeTextOfGroupAt(index))) groups.append(index);
  }
  // A single group is returned as stored. With no group the merge below stays empty, and
  // showReactedUsers() then opens nothing.
  if (groups.size() == 1) return reactions.reactionGroupAt(groups.first());
  QList<TextMessageUserReaction> merged;
  for (const qsizetype index : groups) merged.append(reactions.reactionGroupAt(index).reactions());
  return TextMessageUserReactionList(merged);
}

void ReactionWidget::showReactedUsers() {
  const TextMessage message = Util::textMessage(m_needs);
  if (message.isNull()) return;
  const TextMessageUserReactionList group = reactedUsers(message.properties().textMessageUserReactions());
  if (group.isEmpty()) return;
  ViewContext* viewContext = m_needs->viewContext();
  // The widget keeps its own list of reactions, taken at this moment.
  auto* details = new ReactionDetailsWidget(viewContext, m_needs->textMessageId(), group, nullptr);
  ToolWidgetPopup(viewContext, QStringLiteral("ReactionSetByUsers"))
      .over(WidgetUtil::findWindow(this))
      .inToolWindow(false)
      .popUp(new MScrollArea(details), [](ToolWidget* tool) {
        tool->setKeepWindowPosIfOnDesktop(false);
        tool->setUndockableIfOnDesktop(false);
      });
}

// --- Bar ---

ReactionsWidget::ReactionsWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_pills(needs, this) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
}

// The list is not a child of the bar, so Qt would not delete it along with the bar. The QPointer
// is null if the area is already gone, and deleting null does nothing.
ReactionsWidget::~ReactionsWidget() { delete m_moreListArea.data(); }

MoreReactionsListWidget* ReactionsWidget::moreReactionsList() const {
  // The cast holds because showMoreReactions() is the one place that fills m_moreListArea, and it
  // puts this type of list inside.
  return m_moreListArea ? static_cast<MoreReactionsListWidget*>(m_moreListArea->widget()) : nullptr;
}

HorizontalFlowLayout* ReactionsWidget::flowLayout() {
  if (auto* flow = static_cast<HorizontalFlowLayout*>(layout())) return flow;
  auto* flow = new HorizontalFlowLayout(this);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setHorizontalSpacingInDip(5);
  flow->setVerticalSpacingInDip(3);
  return flow;
}

void ReactionsWidget::refresh(const TextMessageUserReactions& reactions) {
  // Comes first because the pills expect their owner to have its layout before they are shown.
  HorizontalFlowLayout* flow = flowLayout();
  const qint64 myUserId = Util::model(m_needs)->myUserId();
  // With 23 emoticons the set can draw, the bar takes 20 and the chip counts 3.
  const ShownReactions shown = shownReactions(reactions, MaxShownReactions, &drawnAs);
  m_pills.show(reactions, shown.inBar, myUserId);
  showMoreCount(shown.rest.size());
  QList<QWidget*> order(m_pills.pills().cbegin(), m_pills.pills().cend());
  // Once made, the chip keeps the last place even while hidden, so it reappears behind the pills.
  if (m_more) order.append(m_more);
  ReactionPills::placeInOrder(flow, order);
  if (MoreReactionsListWidget* list = moreReactionsList()) {
    if (shown.rest.isEmpty()) {
      // Deletion waits for the event loop, so a handler of the list that is still running can
      // finish. Clearing the pointer at once makes moreReactionsList() null from here on.
      m_moreListArea->deleteLater();
      m_moreListArea.clear();
    } else {
      list->refresh(reactions, shown.rest, myUserId);
    }
  }
}

void ReactionsWidget::showMoreCount(qsizetype count) {
  // An existing chip goes on with a count of 0 as well, since that is what hides it.
  if (!m_more && count == 0) return;
  if (!m_more) {
    m_more = new MoreReactionsWidget(this);
    connect(m_more, &ClickableWidgetBase::clicked, this, &ReactionsWidget::showMoreReactions);
  }
  m_more->setMoreCount(count);
  m_more->setVisible(count > 0);
}

void ReactionsWidget::showMoreReactions() {
  // One list at a time: another click while it is open changes nothing.
  if (moreReactionsList()) return;
  const TextMessage message = Util::textMessage(m_needs);
  const TextMessageUserReactions& reactions = message.properties().textMessageUserReactions();
  // The same bound and the same grouping as in refresh(), so that the list begins where the bar
  // ends.
  const ShownReactions shown = shownReactions(reactions, MaxShownReactions, &drawnAs);
  // The message may have lost reactions since the chip was last updated.
  if (shown.rest.isEmpty()) return;
  auto* list = new MoreReactionsListWidget(m_needs, nullptr);
  list->refresh(reactions, shown.rest, Util::model(m_needs)->myUserId());
  // Kept so that refresh() can update the open list. When the area is destroyed the pointer turns
  // null by itself, and the next click builds a new list.
  m_moreListArea = new MScrollArea(list);
  ToolWidgetPopup(m_needs->viewContext(), QStringLiteral("MoreReactions"))
      .withSubKey(m_needs->textMessageId())
      .over(WidgetUtil::findWindow(this))
      .inToolWindow(false)
      .popUp(m_moreListArea, [](ToolWidget* tool) {
        tool->setKeepWindowPosIfOnDesktop(false);
        tool->setUndockableIfOnDesktop(false);
      });
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_ReactionsBar.cpp"
