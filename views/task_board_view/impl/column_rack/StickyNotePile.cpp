/*
 * Turns a set of message ids into sorted list items, and a finished drag between columns into a
 * status request. The items start without widgets; each builds its StickyNoteWidget on entering
 * the viewport and wires the widget's drag signal to the pile's DragAndDropRoutine. That routine
 * plays both ends of a drag: as event filter it answers drags over its own pile, and as source it
 * runs the drag and afterwards sends the request with the target pile's status. The two ends share
 * the MIME type and the message id stored under it.
 */
#include "views/task_board_view/impl/column_rack/StickyNotePile.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "protocol/SetIssueStatusRequest.h"
#include "view_util/ViewContext.h"
#include "views/task_board_view/impl/column_rack/sticky_note_widget/StickyNoteWidget.h"

namespace task_board_view_impl {

const QString StickyNoteDnDMimeType = QStringLiteral("quelda/task-board-view-dnd-data");

namespace {
QString userDisplayName(Engine* engine, qint64 userId) {
  return engine->userEngine()->findUserByUserId(userId).displayName();
}

// Without assignees the name of a default-constructed User stands in, so all unassigned notes
// compare as equal and sort together.
QString firstAssigneeName(Engine* engine, const TextMessage& message) {
  const FlatSet<qint64>& assignees = message.properties().issueAssignees();
  return assignees.isEmpty() ? User().displayName() : userDisplayName(engine, assignees.first());
}
}  // namespace

// --- StickyNotePile

StickyNotePile::StickyNotePile(const IssueStatus& issueStatus, ViewContext* viewContext, QWidget* parent)
    : PileWidget(parent), m_issueStatus(issueStatus), m_viewContext(viewContext), m_dragAndDropRoutine(nullptr) {
  m_dragAndDropRoutine = new DragAndDropRoutine(this);
}

// Replaces the whole content. The configuration is read anew at each call, so a changed sort
// criterion or order shows after the next call. Sorting comes before appendItems because the pile
// keeps the order in which it receives the items.
void StickyNotePile::setStickyNotes(const FlatSet<long long>& textMessageIds) {
  clear();
  QList<StickyNoteItem*> items;
  items.reserve(textMessageIds.size());
  for (long long id : textMessageIds) items.append(new StickyNoteItem(id, m_viewContext, this));
  const TaskBoardConfig config = TaskBoardConfig::getFrom(m_viewContext->profile());
  const StickyNoteItemSortComparator comparator(m_viewContext->model()->engine(),
                                                IssueSortCriterion::fromInt(config.m_sortCriterion),
                                                config.m_sortOrder);
  std::sort(items.begin(), items.end(), comparator);
  appendItems(QList<PileWidgetItem*>(items.begin(), items.end()));
}

// Null means either that no item has this id or that its item has not been in the viewport yet and
// so has no widget. The static_cast relies on setStickyNotes adding nothing but StickyNoteItem
// objects.
StickyNoteWidget* StickyNotePile::findStickyNoteWidgetByTextMessageId(long long textMessageId) const {
  for (PileWidgetItem* item : items()) {
    auto* noteItem = static_cast<StickyNoteItem*>(item);
    if (noteItem->textMessageId() == textMessageId) return qobject_cast<StickyNoteWidget*>(noteItem->widget());
  }
  return nullptr;
}

QList<long long> StickyNotePile::textMessageIds() const {
  QList<long long> ids;
  for (PileWidgetItem* item : items()) ids.append(static_cast<StickyNoteItem*>(item)->textMessageId());
  return ids;
}

// --- StickyNoteItem

StickyNoteItem::StickyNoteItem(long long textMessageId, ViewContext* viewContext, StickyNotePile* pile)
    : PileWidgetItem(pile), m_textMessageId(textMessageId), m_viewContext(viewContext) {}

// Two thirds of the width, capped at 180 dip. With one logical pixel per dip, a width of 240 gives
// 160, while 300 would give 200 and is cut to 180.
int StickyNoteItem::heightForWidth(int width) const {
  return std::min(DpiInfo(pileWidget()).dipToLogicalY(180), 2 * width / 3);
}

void StickyNoteItem::onViewportEnter() {
  // An item can enter the viewport repeatedly; an existing widget is kept, so the drag signal is
  // connected once per widget.
  if (m_widget) return;
  auto* pile = static_cast<StickyNotePile*>(pileWidget());
  auto* note = new StickyNoteWidget(m_textMessageId, m_viewContext, pile->viewport());
  m_widget = note;
  QObject::connect(note, &StickyNoteWidget::dragStarted, pile->dragAndDropRoutine(),
                   [routine = pile->dragAndDropRoutine()](long long id, const QPoint& pos) {
                     routine->onDragStarted(id, pos);
                   });
}

// --- StickyNoteItemSortComparator

StickyNoteItemSortComparator::StickyNoteItemSortComparator(Engine* engine, IssueSortCriterion criterion,
                                                           Qt::SortOrder order)
    : m_engine(engine), m_criterion(criterion), m_order(order) {}

bool StickyNoteItemSortComparator::operator()(const StickyNoteItem* a, const StickyNoteItem* b) const {
  return (*this)(a->textMessageId(), b->textMessageId());
}

bool StickyNoteItemSortComparator::operator()(long long a, long long b) const {
  TextMessageEngine* messages = m_engine->textMessageEngine();
  TextMessage first = messages->findTextMessageByTextMessageId(a);
  TextMessage second = messages->findTextMessageByTextMessageId(b);
  // Swapping the operands reverses the order and still answers false for equal keys, as std::sort
  // demands; negating the result would not. Descending with creation times 100 and 200 tests 200 <
  // 100, so the note with 100 does not come first.
  if (m_order == Qt::DescendingOrder) std::swap(first, second);
  switch (m_criterion.value()) {
    case IssueSortCriterion::ByCreationTime:
      return first.createdUtcMillis() < second.createdUtcMillis();
    case IssueSortCriterion::ByCreator:
      return QString::compare(userDisplayName(m_engine, first.userId()), userDisplayName(m_engine, second.userId()),
                              Qt::CaseInsensitive) < 0;
    case IssueSortCriterion::ByAssignee:
      return QString::compare(firstAssigneeName(m_engine, first), firstAssigneeName(m_engine, second),
                              Qt::CaseInsensitive) < 0;
    case IssueSortCriterion::ByPriority:
      // The negation makes this a strict "lower than": equal priorities give false in both
      // directions.
      return !first.properties().priority().isEqualOrHigherThan(second.properties().priority());
    case IssueSortCriterion::ByIssueType:
      return first.properties().issueType().value() < second.properties().issueType().value();
  }
  return false;
}

// --- DragAndDropRoutine

DragAndDropRoutine::DragAndDropRoutine(StickyNotePile* pile) : QObject(pile), m_pile(pile) {
  pile->setAcceptDrops(true);
  pile->installEventFilter(this);
}

bool DragAndDropRoutine::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* dropEvent = static_cast<QDropEvent*>(event);
      if (dropEvent->mimeData() && dropEvent->mimeData()->hasFormat(StickyNoteDnDMimeType)) {
        // The source of a drag is the routine that started it. A note dropped back on its own pile
        // therefore ends with IgnoreAction, and no request is sent for an unchanged status.
        dropEvent->setDropAction(dropEvent->source() == this ? Qt::IgnoreAction : dropEvent->proposedAction());
        dropEvent->accept();
      }
      // Foreign data is consumed here too, only without being accepted, so the pile's own handlers
      // see none of these events.
      return true;
    }
    case QEvent::DragLeave:
      event->accept();
      return true;
    default:
      return false;
  }
}

void DragAndDropRoutine::onDragStarted(long long textMessageId, const QPoint& hotSpot) {
  StickyNoteWidget* note = m_pile->findStickyNoteWidgetByTextMessageId(textMessageId);
  if (!note) {
    qCritical().noquote().nospace() << "StickyNoteWidget not found by textMessageId=" << textMessageId;
    return;
  }
  const double noteRatio = note->devicePixelRatioF();
  // The pixmap is sized in device pixels: a note 200 logical pixels wide at a ratio of 1.5 needs
  // 300.
  QPixmap pixmap(int(std::lround(note->width() * noteRatio)), int(std::lround(note->height() * noteRatio)));
  pixmap.setDevicePixelRatio(m_pile->devicePixelRatioF());
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    note->render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    // DestinationIn keeps the painted note and scales its opacity by the fill's alpha, here 192 of
    // 255 or about 75 percent. The black of the fill does not show.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(pixmap.rect(), QColor(0, 0, 0, 192));
  }
  auto* mimeData = new QMimeData();
  mimeData->setData(StickyNoteDnDMimeType, QString::number(textMessageId, 10).toUtf8());
  // On X11 the platform takes the drag and deletes it later; a drag that nothing took can go in
  // the drag's own event loop, before exec() returns (which then returns IgnoreAction), so the
  // pointer tells whether it is still there to delete.
  QPointer<QDrag> drag = new QDrag(this);
  drag->setPixmap(pixmap);
  drag->setHotSpot(hotSpot);
  drag->setMimeData(mimeData);
  // exec() blocks in its own event loop until the drag ends. Target and MIME data are read before
  // the delete below, since the drag owns the MIME data.
  if (drag->exec(Qt::MoveAction) != Qt::IgnoreAction && drag) onDragFinished(drag);
  delete drag.data();
}

void DragAndDropRoutine::onDragFinished(QDrag* drag) { requestStatusChange(drag->target(), drag->mimeData()); }

void DragAndDropRoutine::requestStatusChange(QObject* target, const QMimeData* mimeData) {
  // StickyNotePile has no Q_OBJECT macro, so qobject_cast could not identify it. The target is
  // null when the drop landed in another application.
  auto* targetPile = dynamic_cast<StickyNotePile*>(target);
  if (!targetPile || !mimeData || !mimeData->hasFormat(StickyNoteDnDMimeType)) return;
  bool ok = false;
  const long long textMessageId = QString::fromUtf8(mimeData->data(StickyNoteDnDMimeType)).toLongLong(&ok, 10);
  if (!ok) return;
  // Only the request goes out here; neither pile's items are touched.
  const SetIssueStatusRequest request(Request::nextRequestId(), textMessageId, targetPile->issueStatus());
  m_pile->viewContext()->network()->sendUserTriggeredRequest(request, this);
}

}  // namespace task_board_view_impl
