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
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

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
  connect(this, &ClickableWidgetBase::clicked, this, &ReactionWidget::toggleUserReaction);
}

void ReactionWidget::setReactionsCount(qint64 count) {
  count = std::max<qint64>(count, 0);
  if (count == m_reactionsCount) return;
  m_reactionsCount = count;
  updateGeometry();
  update();
}

void ReactionWidget::setMyReactionSet(bool set) {
  if (set == m_isMyReactionSet) return;
  m_isMyReactionSet = set;
  update();
}

QMargins ReactionWidget::paddings() const { return DpiInfo(this).dipToLogical(QMargins(6, 2, 6, 2)); }

QSize ReactionWidget::sizeHint() const {
  const QFontMetrics metrics(font());
  const QMargins pad = paddings();
  const QString count = QString::number(m_reactionsCount);
  const int width = pad.left() + metrics.height() + DpiInfo(this).dipToLogicalX(4) + metrics.horizontalAdvance(count) +
                    metrics.rightBearing(count.back()) + pad.right();
  return QSize(width, metrics.height() + pad.top() + pad.bottom());
}

QColor ReactionWidget::backgroundColor() const {
  const MPalette* palette = MPalette::instance(this);
  const bool dark = palette->isDark();
  QColor background = palette->accent();
  background.setAlpha(76);
  background = HslFilter(0, 20, 30).apply(background);
  if (m_isMyReactionSet) {
    background.setAlpha(180);
    background = HslFilter(0, 50, dark ? 0 : -30).apply(background);
  }
  QColor overlay = dark ? QColor(Qt::white) : QColor(Qt::black);
  overlay.setAlpha(16);
  if (isUnderMouse()) background = ColorUtil::combineColors(background, overlay);
  if (isPressed()) background = ColorUtil::combineColors(background, overlay);
  return background;
}

QColor ReactionWidget::textColor() const {
  const MPalette* palette = MPalette::instance(this);
  const QColor text = palette->text(1);
  return m_isMyReactionSet && !palette->isDark() ? ColorUtil::inverted(text) : text;
}

void ReactionWidget::paintEvent(QPaintEvent*) {
  if (!m_emoticon) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  const double ratio = devicePixelRatioF();
  QImage image = EmoticonRenderer::instance()->render(m_emoticon, qRound(metrics.height() * ratio));
  image.setDevicePixelRatio(ratio);

  painter.setPen(Qt::NoPen);
  painter.setBrush(backgroundColor());
  const double radius = height() / 2.0;
  painter.drawRoundedRect(rect(), radius, radius);
  const QMargins pad = paddings();
  painter.drawImage(QPoint(pad.left(), pad.top()), image);
  painter.setPen(textColor());
  const int x = pad.left() + qRound(image.width() / ratio) + DpiInfo(this).dipToLogicalX(4);
  painter.drawText(QPoint(x, pad.top() + metrics.ascent()), QString::number(m_reactionsCount));
}

void ReactionWidget::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  showReactedUsers();
}

void ReactionWidget::toggleUserReaction() {
  const qint64 myUserId = Util::model(m_needs)->myUserId();
  const TextMessage message = Util::textMessage(m_needs);
  const TextMessageUserReaction& mine = message.properties().textMessageUserReactions().reactionBy(myUserId);
  const QString newText = mine.emoticonUnicodeText() == m_emoticonUnicodeText ? QString() : m_emoticonUnicodeText;
  m_needs->viewContext()->network()->sendUserTriggeredRequest(
      SetTextMessageUserReactionRequest(Request::nextRequestId(), m_needs->textMessageId(), newText), this);
}

void ReactionWidget::showReactedUsers() {
  const TextMessage message = Util::textMessage(m_needs);
  if (message.isNull()) return;
  const TextMessageUserReactionList& group =
      message.properties().textMessageUserReactions().reactionGroupBy(m_emoticonUnicodeText);
  if (group.isEmpty()) return;
  ViewContext* viewContext = m_needs->viewContext();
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

ReactionsWidget::ReactionsWidget(TextMessageWidgetNeeds* needs, QWidget* parent) : QWidget(parent), m_needs(needs) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
}

void ReactionsWidget::refresh(const TextMessageUserReactions& reactions) {
  delete layout();
  auto* flow = new HorizontalFlowLayout(this);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setHorizontalSpacingInDip(5);
  flow->setVerticalSpacingInDip(3);
  QList<ReactionWidget*> old = std::move(m_reactionWidgets);
  m_reactionWidgets.clear();
  const qint64 myUserId = Util::model(m_needs)->myUserId();
  for (qint64 i = 0; i < reactions.reactionGroupCount(); ++i) {
    const QString text = reactions.emoticonUnicodeTextOfGroupAt(i);
    const TextMessageUserReactionList& group = reactions.reactionGroupAt(i);
    ReactionWidget* pill = nullptr;
    for (qsizetype j = 0; j < old.size(); ++j) {
      if (old.at(j)->emoticonUnicodeText() == text) {
        pill = old.takeAt(j);
        break;
      }
    }
    if (!pill) pill = new ReactionWidget(m_needs, text, this);
    pill->setReactionsCount(group.reactionCount());
    pill->setMyReactionSet(group.containsUserReaction(myUserId));
    m_reactionWidgets.append(pill);
    flow->addWidget(pill, Qt::AlignVCenter);
  }
  qDeleteAll(old);
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_ReactionsBar.cpp"
