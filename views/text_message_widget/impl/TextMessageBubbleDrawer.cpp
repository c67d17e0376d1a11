#include "views/text_message_widget/impl/TextMessageBubbleDrawer.h"

#include <qdrawutil.h>
#include <QBuffer>
#include <QCache>
#include <QDataStream>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model_types/EntityType.h"
#include "model_types/TextMessage.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "view_util/ViewUtil.h"
#include "views/message_kit/Resources.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"

namespace {

// Template pictures by everything they are drawn from, shared by all bubbles: a history shows
// many bubbles of few shapes, and drawing the shadow costs more than the rest of a bubble's paint.
// A handful of entries covers the shapes of a room; the fading colours of unread bubbles pass.
QCache<QByteArray, QPixmap>& templatePictureCache() {
  static QCache<QByteArray, QPixmap> cache(64);
  return cache;
}

}  // namespace

namespace text_message_widget_impl {

// --- Style ---

void TextMessageBubbleStyle::init(TextMessageWidgetNeeds* needs, const QWidget* widget) {
  reset();
  const TextMessage message = Util::textMessage(needs);
  const MPalette* palette = MPalette::instance(widget);
  const DpiInfo dpi(widget);
  const bool dark = palette->isDark();

  QColor text = palette->text(0);
  text.setAlpha(200);
  bodyText = titleText = text;

  shadowWidth = dpi.dipToLogicalX(2.0);
  const QSize tail = dpi.dipToLogicalSize(5);
  tailWidth = tail.width();
  tailHeight = tail.height();
  focusWidth = dpi.dipToLogicalX(2.0);
  priorityStripeWidth = dpi.dipToLogicalX(5);
  radius = dpi.dipToLogicalX(8);

  const TextMessagePriority messagePriority = message.properties().priority();
  if (messagePriority != TextMessagePriority::Normal)
    priority = text_message_view_kit::Resources::textMessagePriorityColor(messagePriority);

  switch (message.textMessageType().value()) {
    case TextMessageType::Issue: {
      const QColor grey(0x60, 0x60, 0x60);
      bool greyText = false;
      switch (message.properties().issueStatus().value()) {
        case IssueStatus::ToDo:
          background = QColor(dark ? 0x646435 : 0xFFF29D);
          break;
        case IssueStatus::InProgress:
          background = QColor(dark ? 0x645435 : 0xFED889);
          break;
        case IssueStatus::ToVerify:
          background = QColor(dark ? 0x466437 : 0xD8F0B1);
          break;
        case IssueStatus::Done:
          background = QColor(dark ? 0x596450 : 0xD3DBC6);
          greyText = true;
          break;
        case IssueStatus::Declined:
          background = QColor(dark ? 0x433846 : 0xCFCAD6);
          greyText = true;
          break;
        default:
          background = QColor(dark ? 0x595F6A : 0xCAD2D6);
          greyText = true;
          break;
      }
      if (!dark && greyText) titleText = bodyText = grey;
      if (dark) titleText = bodyText = QColor(0xC8, 0xC8, 0xC8);
      borderWidth = dpi.dipToLogicalX(1.0);
      border = background.darker(dark ? 120 : 110);
      titleBackground = statusBackground = border;
      break;
    }
    case TextMessageType::Meeting:
      background = QColor(dark ? 0x375B5A : 0xE0EAF1);
      border = dark ? background.darker(120) : QColor(0x2F4460);
      titleText = dark ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white);
      bodyText = dark ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::black);
      titleBackground = statusBackground = border;
      borderWidth = dpi.dipToLogicalX(1.0);
      break;
    default:
      if (Util::isMyMessage(needs))
        background = QColor(dark ? 0x2B5278 : 0xEFFDDE);
      else
        background = QColor(dark ? 0x202F40 : 0xFFFFFF);
      break;
  }
}

// --- Drawer ---

TextMessageBubbleDrawer::TextMessageBubbleDrawer(TextMessageBubble* bubble)
    : QObject(bubble),
      m_bubble(bubble),
      m_style(new TextMessageBubbleStyle()),
      m_animation(new QVariantAnimation(this)),
      m_drawData(new BubbleDrawData()) {
  bubble->installEventFilter(this);
  m_animation->setDuration(1500);
  m_animation->setEasingCurve(QEasingCurve::Linear);
  // The colours are known only after updateBubbleColors(); until then the fading has no range.
  m_animation->setStartValue(unreadColor(MPalette::instance(bubble)->isDark()));
  m_animation->setEndValue(unreadColor(MPalette::instance(bubble)->isDark()));
  updateBubbleColors();
  updateUnreadAnimationState();
  connect(m_animation, &QVariantAnimation::valueChanged, this,
          &TextMessageBubbleDrawer::onUnreadBubbleColorAnimationValueChanged);
  connect(m_animation, &QVariantAnimation::finished, bubble, [bubble] { bubble->markAsRead(); });
  connect(MPalette::instance(bubble), &MPalette::changed, this, &TextMessageBubbleDrawer::onPaletteChanged);
  TextMessageWidgetNeeds* needs = bubble->needs();
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageBubbleDrawer::onEngineEvent);
  EntityAccents* accents = EntityAccents::instance(needs->viewContext());
  connect(accents, &EntityAccents::entityAccentChanged, this,
          [this](const EntityType& type, long long id) { onEntityAccentChanged(type, id); });
  connect(accents, &EntityAccents::textMessageEditingChanged, this,
          [this](long long id) { onAccentOrEditChanged(id); });
}

TextMessageBubbleDrawer::~TextMessageBubbleDrawer() {
  delete m_style;
  delete m_drawData;
}

QColor TextMessageBubbleDrawer::unreadColor(bool dark) { return dark ? QColor(0x94602C) : QColor(0xFFC090); }

void TextMessageBubbleDrawer::resetPainterCache() { m_drawData->reset(); }

bool TextMessageBubbleDrawer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_bubble) return false;
  switch (event->type()) {
    case QEvent::Paint:
      paintEvent(static_cast<QPaintEvent*>(event));
      return true;
    case QEvent::Resize:
      resetPainterCache();
      return false;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      updateUnreadAnimationState();
      return false;
    case QEvent::LayoutRequest:
      resetPainterCache();
      m_bubble->update();
      return false;
    default:
      return false;
  }
}

bool TextMessageBubbleDrawer::canSeeBubble() const {
  // Show arrives before the widget counts as visible; the window must be the active one.
  return m_bubble->isVisible() && m_bubble->window()->isActiveWindow();
}

void TextMessageBubbleDrawer::updateUnreadAnimationState() {
  if (!Util::isUnread(m_bubble->needs())) {
    m_animation->stop();
    m_animation->setCurrentTime(m_animation->duration());
    return;
  }
  const bool allowed = canSeeBubble();
  const QAbstractAnimation::State state = m_animation->state();
  if (state == QAbstractAnimation::Running && !allowed)
    m_animation->pause();
  else if (state == QAbstractAnimation::Paused && allowed)
    m_animation->resume();
  else if (state == QAbstractAnimation::Stopped && allowed)
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void TextMessageBubbleDrawer::setBubbleBaseColor(const QColor& color) {
  QPalette palette = m_bubble->palette();
  palette.setBrush(QPalette::All, QPalette::Base, QBrush(color));
  m_bubble->setPalette(palette);
}

void TextMessageBubbleDrawer::updateBubbleColors() {
  m_style->init(m_bubble->needs(), m_bubble);
  const bool dark = MPalette::instance(m_bubble)->isDark();
  m_animation->setStartValue(unreadColor(dark));
  m_animation->setEndValue(m_style->background);
  QPalette palette = MPalette::instance(m_bubble)->qpalette();
  QColor current = m_style->background;
  if (Util::isUnread(m_bubble->needs())) {
    const bool notStarted = m_animation->state() == QAbstractAnimation::Stopped && m_animation->currentTime() == 0;
    current = notStarted ? unreadColor(dark) : m_animation->currentValue().value<QColor>();
  }
  palette.setBrush(QPalette::All, QPalette::Base, QBrush(current.isValid() ? current : m_style->background));
  m_bubble->setPalette(palette);
  m_bubble->setBackgroundRole(QPalette::Base);
  if (m_bubble->title()) m_bubble->title()->setTextColor(m_style->titleText);
  if (m_bubble->body()) m_bubble->body()->setTextColor(m_style->bodyText);
  m_bubble->update();
}

void TextMessageBubbleDrawer::onUnreadBubbleColorAnimationValueChanged(const QVariant& value) {
  resetPainterCache();
  setBubbleBaseColor(value.value<QColor>());
  m_bubble->update();
}

void TextMessageBubbleDrawer::onPaletteChanged() {
  resetPainterCache();
  updateBubbleColors();
}

void TextMessageBubbleDrawer::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
  if (!updated.textMessages().containsByTextMessageId(m_bubble->needs()->textMessageId())) return;
  resetPainterCache();
  m_animation->stop();
  updateBubbleColors();
  updateUnreadAnimationState();
}

void TextMessageBubbleDrawer::onEntityAccentChanged(const EntityType& type, qint64 id) {
  if (type != EntityType::TextMessage || id != m_bubble->needs()->textMessageId()) return;
  resetPainterCache();
  m_bubble->update();
}

void TextMessageBubbleDrawer::onAccentOrEditChanged(qint64 id) {
  if (id != m_bubble->needs()->textMessageId()) return;
  resetPainterCache();
  m_bubble->update();
}

bool TextMessageBubbleDrawer::isMessageEditing() const {
  return EntityAccents::instance(m_bubble->needs()->viewContext())
      ->isTextMessageEditing(m_bubble->needs()->textMessageId());
}

bool TextMessageBubbleDrawer::isMessageAccented() const {
  return EntityAccents::instance(m_bubble->needs()->viewContext())
      ->isEntityAccented(EntityType::TextMessage, m_bubble->needs()->textMessageId());
}

void TextMessageBubbleDrawer::initDrawData() {
  BubbleDrawData& data = *m_drawData;
  data.isMyMessage = Util::isMyMessage(m_bubble->needs());
  data.isAfterOwnMessage = Util::isAfterOwnMessage(m_bubble->needs());
  const double s = std::max(m_style->radius, double(DpiInfo(m_bubble).dipToLogicalX(5)));
  const double t = data.isAfterOwnMessage ? s : std::max(m_style->tailHeight, s);
  const QMargins m = m_bubble->contentsMargins();
  double left = m.left() + s;
  double right = m.right() + s;
  double bottom = m.bottom() + s;
  double top = m.top() + t;
  if (m_bubble->title() && m_bubble->title()->isVisibleTo(m_bubble))
    top = std::max(top, double(m_bubble->title()->geometry().bottom() + 1));
  if (m_bubble->toolBar() && m_bubble->toolBar()->isVisibleTo(m_bubble))
    bottom = std::max(bottom, double(m_bubble->height() - m_bubble->toolBar()->y() + 1));
  data.margins = QMarginsF(left, top, right, bottom);
  data.templateRect = QRectF(0, 0, left + right + 10, top + bottom + 10);
  data.path = makeBubblePath(data.templateRect, 0);
}

QByteArray TextMessageBubbleDrawer::templatePictureKey() const {
  const QBrush base = m_bubble->palette().brush(QPalette::Base);
  // A gradient or texture would need more than its colour to tell it apart.
  if (base.style() != Qt::SolidPattern) return QByteArray();
  QByteArray key;
  QDataStream stream(&key, QIODevice::WriteOnly);
  const TextMessageBubbleStyle& style = *m_style;
  const BubbleDrawData& data = *m_drawData;
  stream << base.color() << style.titleBackground << style.statusBackground << style.border << style.priority
         << style.radius << style.borderWidth << style.shadowWidth << style.tailWidth << style.tailHeight
         << style.priorityStripeWidth << m_bubble->contentsMargins() << data.margins << data.isMyMessage
         << data.isAfterOwnMessage << m_bubble->devicePixelRatioF();
  const bool hasTitle = m_bubble->title() && m_bubble->title()->isVisibleTo(m_bubble);
  stream << hasTitle << (hasTitle ? m_bubble->title()->geometry().bottom() : 0);
  const bool hasToolBar = m_bubble->toolBar() && m_bubble->toolBar()->isVisibleTo(m_bubble);
  stream << hasToolBar << (hasToolBar ? m_bubble->height() - m_bubble->toolBar()->y() : 0);
  return key;
}

void TextMessageBubbleDrawer::drawTemplatePicture() {
  BubbleDrawData& data = *m_drawData;
  const double ratio = m_bubble->devicePixelRatioF();
  data.templatePicture = QPixmap(qRound(data.templateRect.width() * ratio), qRound(data.templateRect.height() * ratio));
  data.templatePicture.setDevicePixelRatio(ratio);
  data.templatePicture.fill(Qt::transparent);
  QPainter painter(&data.templatePicture);
  painter.setPen(m_bubble->palette().color(QPalette::WindowText));
  painter.setFont(m_bubble->font());
  painter.setRenderHint(QPainter::Antialiasing);
  drawShadow(&painter);
  drawBubble(&painter);
  drawTitle(&painter);
  drawStatus(&painter);
  drawBorder(&painter);
  drawPriority(&painter);
}

QPainterPath TextMessageBubbleDrawer::makeBubblePath(const QRectF& rect, double grow) const {
  const QMargins m = m_bubble->contentsMargins();
  const QRectF r = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom()).adjusted(-grow, -grow, grow, grow);
  const double x0 = r.left();
  const double y0 = r.top();
  const double x1 = r.right();
  const double y1 = r.bottom();
  const double d = 2 * (grow + m_style->radius);
  const bool round = m_style->radius > 0 && d > 0;
  QPainterPath path;
  const auto arc = [&](double x, double y, double startAngle) { path.arcTo(QRectF(x, y, d, d), startAngle, -90); };
  if (m_drawData->isAfterOwnMessage) {
    if (!round) {
      path.addRect(r);
      return path;
    }
    path.moveTo(x0, y0 + d / 2);
    arc(x0, y0, 180);
    arc(x1 - d, y0, 90);
    arc(x1 - d, y1 - d, 0);
    arc(x0, y1 - d, -90);
    path.closeSubpath();
    return path;
  }
  if (m_drawData->isMyMessage) {
    path.moveTo(x1 + m_style->tailWidth, y0);
    path.lineTo(x1, y0 + m_style->tailHeight);
    if (round) {
      arc(x1 - d, y1 - d, 0);
      arc(x0, y1 - d, -90);
      arc(x0, y0, 180);
    } else {
      path.lineTo(x1, y1);
      path.lineTo(x0, y1);
      path.lineTo(x0, y0);
    }
  } else {
    path.moveTo(x0, y0 + m_style->tailHeight);
    path.lineTo(x0 - m_style->tailWidth, y0);
    if (round) {
      arc(x1 - d, y0, 90);
      arc(x1 - d, y1 - d, 0);
      arc(x0, y1 - d, -90);
    } else {
      path.lineTo(x1, y0);
      path.lineTo(x1, y1);
      path.lineTo(x0, y1);
    }
  }
  path.closeSubpath();
  return path;
}

void TextMessageBubbleDrawer::paintEvent(QPaintEvent* event) {
  if (m_drawData->templatePicture.isNull()) {
    initDrawData();
    const QByteArray key = templatePictureKey();
    if (const QPixmap* cached = key.isEmpty() ? nullptr : templatePictureCache().object(key)) {
      m_drawData->templatePicture = *cached;
    } else {
      drawTemplatePicture();
      if (!key.isEmpty()) templatePictureCache().insert(key, new QPixmap(m_drawData->templatePicture));
    }
  }
  QPainter painter(m_bubble);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setClipRect(event->rect());
  const QMarginsF& margins = m_drawData->margins;
  const double ratio = m_drawData->templatePicture.devicePixelRatio();
  const QMargins target(qRound(margins.left()), qRound(margins.top()), qRound(margins.right()), qRound(margins.bottom()));
  const QMargins source(qRound(margins.left() * ratio), qRound(margins.top() * ratio), qRound(margins.right() * ratio),
                        qRound(margins.bottom() * ratio));
  qDrawBorderPixmap(&painter, QRect(0, 0, m_bubble->width(), m_bubble->height()), target,
                    m_drawData->templatePicture, m_drawData->templatePicture.rect(), source, QTileRules(Qt::StretchTile));
  painter.setRenderHint(QPainter::Antialiasing, true);
  drawEditFocus(&painter);
  drawFocus(&painter);
}

void TextMessageBubbleDrawer::drawShadow(QPainter* painter) {
  const double w = m_style->shadowWidth;
  if (w <= 0) return;
  painter->save();
  painter->translate(0, 1.0 / m_drawData->templatePicture.devicePixelRatio());
  painter->setBrush(Qt::NoBrush);
  double penWidth = 2 * w;
  for (const int alpha : {2, 3, 4, 5, 7, 9, 16}) {
    painter->setPen(QPen(QColor(0, 0, 0, alpha), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->drawPath(m_drawData->path);
    penWidth = std::max(0.0, penWidth - w / 4);
  }
  painter->restore();
}

void TextMessageBubbleDrawer::drawBubble(QPainter* painter) {
  painter->fillPath(m_drawData->path, m_bubble->palette().brush(QPalette::Base));
}

void TextMessageBubbleDrawer::drawTitle(QPainter* painter) {
  if (!m_bubble->title() || !m_bubble->title()->isVisibleTo(m_bubble)) return;
  painter->save();
  painter->setClipRect(QRectF(0, 0, m_drawData->templateRect.width(), m_bubble->title()->geometry().bottom() + 1));
  painter->fillPath(m_drawData->path, m_style->titleBackground);
  painter->restore();
}

void TextMessageBubbleDrawer::drawStatus(QPainter* painter) {
  if (!m_bubble->toolBar() || !m_bubble->toolBar()->isVisibleTo(m_bubble)) return;
  const double d = m_bubble->height() - m_bubble->toolBar()->y();
  painter->save();
  const QRectF& rect = m_drawData->templateRect;
  painter->setClipRect(QRectF(0, rect.height() - d, rect.width(), d));
  painter->fillPath(m_drawData->path, m_style->statusBackground);
  painter->restore();
}

void TextMessageBubbleDrawer::drawBorder(QPainter* painter) {
  if (m_style->borderWidth <= 0) return;
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(m_style->border, m_style->borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter->drawPath(m_drawData->path);
  painter->restore();
}

void TextMessageBubbleDrawer::drawPriority(QPainter* painter) {
  if (std::abs(m_style->priorityStripeWidth) < 1e-12 || m_style->priority.alpha() == 0) return;
  const QMargins m = m_bubble->contentsMargins();
  const QRectF& rect = m_drawData->templateRect;
  QRectF band;
  if (m_drawData->isMyMessage) {
    band = QRectF(0, 0, m.left() + m_style->priorityStripeWidth, rect.height());
  } else {
    const double bandWidth = m.right() + m_style->priorityStripeWidth;
    band = QRectF(rect.width() - bandWidth, 0, bandWidth, rect.height());
  }
  painter->save();
  painter->setClipRect(band);
  if (m_style->borderWidth > 0)
    painter->setPen(QPen(m_style->priority, m_style->borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  else
    painter->setPen(Qt::NoPen);
  painter->setBrush(m_style->priority);
  painter->drawPath(m_drawData->path);
  painter->restore();
}

void TextMessageBubbleDrawer::drawEditFocus(QPainter* painter) {
  if (!isMessageEditing()) return;
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(QColor(0x00, 0x96, 0xFF), m_style->focusWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter->drawPath(makeBubblePath(QRectF(0, 0, m_bubble->width(), m_bubble->height()), m_style->focusWidth / 2));
  painter->restore();
}

void TextMessageBubbleDrawer::drawFocus(QPainter* painter) {
  if (!isMessageAccented()) return;
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(ViewUtil::accentPen(m_bubble));
  painter->drawPath(makeBubblePath(QRectF(0, 0, m_bubble->width(), m_bubble->height()), m_style->focusWidth / 2));
  painter->restore();
}

}  // namespace text_message_widget_impl
