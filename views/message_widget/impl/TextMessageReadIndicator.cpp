/*
 * Draws a message's read state as check marks or as an eye with a count, and opens the readers
 * list on a click. The style is fixed at construction from the room type; after that only the
 * reader count changes, taken from engine events. Painting asks for an icon, which comes from a
 * cache shared by all indicators or is drawn from a path in unit coordinates. Count widths are
 * cached in the same manner for the size hint. The needs object is kept as a plain pointer and
 * must outlive the indicator.
 */
#include "views/message_widget/impl/TextMessageReadIndicator.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <QTransform>
#include <cmath>
#include <utility>

#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/permission_watchers/UiCanSeeWhoReadTextMessagePermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/RoomType.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/message_widget/impl/TextMessageReadByUsersWidget.h"
#include "views/message_widget/impl/Texts.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

namespace {

// The icons of a history differ only in a few sizes, colours and forms: each is drawn once.
struct IconKey {
  QSize size;
  // Part of the key because the same logical size needs a different number of pixels on screens of
  // different scale.
  qreal ratio;
  QRgb color;
  // 0 is one check, 1 is two checks and 2 is the eye.
  int form;
  int penWidth;
  int thinPenWidth;
  bool operator==(const IconKey& other) const {
    return size == other.size && ratio == other.ratio && color == other.color && form == other.form &&
           penWidth == other.penWidth && thinPenWidth == other.thinPenWidth;
  }
};

struct CachedIcon {
  IconKey key;
  QImage image;
};

// Created on first use and shared without a lock, so it must be used from the GUI thread only, as
// widgets are.
QList<CachedIcon>& iconCache() {
  static QList<CachedIcon> cache;
  return cache;
}

// The width of a reader count depends only on the font and the count.
struct CountWidth {
  QFont font;
  qint64 count;
  int width;
};

int countWidth(const QFont& font, qint64 count) {
  static QList<CountWidth> widths;
  for (const CountWidth& entry : std::as_const(widths)) {
    if (entry.count == count && entry.font == font) return entry.width;
  }
  const int width = QFontMetrics(font).boundingRect(QString::number(count)).width();
  // Emptying the whole list at 64 entries keeps the linear search short; a lost width is simply
  // measured again.
  if (widths.size() >= 64) widths.clear();
  widths.append(CountWidth{font, count, width});
  return width;
}

}  // namespace

TextMessageReadIndicator::TextMessageReadIndicator(TextMessageWidgetNeeds* needs, QWidget* parent)
    : TextMessageReadIndicator(needs, Util::room(needs), parent) {}

// The public constructor can get here for a message without a mark. Such an indicator stays hidden
// and unconnected, with a count of 0.
TextMessageReadIndicator::TextMessageReadIndicator(TextMessageWidgetNeeds* needs, const Room& room, QWidget* parent)
    : ClickableWidgetBase(parent), m_needs(needs) {
  setSizePolicy(QSizePolicy());
  if (!isShownIn(needs, room)) {
    hide();
    return;
  }
  m_countRead = getCountRead(Util::textMessage(needs));
  m_style = room.roomType() == RoomType::Public ? 1 : 0;
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageReadIndicator::onEngineEvent);
  connect(this, &ClickableWidgetBase::clicked, this, &TextMessageReadIndicator::click);
}

TextMessageReadIndicator::~TextMessageReadIndicator() = default;

// The room is looked up once and handed on to the constructor, and no widget is made when the
// answer is no.
TextMessageReadIndicator* TextMessageReadIndicator::createIfShown(TextMessageWidgetNeeds* needs, QWidget* parent) {
  const Room room = Util::room(needs);
  return isShownIn(needs, room) ? new TextMessageReadIndicator(needs, room, parent) : nullptr;
}

bool TextMessageReadIndicator::isShownIn(TextMessageWidgetNeeds* needs, const Room& room) {
  // In a chat of two, the other member's messages are read by the one looking at them.
  return room.roomType() != RoomType::Private || Util::isMyMessage(needs);
}

qint64 TextMessageReadIndicator::getCountRead(const TextMessage& textMessage) {
  const TextMessageReadTimestamps& marks = textMessage.properties().textMessageReadTimestamps();
  // With marks from the author and three others this gives 4 - 1 = 3. Where the author has no mark
  // nothing is subtracted, so the count can't fall below the number of real readers.
  return marks.countRead() - (marks.contains(textMessage.userId()) ? 1 : 0);
}

void TextMessageReadIndicator::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  const TextMessage message =
      static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().findByTextMessageId(
          m_needs->textMessageId());
  if (message.isNull()) return;
  const qint64 count = getCountRead(message);
  // Updates that leave the count alone, such as an edit of the text, cost neither layout nor
  // repaint.
  if (count == m_countRead) return;
  m_countRead = count;
  // Only the eye has a number beside it whose width can change; check marks keep their size.
  if (m_style == 1) updateGeometry();
  update();
}

void TextMessageReadIndicator::click(const QPoint& pos) {
  ViewContext* viewContext = m_needs->viewContext();
  Model* model = viewContext->model();
  const TextMessage message =
      model->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_needs->textMessageId());
  {
    // The permission is asked at each click, so a change since the indicator was made counts. The
    // inner block ends the watcher's life before the popup is opened.
    const UiCanSeeWhoReadTextMessagePermissionWatcher watcher(message.roomId(), message.isComment(), model->myUserId(),
                                                              model->engine(), nullptr);
    if (!watcher.permission().isGranted()) return;
  }
  // Ignores a click whose position lies outside the indicator.
  if (!rect().contains(pos)) return;
  // The id and the context are copied for the factory below, which therefore doesn't refer to this
  // indicator. The id as sub key also tells the popups of different messages apart.
  const qint64 textMessageId = m_needs->textMessageId();
  ToolWidgetPopup(viewContext, QStringLiteral("TextMessageReadByUsersWidget"))
      .withSubKey(textMessageId)
      .over(WidgetUtil::findWindow(this))
      .inToolWindow(false)
      .popUpMaking(
          [viewContext, textMessageId](ToolWidget* toolWidget) {
            return new TextMessageReadByUsersWidget(viewContext, textMessageId, toolWidget);
          },
          [](ToolWidget* toolWidget) {
            toolWidget->setKeepWindowPosIfOnDesktop(false);
            toolWidget->setUndockableIfOnDesktop(false);
          });
}

QString TextMessageReadIndicator::getToolTipText() const {
  namespace texts = message_widget_texts;
  if (m_countRead == 0) return texts::unread();
  if (m_style == 1) return texts::readByUsers().arg(m_countRead);
  const TextMessage message = Util::textMessage(m_needs);
  // A copy of the room's members. Without the author, a private room leaves just the other one,
  // whose mark is looked up below.
  FlatSet<qint64> members = Util::engine(m_needs)->userToRoomRelationEngine()->userIdsByRoomId(message.roomId());
  members.remove(message.userId());
  if (members.isEmpty()) return QString();
  const QMap<qint64, qint64>& marks = message.properties().textMessageReadTimestamps().readUtcMillisByUserId();
  const auto found = marks.constFind(*members.begin());
  // The count is cached while the marks are read afresh, so a missing mark is handled here with an
  // empty text, which shows no tooltip.
  if (found == marks.constEnd()) return QString();
  const QDateTime readAt = QDateTime::fromMSecsSinceEpoch(*found);
  const QLocale locale = QLocale::system();
  // A reading of today shows the time alone, an earlier one the date as well.
  const QString when = readAt.date() == QDate::currentDate() ? locale.toString(readAt.time(), QLocale::ShortFormat)
                                                            : locale.toString(readAt, QLocale::ShortFormat);
  return texts::readAt() + when;
}

QColor TextMessageReadIndicator::indicatorColor() const {
  return MPalette::instance(this)->text(isUnderMouse() || isPressed() ? 2 : 3);
}

QPainterPath TextMessageReadIndicator::makeIndicatorPath(const QSize& size) const {
  QPainterPath path;
  if (m_style == 1) {
    path.moveTo(0.2, 0.5);
    path.cubicTo(0.4, 0.95, 0.6, 0.95, 0.8, 0.5);
    path.cubicTo(0.6, 0.05, 0.4, 0.05, 0.2, 0.5);
  } else {
    const double x0 = (m_countRead == 0 ? 1.5 : 0.5) / 6;
    path.moveTo(x0, 0.5);
    path.lineTo(path.currentPosition() + QPointF(1.0 / 6, 1.0 / 3));
    path.lineTo(path.currentPosition() + QPointF(1.0 / 3, -2.0 / 3));
    if (m_countRead > 0) {
      path.moveTo(path.currentPosition() + QPointF(1.0 / 3, 0));
      path.lineTo(path.currentPosition() + QPointF(-1.0 / 3, 2.0 / 3));
      // The second check's short arm is cut off so that it ends near the long arm of the first
      // check.
      path.lineTo(path.currentPosition() + QPointF(-1.0 / 15, -2.0 / 15));
    }
  }
  // Scaling the path and not the painter keeps the pen's width even. At 24 by 12 the single check
  // runs (6, 6), (10, 10), (18, 2), so both arms slope at 45 degrees.
  return QTransform::fromScale(size.width(), size.height()).map(path);
}

QImage TextMessageReadIndicator::icon(const QSize& size) const {
  const DpiInfo dpi(this);
  const int form = m_style == 1 ? 2 : (m_countRead == 0 ? 0 : 1);
  // The key must hold everything makeIcon() depends on; an input left out would give indicators
  // each other's images. The count enters only through the form, so the eye is not redrawn for
  // each number.
  const IconKey key{size, devicePixelRatioF(), indicatorColor().rgba(),
                    form, dpi.dipToLogicalX(2), dpi.dipToLogicalX(1)};
  QList<CachedIcon>& cache = iconCache();
  for (const CachedIcon& cached : std::as_const(cache)) {
    if (cached.key == key) return cached.image;
  }
  QImage image = makeIcon(size);
  // Clearing doesn't harm images already handed out: QImage shares its pixels by reference count.
  if (cache.size() >= 32) cache.clear();
  cache.append(CachedIcon{key, image});
  return image;
}

QImage TextMessageReadIndicator::makeIcon(const QSize& size) const {
  const qreal ratio = devicePixelRatioF();
  // The image is sized in device pixels: 24 by 12 at a ratio of 1.5 gives 36 by 18. With the ratio
  // set on it, drawing still uses logical coordinates.
  QImage image(int(std::round(size.width() * ratio)), int(std::round(size.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // A new QImage has undefined pixels, so it must be made transparent before anything is drawn.
  image.fill(0);
  const DpiInfo dpi(this);
  QPen pen(QBrush(indicatorColor()), dpi.dipToLogicalX(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setPen(pen);
  const QPainterPath path = makeIndicatorPath(size);
  if (m_style == 1) {
    painter.setBrush(QBrush(pen.color()));
    painter.drawPath(path);
    painter.setBrush(Qt::NoBrush);
    // Cuts a clear ring into the filled eye, leaving the pupil inside. This needs the Source mode,
    // which replaces pixels; blending a transparent pen over them would change nothing. At 24 by
    // 12 the ring's radius is 12 / 5 = 2.4.
    painter.setPen(QPen(QBrush(Qt::transparent), dpi.dipToLogicalX(1), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double r = std::min(size.width(), size.height()) / 5.0;
    painter.drawEllipse(QRectF(size.width() / 2.0 - r, size.height() / 2.0 - r, 2 * r, 2 * r));
  } else {
    painter.drawPath(path);
  }
  return image;
}

bool TextMessageReadIndicator::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // The text is made when the tooltip is asked for, so it follows the present count, date and
    // members.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), getToolTipText(), this, QRect(), -1);
    return true;
  }
  return ClickableWidgetBase::event(event);
}

QSize TextMessageReadIndicator::sizeHint() const {
  const QFontMetrics fm(font());
  int width = 2 * fm.ascent();
  // With an ascent of 12 and a number 7 wide the eye needs 24 + 7 + 2 = 33.
  if (m_style == 1) width += countWidth(font(), m_countRead) + 2;
  return QSize(width, fm.height());
}

void TextMessageReadIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(font());
  const int ascent = fm.ascent();
  // Centres the icon on the height of capital letters. With an ascent of 12 and capitals of 9 they
  // span 3 to 12, and the icon, 12 high, starts at (12 - 9) / 2 = 1.
  painter.drawImage(QPoint(0, (ascent - fm.capHeight()) / 2), icon(QSize(2 * ascent, ascent)));
  if (m_style == 1) {
    painter.setPen(indicatorColor());
    painter.drawText(QPoint(2 * ascent, ascent), QString::number(m_countRead));
  }
}

}  // namespace text_message_widget_impl
