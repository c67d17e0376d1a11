#include "views/in_room_user_pane/impl/InRoomUserPaneImpl.h"

#include <QDebug>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "model_types/Room.h"
#include "core/prime/FlatSet.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "views/in_room_user_widget/InRoomUserWidget.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

InRoomUserPane* InRoomUserPane::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent) {
  return new in_room_user_pane_impl::InRoomUserPaneImpl(roomId, viewContext, parent);
}

namespace in_room_user_pane_impl {

namespace {

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

// ---- InRoomUsersWidgetLayoutItem

InRoomUsersWidgetLayoutItem::InRoomUsersWidgetLayoutItem(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                                         QWidget* tileParent)
    : m_userId(userId), m_roomId(roomId), m_viewContext(viewContext), m_tileParent(tileParent) {}

InRoomUsersWidgetLayoutItem::~InRoomUsersWidgetLayoutItem() { deleteWidget(); }

QWidget* InRoomUsersWidgetLayoutItem::widget() const { return m_tile.data(); }

bool InRoomUsersWidgetLayoutItem::refreshCover() {
  const InRoomUserWidgetCover cover = InRoomUserWidget::determineCover(m_userId, m_roomId, m_viewContext->model());
  if (cover == m_cover) return false;
  m_cover = cover;
  return true;
}

void InRoomUsersWidgetLayoutItem::createWidget() {
  if (m_tile) return;
  m_tile = InRoomUserWidget::createImpl(m_userId, m_roomId, m_viewContext, m_tileParent);
  auto* watcher = new MouseClickWatcher(m_tile);
  const qint64 userId = m_userId;
  const qint64 roomId = m_roomId;
  ViewContext* viewContext = m_viewContext;
  QObject::connect(watcher, &MouseClickWatcher::leftButtonClicked, m_tile, [viewContext, userId, roomId] {
    if (MenuMaker* menuMaker = viewContext->menuMaker()) menuMaker->popupUserInRoomMenuPane(userId, roomId);
  });
  QObject::connect(watcher, &MouseClickWatcher::rightButtonClicked, m_tile, [viewContext, userId, roomId] {
    if (MenuMaker* menuMaker = viewContext->menuMaker()) menuMaker->popupUserInRoomContextMenu(userId, roomId);
  });
  m_tile->setCursor(Qt::PointingHandCursor);
  m_tile->setGeometry(m_geometry);
  m_tile->show();
}

void InRoomUsersWidgetLayoutItem::deleteWidget() { delete m_tile.data(); }

void InRoomUsersWidgetLayoutItem::setGeometry(const QRect& rect) {
  m_geometry = rect;
  if (m_tile) m_tile->setGeometry(rect);
}

// ---- PanelGridParams and sorting

const CoverSpan& PanelGridParams::spanOf(InRoomUserWidgetCover cover) const {
  switch (cover.value()) {
    case InRoomUserWidgetCover::Landscape:
      return landscapeSpan;
    case InRoomUserWidgetCover::SquareLarge:
      return squareLargeSpan;
    default:
      return squareMediumSpan;
  }
}

bool ItemsSortComparator::isOnline(qint64 userId) const {
  // Each item's cover has made its runtime user: a sort announces none.
  const CUser* user = m_userPool->findCUser(userId);
  return user && user->presenceStatus().isOnline();
}

bool ItemsSortComparator::operator()(const InRoomUsersWidgetLayoutItem* a, const InRoomUsersWidgetLayoutItem* b) const {
  if (m_comparisons) ++*m_comparisons;
  if (a->cover() != b->cover()) return a->cover() < b->cover();
  const bool aIsMine = a->userId() == m_myUserId;
  const bool bIsMine = b->userId() == m_myUserId;
  if (aIsMine != bIsMine) return aIsMine;
  const bool aIsOnline = isOnline(a->userId());
  const bool bIsOnline = isOnline(b->userId());
  if (aIsOnline != bIsOnline) return aIsOnline;
  return a->userId() < b->userId();
}

// ---- InRoomUsersWidgetLayout

InRoomUsersWidgetLayout::InRoomUsersWidgetLayout(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QLayout(parent), m_roomId(roomId), m_viewContext(viewContext) {
  setSizeConstraint(QLayout::SetFixedSize);
  setContentsMargins(0, 0, 0, 0);
  connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
}

InRoomUsersWidgetLayout::~InRoomUsersWidgetLayout() {
  qDeleteAll(m_items);
  m_items.clear();
}

void InRoomUsersWidgetLayout::setViewportRect(const QRect& rect) {
  const bool isSameWidth = rect.width() == m_viewportRect.width();
  m_viewportRect = rect;
  if (isSameWidth)
    applyGeometriesAndViewportRect();
  else
    invalidate();
}

void InRoomUsersWidgetLayout::addItem(QLayoutItem* item) {
  appendItem(static_cast<InRoomUsersWidgetLayoutItem*>(item));
  m_isSorted = false;
  invalidate();
}

void InRoomUsersWidgetLayout::addMembers(const QList<qint64>& userIds) {
  if (userIds.isEmpty()) return;
  m_viewContext->model()->userPool()->createCUsers(userIds);
  m_items.reserve(m_items.size() + userIds.size());
  for (const qint64 userId : userIds)
    appendItem(new InRoomUsersWidgetLayoutItem(userId, m_roomId, m_viewContext, parentWidget()));
  m_isSorted = false;
  invalidate();
}

void InRoomUsersWidgetLayout::appendItem(InRoomUsersWidgetLayoutItem* item) {
  m_items.append(item);
  item->refreshCover();
  m_indexByUserId.insert(item->userId(), int(m_items.size()) - 1);
}

void InRoomUsersWidgetLayout::removeMembers(const FlatSet<qint64>& userIds) {
  if (userIds.isEmpty()) return;
  QList<InRoomUsersWidgetLayoutItem*> kept;
  QList<QRect> keptGeometries;
  kept.reserve(m_items.size());
  keptGeometries.reserve(m_geometries.size());
  QList<InRoomUsersWidgetLayoutItem*> leaving;
  for (int i = 0; i < m_items.size(); ++i) {
    InRoomUsersWidgetLayoutItem* item = m_items.at(i);
    if (userIds.contains(item->userId())) {
      leaving.append(item);
      continue;
    }
    kept.append(item);
    if (i < m_geometries.size()) keptGeometries.append(m_geometries.at(i));
  }
  if (leaving.isEmpty()) return;
  m_items = kept;
  m_geometries = keptGeometries;
  m_indexByUserId.clear();
  for (int i = 0; i < m_items.size(); ++i) m_indexByUserId.insert(m_items.at(i)->userId(), i);
  qDeleteAll(leaving);
  invalidate();
}

QLayoutItem* InRoomUsersWidgetLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  InRoomUsersWidgetLayoutItem* item = m_items.takeAt(index);
  m_indexByUserId.remove(item->userId());
  for (auto it = m_indexByUserId.begin(); it != m_indexByUserId.end(); ++it) {
    if (it.value() > index) --it.value();
  }
  if (index < m_geometries.size()) m_geometries.removeAt(index);
  invalidate();
  return item;
}

void InRoomUsersWidgetLayout::invalidate() {
  if (m_isApplying) return;
  QLayout::invalidate();
}

void InRoomUsersWidgetLayout::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::PresenceStatusChanged) {
    const FlatSet<qint64>& changed = static_cast<const PresenceStatusChangedModelEvent&>(event).m_userIds;
    // The smaller side is walked: a few members of a room of thousands, or a room's few members
    // among the thousands of an answer.
    if (changed.size() <= m_items.size()) {
      for (const qint64 userId : changed) onCoverMayHaveChanged(userId);
    } else {
      QList<qint64> shown;
      shown.reserve(m_items.size());
      for (const InRoomUsersWidgetLayoutItem* item : std::as_const(m_items))
        if (changed.contains(item->userId())) shown.append(item->userId());
      for (const qint64 userId : std::as_const(shown)) onCoverMayHaveChanged(userId);
    }
  } else if (event.type() == ModelEventType::UserIntercomSummaryChanged) {
    const auto& intercomEvent = static_cast<const UserIntercomSummaryChangedModelEvent&>(event);
    if (intercomEvent.m_affectedRoomIds.contains(m_roomId)) onCoverMayHaveChanged(intercomEvent.m_userId);
  }
}

void InRoomUsersWidgetLayout::onCoverMayHaveChanged(qint64 userId) {
  const int index = indexOfItemByUserId(userId);
  if (index < 0) return;
  InRoomUsersWidgetLayoutItem* item = m_items.at(index);
  if (!item->refreshCover()) {
    // Among landscape tiles the online ones come first, so that the order of those may now be
    // wrong: it stays until a change of a cover sorts them all again.
    if (item->cover() == InRoomUserWidgetCover::Landscape) m_needsFullSort = true;
    return;
  }
  item->setNeedsPlace(true);
  m_isSorted = false;
  invalidate();
}

void InRoomUsersWidgetLayout::sortItems() {
  Model* model = m_viewContext->model();
  const qint64 myUserId = model->myUserId();
  const ItemsSortComparator comparator(myUserId, model->userPool(), &m_comparisonCount);
  // The others keep their order: those that need a place are sorted among themselves and merged in,
  // as many comparisons as items, rather than all sorted again for a few members who changed.
  QList<InRoomUsersWidgetLayoutItem*> placed;
  QList<InRoomUsersWidgetLayoutItem*> toPlace;
  placed.reserve(m_items.size());
  for (InRoomUsersWidgetLayoutItem* item : std::as_const(m_items)) (item->needsPlace() ? toPlace : placed).append(item);
  if (m_needsFullSort || myUserId != m_sortedForMyUserId || toPlace.size() * 8 > m_items.size()) {
    std::stable_sort(m_items.begin(), m_items.end(), comparator);
  } else {
    std::stable_sort(toPlace.begin(), toPlace.end(), comparator);
    m_items.clear();
    m_items.reserve(placed.size() + toPlace.size());
    std::merge(placed.cbegin(), placed.cend(), toPlace.cbegin(), toPlace.cend(), std::back_inserter(m_items),
               comparator);
  }
  m_indexByUserId.clear();
  for (int i = 0; i < m_items.size(); ++i) {
    m_items.at(i)->setNeedsPlace(false);
    m_indexByUserId.insert(m_items.at(i)->userId(), i);
  }
  m_needsFullSort = false;
  m_sortedForMyUserId = myUserId;
  m_isSorted = true;
  ++m_sortCount;
}

PanelGridParams InRoomUsersWidgetLayout::preparePanelGridParams() const {
  PanelGridParams params;
  const int base = DpiInfo(parentWidget()).dipToLogicalX(48);
  const int width = std::max(m_viewportRect.width(), base);
  params.width = width;

  static constexpr CoverSpan kLandscapeChoices[] = {{6, 4}, {4, 2}, {2, 2}, {1, 1}};
  for (const CoverSpan& choice : kLandscapeChoices) {
    if (choice.columns * base <= width) {
      params.landscapeSpan = choice;
      break;
    }
  }
  params.squareLargeSpan = 2 * base <= width ? CoverSpan{2, 2} : CoverSpan{1, 1};
  params.squareMediumSpan = CoverSpan{1, 1};

  int widestSpan = 1;
  for (const InRoomUsersWidgetLayoutItem* item : m_items) {
    const CoverSpan& span = params.spanOf(item->cover());
    params.totalCellCount += span.columns * span.rows;
    widestSpan = std::max(widestSpan, span.columns);
  }

  const int largestColumnCount = width / base;
  int columnCount = widestSpan;
  if (columnCount <= largestColumnCount && width / columnCount > base) {
    while (ceilDiv(params.totalCellCount, columnCount) * (width / columnCount) >= m_viewportRect.height()) {
      const int next = widestSpan == 1 ? columnCount + 1 : (columnCount == 1 ? 2 : columnCount + 2);
      if (next > largestColumnCount || width / next <= base) break;
      columnCount = next;
    }
  }
  params.columnCount = columnCount;
  params.cellSize = width / columnCount;
  return params;
}

void InRoomUsersWidgetLayout::prepareGeometriesForWidth() {
  if (!m_isSorted) sortItems();
  if (m_items.isEmpty()) return;
  const PanelGridParams params = preparePanelGridParams();
  const int cell = params.cellSize;
  const int margin = DpiInfo(parentWidget()).dipToLogicalX(1);

  m_geometries = QList<QRect>(m_items.size(), QRect(0, 0, 48, 48));
  QList<AreaToCover> stack{AreaToCover{0, 0, params.totalCellCount, params.columnCount}};
  QList<AreaToCover> parked;
  int contentHeight = 0;
  int next = 0;
  const int itemCount = int(m_items.size());
  while (next < itemCount && !stack.isEmpty()) {
    const AreaToCover area = stack.takeLast();
    const InRoomUserWidgetCover cover = m_items.at(next)->cover();
    const CoverSpan span = params.spanOf(cover);
    if (area.columnCount < span.columns || area.rowCount < span.rows) {
      parked.append(area);
      continue;
    }
    int row = area.row;
    int column = area.column;
    int placed = 0;
    bool isFull = false;
    while (next < itemCount && m_items.at(next)->cover() == cover) {
      if (column + span.columns > area.column + area.columnCount) {
        column = area.column;
        row += span.rows;
      }
      if (row + span.rows > area.row + area.rowCount) {
        isFull = true;
        break;
      }
      m_geometries[next] = QRect(QPoint(column * cell + margin, row * cell + margin),
                                 QPoint((column + span.columns) * cell - margin - 1,
                                        (row + span.rows) * cell - margin - 1));
      contentHeight = std::max(contentHeight, (row + span.rows) * cell);
      ++next;
      ++placed;
      column += span.columns;
    }
    if (next >= itemCount) break;

    if (placed > 0) {
      const int perRow = area.columnCount / span.columns;
      const int usedWidth = perRow * span.columns;
      const int fullHeight = (placed / perRow) * span.rows;
      const int usedHeight = ceilDiv(placed, perRow) * span.rows;
      const int lastWidth = placed % perRow == 0 ? usedWidth : (placed % perRow) * span.columns;
      if (fullHeight > 0 && usedWidth < area.columnCount)
        parked.append(AreaToCover{area.row, area.column + usedWidth, fullHeight, area.columnCount % span.columns});
      if (lastWidth < usedWidth)
        parked.append(
            AreaToCover{area.row + fullHeight, area.column + lastWidth, span.rows, area.columnCount - lastWidth});
      if (area.rowCount > usedHeight)
        parked.append(AreaToCover{area.row + usedHeight, area.column, area.rowCount - usedHeight, area.columnCount});
    }
    if (!isFull) {
      for (qsizetype i = parked.size() - 1; i >= 0; --i) stack.append(parked.at(i));
      parked.clear();
    }
  }
  m_preparedWidth = params.width;
  m_preparedHeight = contentHeight;
}

QSize InRoomUsersWidgetLayout::sizeHint() const {
  if (m_viewportRect.isNull() || !m_viewportRect.isValid()) return QSize(0, 0);
  const_cast<InRoomUsersWidgetLayout*>(this)->prepareGeometriesForWidth();
  return QSize(std::max(m_viewportRect.width(), m_preparedWidth), std::max(m_viewportRect.height(), m_preparedHeight));
}

void InRoomUsersWidgetLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  prepareGeometriesForWidth();
  applyGeometriesAndViewportRect();
}

void InRoomUsersWidgetLayout::applyGeometriesAndViewportRect() {
  m_isApplying = true;
  for (int i = 0; i < m_items.size() && i < m_geometries.size(); ++i) {
    InRoomUsersWidgetLayoutItem* item = m_items.at(i);
    const QRect& rect = m_geometries.at(i);
    // Touching edges count as overlapping: the inclusive corners of both rectangles.
    const bool isInView = rect.left() <= m_viewportRect.right() + 1 && m_viewportRect.left() <= rect.right() + 1 &&
                          rect.top() <= m_viewportRect.bottom() + 1 && m_viewportRect.top() <= rect.bottom() + 1;
    if (isInView && m_viewportRect.isValid()) {
      item->setGeometry(rect);
      item->createWidget();
    } else {
      item->deleteWidget();
      item->setGeometry(rect);
    }
  }
  m_isApplying = false;
}

// ---- InRoomUsersWidgetNew

InRoomUsersWidgetNew::InRoomUsersWidgetNew(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  setAttribute(Qt::WA_NoChildEventsFromChildren);
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &InRoomUsersWidgetNew::onEngineEvent);
  auto* watcher = new MouseClickWatcher(this);
  connect(watcher, &MouseClickWatcher::rightButtonClicked, this, [this] {
    if (MenuMaker* menuMaker = m_viewContext->menuMaker()) menuMaker->popupRoomContextMenu(m_roomId);
  });
  init();
}

void InRoomUsersWidgetNew::init() {
  Engine* engine = m_viewContext->model()->engine();
  if (engine->roomEngine()->findRoomByRoomId(m_roomId).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(m_roomId);
    return;
  }
  m_layout = new InRoomUsersWidgetLayout(m_roomId, m_viewContext, this);
  m_layout->addMembers(engine->userEngine()->userIdsByRoomId(m_roomId).list());
}

void InRoomUsersWidgetNew::setViewportRect(const QRect& rect) {
  if (!m_layout) return;
  m_layout->setViewportRect(rect);
  adjustSize();
}

void InRoomUsersWidgetNew::onEngineEvent(const EngineEvent& event) {
  if (!m_layout) return;
  if (event.type() == EngineEventType::UserToRoomRelationCreated)
    handle(static_cast<const UserToRoomRelationCreatedEngineEvent&>(event));
  else if (event.type() == EngineEventType::UserToRoomRelationDeleted)
    handle(static_cast<const UserToRoomRelationDeletedEngineEvent&>(event));
}

void InRoomUsersWidgetNew::handle(const UserToRoomRelationCreatedEngineEvent& event) {
  if (event.roomId() != m_roomId) return;
  // A member who left in this turn and is back keeps the place they had.
  if (m_leavingUserIds.remove(event.userId())) return;
  // A relation that is created again (a repeated event) keeps its one place.
  if (m_layout->indexOfItemByUserId(event.userId()) >= 0 || m_joiningUserIds.contains(event.userId())) return;
  if (m_joiningUserIds.isEmpty())
    QMetaObject::invokeMethod(this, &InRoomUsersWidgetNew::addJoiningMembers, Qt::QueuedConnection);
  m_joiningUserIds.insert(event.userId());
}

void InRoomUsersWidgetNew::handle(const UserToRoomRelationDeletedEngineEvent& event) {
  if (event.roomId() != m_roomId) return;
  if (m_joiningUserIds.remove(event.userId())) return;
  if (m_layout->indexOfItemByUserId(event.userId()) < 0) return;
  if (m_leavingUserIds.isEmpty())
    QMetaObject::invokeMethod(this, &InRoomUsersWidgetNew::removeLeavingMembers, Qt::QueuedConnection);
  m_leavingUserIds.insert(event.userId());
}

void InRoomUsersWidgetNew::removeLeavingMembers() {
  const FlatSet<qint64> userIds = m_leavingUserIds;
  m_leavingUserIds = FlatSet<qint64>();
  if (m_layout) m_layout->removeMembers(userIds);
}

void InRoomUsersWidgetNew::addJoiningMembers() {
  const QList<qint64> userIds = m_joiningUserIds.toList();
  m_joiningUserIds = FlatSet<qint64>();
  m_layout->addMembers(userIds);
}

void InRoomUsersWidgetNew::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(rect(), palette->bg(palette->isDark() ? 2 : 6));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::LeftEdge, &painter);
}

// ---- InRoomUsersScrollAreaNew

InRoomUsersScrollAreaNew::InRoomUsersScrollAreaNew(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
  setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
  setWidgetResizable(false);
  m_usersWidget = new InRoomUsersWidgetNew(roomId, viewContext, this);
  setWidget(m_usersWidget);
  onViewportChanged();
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &InRoomUsersScrollAreaNew::onViewportChanged);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &InRoomUsersScrollAreaNew::onViewportChanged);
}

void InRoomUsersScrollAreaNew::onViewportChanged() {
  m_usersWidget->setViewportRect(
      QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size()));
}

void InRoomUsersScrollAreaNew::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  onViewportChanged();
}

// ---- InRoomUserPaneImpl

InRoomUserPaneImpl::InRoomUserPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : InRoomUserPane(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_scrollArea = new InRoomUsersScrollAreaNew(roomId, viewContext, this);
  layout->addWidget(m_scrollArea);
}

}  // namespace in_room_user_pane_impl

#include "views/in_room_user_pane/impl/moc_InRoomUserPaneImpl.cpp"
