/*
 * Keeps a flat pile of items in which each section's title is followed by its rooms, and brings it
 * in line with the model. Certain engine events start a refresh, which reorders the rooms and then
 * sets what is hidden; a search touches visibility and the offset alone. The walks over the pile
 * rely on the order title, rooms, next title, so initSections() puts the titles in first and a
 * refresh replaces the stretches between them. Expansion flags, list mode and saved offset come
 * from NavigationPaneConfig, the search phrase from the room pool.
 */
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QDebug>

#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/RoomSelector.h"
#include "model/TextMessageSearch.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidgetItems.h"
#include "views/navigation_pane/impl/room_history/RoomHistory.h"
#include "widgets/mmenu/MMenu.h"

namespace navigation_pane_impl {

namespace {

const char* const kBadOrderingMessage = "Bad navigation pane room items ordering";

// Room items of both kinds; null for a section item.
RoomItem* asRoomItem(PileWidgetItem* item) { return dynamic_cast<RoomItem*>(item); }
RoomsSectionItem* asSectionItem(PileWidgetItem* item) { return dynamic_cast<RoomsSectionItem*>(item); }

}  // namespace

RoomsPileWidget::RoomsPileWidget(ViewContext* viewContext, QWidget* parent)
    : PileWidget(parent), m_viewContext(viewContext) {
  m_refreshTimer = new GreenTimer(this);
  // Interval 0 and single shot, for both timers: the work runs once when control is back in the
  // event loop, however many events asked for it before.
  m_refreshTimer->setInterval(0);
  m_refreshTimer->setSingleShot(true);
  m_visibilityTimer = new GreenTimer(this);
  m_visibilityTimer->setInterval(0);
  m_visibilityTimer->setSingleShot(true);
  Model* model = viewContext->model();
  connect(model, &Model::modelEvent, this, &RoomsPileWidget::onModelEvent);
  connect(model->engine(), &Engine::engineEvent, this, &RoomsPileWidget::onEngineEvent);
  connect(viewContext->profile(), &Profile::profileUpdated, this, &RoomsPileWidget::onProfileUpdated);
  connect(m_refreshTimer, &GreenTimer::timeout, this, &RoomsPileWidget::refreshItems);
  connect(m_visibilityTimer, &GreenTimer::timeout, this, &RoomsPileWidget::updateItemsVisibility);
  connect(viewContext, &ViewContext::showRoomWidgetRequested, this, &RoomsPileWidget::onShowRoomWidgetRequested);

  // The order matters: refreshItems() fills in rooms behind titles already there, and the offset
  // needs the items' height to scroll in.
  initSections();
  refreshItems();
  setVerticalOffset(NavigationPaneConfig::getFrom(viewContext->profile()).m_roomListScrollBarValue);
}

RoomsPileWidget::~RoomsPileWidget() {
  m_refreshTimer->stop();
  m_visibilityTimer->stop();
  // Without a view context there is no profile to save to and nothing to disconnect.
  if (!m_viewContext) return;
  // During a search the offset is not the normal list's; the one saved when it began stays.
  if (!isRoomsSearchActive()) saveScrollBarPosition();
  // Qt would cut these connections itself only in ~QObject, when this class's part is already
  // gone.
  disconnect(m_viewContext, nullptr, this, nullptr);
  disconnect(m_viewContext->profile(), nullptr, this, nullptr);
  disconnect(m_viewContext->model(), nullptr, this, nullptr);
  disconnect(m_viewContext->model()->engine(), nullptr, this, nullptr);
}

void RoomsPileWidget::initSections() {
  for (const RoomsSection& section : RoomsSection::all()) appendItem(new RoomsSectionItem(section, this));
}

void RoomsPileWidget::requestRefresh() {
  if (!m_refreshTimer->isActive()) m_refreshTimer->start();
}

bool RoomsPileWidget::isRefreshPending() const { return m_refreshTimer->isActive() || m_visibilityTimer->isActive(); }

void RoomsPileWidget::requestVisibilityUpdate() {
  if (!m_visibilityTimer->isActive()) m_visibilityTimer->start();
}

void RoomsPileWidget::refreshItems() {
  const SortedRoomsBySection sorted =
      RoomSelector(m_viewContext->model()).mySortedByLastTextMessageCreationTimeRoomsByRoomsSection();
  const bool isCompact = NavigationPaneConfig::getFrom(m_viewContext->profile()).m_isRoomListInCompactMode;
  int i = 0;
  while (i < itemCount()) {
    RoomsSectionItem* sectionItem = asSectionItem(itemAt(i));
    if (!sectionItem) {
      qCritical() << kBadOrderingMessage;
      ++i;
      continue;
    }
    const int start = i + 1;
    const auto section = sorted.m_roomIdsBySection.constFind(sectionItem->section());
    // A section missing from the result counts as empty, so rooms still standing in it are
    // removed.
    const QList<qint64> roomIds = section == sorted.m_roomIdsBySection.cend() ? QList<qint64>() : *section;
    refreshSection(start, roomIds, isCompact);
    // refreshSection() leaves exactly this many rooms, so the next title follows: a title at 0
    // with 2 rooms puts it at 3.
    i = start + int(roomIds.size());
  }
  // The refresh may bring in new rooms or empty a section, so what is hidden is worked out again
  // at once.
  updateItemsVisibility();
}

// isCompact matters just for rooms that get a new item; those already here keep theirs, so a
// change of mode has to clear the pile first.
void RoomsPileWidget::refreshSection(int start, const QList<qint64>& roomIds, bool isCompact) {
  // The section's items up to the next section's title, and whether they stand in that order.
  int end = start;
  bool isInOrder = true;
  for (; end < itemCount(); ++end) {
    const RoomItem* roomItem = asRoomItem(itemAt(end));
    if (!roomItem) break;
    const qsizetype place = end - start;
    // The place is checked against the size before at(). Items 5, 7 against rooms 7, 5 fail at
    // place 0; against 5, 7, 9 they are in order, but their count of 2 differs from 3 below, so
    // the section is arranged anew.
    isInOrder = isInOrder && place < roomIds.size() && roomIds.at(place) == roomItem->roomId();
  }
  if (isInOrder && end - start == roomIds.size()) return;
  // Rooms that move keep their items and widgets; the pile takes the new order in one pass.
  QHash<qint64, RoomItem*> items;
  items.reserve(end - start);
  for (int index = start; index < end; ++index) {
    RoomItem* roomItem = asRoomItem(itemAt(index));
    items.insert(roomItem->roomId(), roomItem);
  }
  QList<PileWidgetItem*> ordered;
  ordered.reserve(roomIds.size());
  for (const qint64 roomId : roomIds) {
    // take() also removes reused items from the hash; those left in it belong to rooms no longer
    // in the section and do not enter the new order.
    RoomItem* item = items.take(roomId);
    if (!item) item = isCompact ? new CompactRoomItem(roomId, this) : new RoomItem(roomId, this);
    ordered.append(item);
  }
  replaceItems(start, end - start, ordered);
}

void RoomsPileWidget::updateItemsVisibility() {
  // This pass does what a pending one would, so that one is dropped.
  m_visibilityTimer->stop();
  const NavigationPaneConfig& config = NavigationPaneConfig::getFrom(m_viewContext->profile());
  const bool isSearchActive = isRoomsSearchActive();
  int i = 0;
  while (i < itemCount()) {
    RoomsSectionItem* sectionItem = asSectionItem(itemAt(i));
    if (!sectionItem) {
      qCritical() << kBadOrderingMessage;
      ++i;
      continue;
    }
    const bool isExpanded = config.isSectionExpanded(sectionItem->section());
    int visibleCount = 0;
    int roomCount = 0;
    ++i;
    for (; i < itemCount(); ++i) {
      RoomItem* roomItem = asRoomItem(itemAt(i));
      if (!roomItem) break;
      // A collapsed section hides its rooms even during a search; an expanded one shows the hits
      // while searching and otherwise all its rooms.
      const bool isVisible =
          isSearchActive && isExpanded ? isRoomHasSearchResults(roomItem->roomId()) : isExpanded;
      roomItem->setHidden(!isVisible);
      ++roomCount;
      if (isVisible) ++visibleCount;
    }
    // A collapsed section with 4 rooms keeps its title outside a search and loses it during one; a
    // section without rooms shows no title either way.
    sectionItem->setHidden(visibleCount == 0 && (isSearchActive || roomCount == 0));
  }
}

bool RoomsPileWidget::isRoomsSearchActive() const {
  return !m_viewContext->model()->roomPool()->roomsSearchPhrase().isEmpty();
}

bool RoomsPileWidget::isRoomHasSearchResults(qint64 roomId) const {
  Model* model = m_viewContext->model();
  const QString& phrase = model->roomPool()->roomsSearchPhrase();
  // The phrase is tested first because contains() is true for an empty one.
  if (!phrase.isEmpty() && model->roomDisplayName(roomId).contains(phrase, Qt::CaseInsensitive)) return true;
  // A room the search has not reached yet has no runtime room and no hits; asking makes none.
  const CRoom* room = model->roomPool()->findCRoomByRoomId(roomId);
  return room && room->textMessageSearch()->searchResultsCount() > 0;
}

void RoomsPileWidget::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    // Messages count too, since the rooms are sorted by the time of their last one.
    case EngineEventType::UserCreated:
    case EngineEventType::UserDeleted:
    case EngineEventType::RoomCreated:
    case EngineEventType::RoomDeleted:
    case EngineEventType::UserToRoomRelationCreated:
    case EngineEventType::UserToRoomRelationUpdated:
    case EngineEventType::UserToRoomRelationDeleted:
    case EngineEventType::TextMessagesCreated:
    case EngineEventType::TextMessagesUpdated:
    case EngineEventType::TextMessageDeleted:
      requestRefresh();
      break;
    default:
      break;
  }
}

void RoomsPileWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::TextMessageSearchChanged) {
    // Just a change between none and some hits matters: 0 to 1 can bring the room into view, 3 to
    // 5 changes nothing.
    const auto& changed = static_cast<const TextMessageSearchChangedModelEvent&>(event);
    // Without a phrase the hits show nowhere: the searches cleared as a search ends change nothing.
    if ((changed.m_searchResultsCount > 0) != (changed.m_oldSearchResultsCount > 0) && isRoomsSearchActive())
      requestVisibilityUpdate();
  } else if (event.type() == ModelEventType::RoomsSearchCriteriaChanged) {
    const auto& changed = static_cast<const RoomsSearchCriteriaChangedModelEvent&>(event);
    const bool begins = changed.m_oldRoomsSearchPhrase.isEmpty() && !changed.m_roomsSearchPhrase.isEmpty();
    const bool ends = !changed.m_oldRoomsSearchPhrase.isEmpty() && changed.m_roomsSearchPhrase.isEmpty();
    if (begins) {
      // Saved before rooms are hidden, as the shorter pile could pull the offset back.
      saveScrollBarPosition();
      updateItemsVisibility();
      setVerticalOffset(0);
    } else if (ends) {
      // Here the rooms come back first, so that the pile is high enough for the old offset.
      updateItemsVisibility();
      restoreScrollBarPosition();
    } else {
      updateItemsVisibility();
    }
  }
}

void RoomsPileWidget::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const NavigationPaneConfig& oldConfig = NavigationPaneConfig::getFrom(event.oldConfigSections());
  const NavigationPaneConfig& newConfig = NavigationPaneConfig::getFrom(event.newConfigSections());
  if (!oldConfig.sectionFlagsEqual(newConfig)) updateItemsVisibility();
  if (MainWidgetUiConfig::getFrom(event.oldConfigSections()).currentRoomId() !=
      MainWidgetUiConfig::getFrom(event.newConfigSections()).currentRoomId()) {
    ensureCurrentRoomVisible();
  }
  if (oldConfig.m_isRoomListInCompactMode != newConfig.m_isRoomListInCompactMode) {
    // The two modes use different item classes, and a refresh would keep the present items, so
    // everything is built anew, titles included.
    clear();
    initSections();
    refreshItems();
  }
}

void RoomsPileWidget::onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow) {
  // No scrolling here: that is tied to a change of the current room's id in onProfileUpdated().
  storeCurrentRoom(m_viewContext, roomToShow.m_roomId);
}

void RoomsPileWidget::ensureCurrentRoomVisible() {
  const qint64 currentRoomId = MainWidgetUiConfig::getFrom(m_viewContext->profile()).currentRoomId();
  for (int index = 0; index < itemCount(); ++index) {
    const RoomItem* roomItem = asRoomItem(itemAt(index));
    if (!roomItem || roomItem->roomId() != currentRoomId) continue;
    // Pixels, not dip: the item is not glued to the edge it was hidden behind.
    constexpr int kExtraScroll = 50;
    const QRect rect = roomItem->itemGeometry();
    const int offset = verticalOffset();
    const int viewportHeight = viewport()->height();
    // With an offset of 100 and a viewport height of 400, an item from 480 to 520 ends below 500:
    // the offset becomes 120, then the extra 50 follows. An item fully in view moves nothing.
    if (rect.top() < offset) {
      setVerticalOffset(rect.top());
      scrollContentsBy(-kExtraScroll);
    } else if (rect.top() + rect.height() > offset + viewportHeight) {
      setVerticalOffset(rect.top() + rect.height() - viewportHeight);
      scrollContentsBy(kExtraScroll);
    }
    return;
  }
}

void RoomsPileWidget::saveScrollBarPosition() {
  NavigationPaneConfig config = NavigationPaneConfig::getFrom(m_viewContext->profile());
  // The other fields of the copy go back unchanged. The offset is none of the things
  // onProfileUpdated() compares, so saving it alone triggers no update of the pile there.
  config.m_roomListScrollBarValue = verticalOffset();
  config.saveTo(m_viewContext->profile());
}

void RoomsPileWidget::restoreScrollBarPosition() {
  setVerticalOffset(NavigationPaneConfig::getFrom(m_viewContext->profile()).m_roomListScrollBarValue);
}

void RoomsPileWidget::contextMenuEvent(QContextMenuEvent* event) {
  const auto& createRoomActions = NavigationPanePlugins::instance().createRoomActions;
  if (!createRoomActions) return;
  auto* menu = new MMenu(this);
  const QList<QAction*> actions = createRoomActions(m_viewContext, menu);
  // The menu had to exist first to be handed to the factory; with no actions it is deleted now, or
  // it would stay as a child of the pile.
  if (actions.isEmpty()) {
    delete menu;
    return;
  }
  for (QAction* action : actions) menu->addAction(action);
  menu->popup();
  event->accept();
}

}  // namespace navigation_pane_impl
