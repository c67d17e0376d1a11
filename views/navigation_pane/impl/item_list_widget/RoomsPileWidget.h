#pragma once
// The user's rooms in the sections Pinned, Private, Group and Archived, each newest first. The
// pile follows the local data, the rooms search phrase and the profile's settings (expanded
// sections, compact items, the current room, the offset kept across restarts). Only the items in
// view hold widgets.
#include <QPointer>

#include "view_util/ViewContext.h"
#include "widgets/pile_widget/PileWidget.h"

class EngineEvent;
class GreenTimer;
class ModelEvent;
class ProfileUpdatedEvent;
class ShowRoomWidgetSpec;

namespace navigation_pane_impl {

class RoomsPileWidget : public PileWidget {
 public:
  RoomsPileWidget(ViewContext* viewContext, QWidget* parent);
  ~RoomsPileWidget() override;

  ViewContext* viewContext() const { return m_viewContext; }

  void refreshItems();
  // Coalesced: a burst of requests ends in one refresh on the timer's next tick.
  void requestRefresh();
  // A refresh or a visibility update waits for the timer's next tick.
  bool isRefreshPending() const;
  void updateItemsVisibility();
  // Coalesced the same way: a search of thousands of rooms brings hits to hundreds of them in one
  // turn, and each pass over the items takes every room in turn.
  void requestVisibilityUpdate();
  void ensureCurrentRoomVisible();
  void saveScrollBarPosition();
  void restoreScrollBarPosition();
  void initSections();
  bool isRoomHasSearchResults(qint64 roomId) const;

  void onModelEvent(const ModelEvent& event);
  void onEngineEvent(const EngineEvent& event);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool isRoomsSearchActive() const;
  // Gives the run of room items from start the rooms in that order.
  void refreshSection(int start, const QList<qint64>& roomIds, bool isCompact);

  // Guarded: a profile that goes first leaves the pile nothing to save to.
  QPointer<ViewContext> m_viewContext;
  GreenTimer* m_refreshTimer = nullptr;
  GreenTimer* m_visibilityTimer = nullptr;
};

}  // namespace navigation_pane_impl
