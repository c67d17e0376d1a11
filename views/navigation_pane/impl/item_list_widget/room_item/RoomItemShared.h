#pragma once
// What both kinds of room item share: the current-room rule, the background with its intercom
// tint, the name highlight of a rooms search and the click handling.
#include <QColor>
#include <QtGlobal>

class MLabel;
class QWidget;
class ViewContext;

namespace navigation_pane_impl::room_item_shared {

// Only the Single scheme highlights the current room.
bool isCurrentRoomHighlightingRequired(qint64 roomId, ViewContext* viewContext);
QColor backgroundColor(qint64 roomId, ViewContext* viewContext, const QWidget* widget);
bool isRoomsSearchActive(ViewContext* viewContext);
// The first case-insensitive occurrence of the rooms search phrase in the label's text.
void highlightSearchPhrase(MLabel* nameLabel, ViewContext* viewContext, const QWidget* widget);
// A left click opens the room, on press unless the view mode is Split.
void installClickWatcher(QWidget* item, ViewContext* viewContext, qint64 roomId);
void popupRoomContextMenu(ViewContext* viewContext, qint64 roomId);
bool isRoomStored(ViewContext* viewContext, qint64 roomId);

}  // namespace navigation_pane_impl::room_item_shared
