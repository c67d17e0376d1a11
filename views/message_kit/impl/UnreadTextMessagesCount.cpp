/*
 * Keeps a picture of the unread count, for one room or for all, and shows it on a button that
 * leads to the first unread messages. The indicator follows the model, draws the tag in a pool
 * thread and emits changed() once its picture is replaced or cleared. The button then takes the
 * picture's size, and hides without one if set to. Pictures are measured in device pixels and the
 * button in logical ones, so sizes are converted between the two by the device pixel ratio.
 */
#include "views/message_kit/UnreadTextMessagesCount.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTapAndHoldGesture>
#include <QTapGesture>
#include <QThreadPool>

#include "look/HslFilter.h"
#include "look/TagDrawer.h"
#include "look/TagDrawerTask.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/MarkTextMessagesAsReadAction.h"
#include "widgets/mmenu/MMenu.h"

namespace text_message_view_kit {

// --- Indicator ---

UnreadTextMessagesCountIndicator::UnreadTextMessagesCountIndicator(qint64 roomId, Model* model, QObject* parent)
    : QObject(parent), m_roomId(roomId), m_model(model) {
  connect(model, &Model::modelEvent, this, &UnreadTextMessagesCountIndicator::onModelEvent);
  updateFromModel();
}

// Room id -1 stands for all rooms together, here and in the button.
UnreadTextMessagesCountIndicator::UnreadTextMessagesCountIndicator(Model* model, QObject* parent)
    : UnreadTextMessagesCountIndicator(-1, model, parent) {}

void UnreadTextMessagesCountIndicator::setStrokeSize(int strokeSize) {
  if (strokeSize == m_strokeSize) return;
  m_strokeSize = strokeSize;
  redraw();
}

void UnreadTextMessagesCountIndicator::setShadowSize(int shadowSize) {
  if (shadowSize == m_shadowSize) return;
  m_shadowSize = shadowSize;
  redraw();
}

void UnreadTextMessagesCountIndicator::setImageHeight(int imageHeight) {
  if (imageHeight == m_imageHeight) return;
  m_imageHeight = imageHeight;
  redraw();
}

void UnreadTextMessagesCountIndicator::setMaxImageWidth(int maxImageWidth) {
  // All negative widths become -1, so going from -1 to -5 is no change and draws nothing.
  if (maxImageWidth < 0) maxImageWidth = -1;
  if (maxImageWidth == m_maxImageWidth) return;
  m_maxImageWidth = maxImageWidth;
  redraw();
}

void UnreadTextMessagesCountIndicator::redraw() {
  // No real count is -1, so updateFromModel() sees a change and goes on even though the number of
  // messages is the same.
  m_count = -1;
  updateFromModel();
}

// The fingerprint of a tag: five values of 4 bytes, 20 in all, compared when the tag arrives. Each
// drawing setting that can change has to be in it, or a tag drawn with the old value would be
// taken for the present one.
QByteArray UnreadTextMessagesCountIndicator::toTagInfo() const {
  QByteArray info;
  for (const qint32 value : {qint32(m_strokeSize), qint32(m_shadowSize), qint32(m_imageHeight), qint32(m_count),
                             qint32(m_maxImageWidth)})
    info.append(reinterpret_cast<const char*>(&value), sizeof value);
  return info;
}

void UnreadTextMessagesCountIndicator::onModelEvent(const ModelEvent& event) {
  // The summary covers all rooms, so this also runs for changes elsewhere; the comparison of
  // counts in updateFromModel() ends those.
  if (event.type() == ModelEventType::UnreadTextMessagesSummaryChanged) updateFromModel();
}

void UnreadTextMessagesCountIndicator::updateFromModel() {
  const UnreadTextMessagesSummary& summary = m_model->unreadTextMessagesSummary();
  const int count =
      m_roomId == -1 ? summary.unreadTextMessagesTotalCount() : summary.unreadTextMessagesByRoomCount(m_roomId);
  if (count == m_count) return;
  // Stored before the signal or the drawing, as both draw() and toTagInfo() read it.
  m_count = count;
  // Zero needs no tag and clears the picture at once, even while one is being drawn. That tag, say
  // for 3, then fails the comparison in onTagDrawerTaskDone() and is dropped, so it can't
  // reappear.
  if (count == 0) {
    m_image = QImage();
    emit changed();
    return;
  }
  draw();
}

void UnreadTextMessagesCountIndicator::draw() {
  // One tag at a time: while it is drawn, the count may change with every message of a burst,
  // and each tag asked for would wait with its picture for the busy event loop. The present state
  // is drawn once the tag in hand is done.
  if (m_isDrawing) return;
  m_isDrawing = true;
  TagDrawer drawer;
  drawer.setText(QString::number(m_count));
  drawer.setHeight(m_imageHeight);
  drawer.setStrokeSize(m_strokeSize);
  drawer.setShadowSize(m_shadowSize);
  drawer.setMaxWidth(m_maxImageWidth);
  drawer.bgColor = QColor(0xEB6D00u);
  // The task carries the state it was drawn for, since the members may have moved on when it ends.
  auto* task = new TagDrawerTask(drawer, QVariant(toTagInfo()));
  // Connected before the start so that a quick task's signal isn't missed, and queued so that the
  // picture is set in the indicator's own thread, not the pool's.
  connect(task, &TagDrawerTask::done, this, &UnreadTextMessagesCountIndicator::onTagDrawerTaskDone,
          Qt::QueuedConnection);
  QThreadPool::globalInstance()->start(task);
}

void UnreadTextMessagesCountIndicator::onTagDrawerTaskDone(const QImage& image, const QVariant& tagInfo) {
  // Cleared before draw() may be called below, which would otherwise return at once. Example: a
  // tag for 5 comes back when the count is 7; it is dropped and one for 7 is started, whatever
  // values lay between.
  m_isDrawing = false;
  // Only a tag drawn for the present state counts; the state changed meanwhile is drawn now.
  if (tagInfo.toByteArray() != toTagInfo()) {
    if (m_count > 0) draw();
    return;
  }
  m_image = image;
  emit changed();
}

// --- Button ---

UnreadTextMessagesCountButton::UnreadTextMessagesCountButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QPushButton(parent), m_roomId(roomId), m_viewContext(viewContext) {
  // Must exist before sizeHint() and the visibility check below, which read its picture.
  m_indicator = new UnreadTextMessagesCountIndicator(roomId, viewContext->model(), this);
  m_markAsReadAction = new MarkTextMessagesAsReadAction(roomId, viewContext, this);
  setFlat(true);
  grabGesture(Qt::TapGesture);
  grabGesture(Qt::TapAndHoldGesture);
  connect(m_indicator, &UnreadTextMessagesCountIndicator::changed, this,
          &UnreadTextMessagesCountButton::onIndicatorChanged);
  connect(this, &QPushButton::clicked, this, &UnreadTextMessagesCountButton::onClicked);
  setFixedSize(sizeHint());
  // The tag arrives later from the pool; until then an auto-hiding button stays out of sight
  // rather than leaving an empty square that reacts to nothing.
  if (m_indicator->image().isNull()) setVisible(false);
}

UnreadTextMessagesCountButton::UnreadTextMessagesCountButton(ViewContext* viewContext, QWidget* parent)
    : UnreadTextMessagesCountButton(-1, viewContext, parent) {}

void UnreadTextMessagesCountButton::setIndicatorHeight(int logicalHeight) {
  // The picture is made in device pixels to stay sharp: height 17 at a ratio of 1.5 asks for 26,
  // which logicalImageSize() turns back into 17.
  m_indicator->setImageHeight(qRound(logicalHeight * devicePixelRatioF()));
}

void UnreadTextMessagesCountButton::setIndicatorMaximumWidth(int logicalWidth) {
  // Rounded down, so that the tag's logical width stays within the limit.
  m_indicator->setMaxImageWidth(logicalWidth < 0 ? -1 : int(logicalWidth * devicePixelRatioF()));
}

void UnreadTextMessagesCountButton::setAutoHideOnZeroCount(bool autoHide) {
  if (autoHide == m_autoHideOnZeroCount) return;
  m_autoHideOnZeroCount = autoHide;
  if (autoHide) setVisible(!m_indicator->image().isNull());
}

QSize UnreadTextMessagesCountButton::logicalImageSize() const {
  const QImage& image = m_indicator->image();
  if (image.isNull()) return QSize(0, 0);
  const qreal ratio = devicePixelRatioF();
  return QSize(qRound(image.width() / ratio), qRound(image.height() / ratio));
}

QSize UnreadTextMessagesCountButton::sizeHint() const {
  // Without a picture the hint is a square of the tag's height, which gives the button a size
  // before the first tag arrives.
  if (m_indicator->image().isNull()) {
    const int side = qRound(m_indicator->imageHeight() / devicePixelRatioF());
    return QSize(side, side);
  }
  return logicalImageSize();
}

void UnreadTextMessagesCountButton::onIndicatorChanged() {
  // Uses the picture, not the count: while a new tag is being drawn the former one stays in view.
  if (m_autoHideOnZeroCount) setVisible(!m_indicator->image().isNull());
  setFixedSize(logicalImageSize());
  update();
}

void UnreadTextMessagesCountButton::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  if (m_indicator->image().isNull()) return;
  // A copy, so that the filters and the pixel ratio don't alter the indicator's picture, which
  // later paints start from.
  QImage image = m_indicator->image();
  if (underMouse()) HslFilter(0, 0, 15).apply(&image);
  // Adds to the hover step above: a button pressed under the mouse is filtered twice.
  if (isDown()) HslFilter(0, 0, 15).apply(&image);
  image.setDevicePixelRatio(devicePixelRatioF());
  const QSize size = logicalImageSize();
  QPainter painter(this);
  painter.drawImage(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), image);
}

void UnreadTextMessagesCountButton::onClicked() {
  // A button with no tag, either at zero or before the first one is drawn, ignores clicks.
  if (m_indicator->image().isNull()) return;
  if (m_roomId == -1)
    m_viewContext->showFirstUnreadTextMessages();
  else
    m_viewContext->showFirstUnreadTextMessagesInRoom(m_roomId);
}

bool UnreadTextMessagesCountButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Gesture:
      handleGestureEvent(static_cast<QGestureEvent*>(event));
      event->accept();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // A touch comes as gestures, which a tap answers; the mouse events Qt makes of the same touch
      // would click the button a second time.
      if (static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventSynthesizedByQt) {
        event->accept();
        return true;
      }
      break;
    default:
      break;
  }
  return QPushButton::event(event);
}

void UnreadTextMessagesCountButton::handleGestureEvent(QGestureEvent* event) {
  if (auto* hold = static_cast<QTapAndHoldGesture*>(event->gesture(Qt::TapAndHoldGesture))) {
    event->accept(hold);
    // Marks the touch as a hold, so that a tap finishing afterwards doesn't click as well; the
    // start of the next tap clears the mark.
    if (hold->state() == Qt::GestureStarted) m_isLongPress = true;
    if (hold->state() == Qt::GestureFinished && !m_indicator->image().isNull()) {
      const QPoint global = hold->hotSpot().toPoint();
      // Gesture hot spots are in global coordinates, hence the mapping. The event is posted, so
      // contextMenuEvent() opens the menu after this gesture has been dealt with, and the event
      // queue owns and deletes it.
      QCoreApplication::postEvent(this, new QContextMenuEvent(QContextMenuEvent::Mouse, mapFromGlobal(global), global,
                                                              Qt::NoModifier));
    }
  }
  if (auto* tap = static_cast<QTapGesture*>(event->gesture(Qt::TapGesture))) {
    event->accept(tap);
    if (tap->state() == Qt::GestureStarted) m_isLongPress = false;
    // A finger that has slid off the button before lifting doesn't click.
    if (tap->state() == Qt::GestureFinished && !m_isLongPress &&
        rect().contains(mapFromGlobal(tap->hotSpot().toPoint())))
      onClicked();
  }
}

void UnreadTextMessagesCountButton::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (m_indicator->image().isNull()) return;
  auto* menu = new MMenu();
  // The action is made once with the button and added to each new menu.
  menu->addAction(m_markAsReadAction);
  menu->popupIn(m_viewContext->hostWidgetForPopupIn());
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_UnreadTextMessagesCount.cpp"
