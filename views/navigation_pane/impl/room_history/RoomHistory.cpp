/*
 * Keeps the list of recently left rooms in the profile's settings and shows it as a menu. The
 * settings are the only shared state: the watcher, the button and the menu hold no copy of the
 * list, but read it again when the profile reports an update. A change of the current room is
 * recorded either in the same store, by storeCurrentRoom, or afterwards by the watcher, which
 * compares the settings before and after. The watcher also removes rooms that can no longer be
 * found.
 */
#include "views/navigation_pane/impl/room_history/RoomHistory.h"

#include <QDebug>
#include <QHBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvent.h"
#include "engine/RoomEngine.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelUtil.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "view_util/GeneralConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/impl/room_history/HistoryTexts.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"

namespace navigation_pane_impl {

QList<qint64> storedRoomHistory(const QList<qint64>& roomHistory) {
  QList<qint64> ids = roomHistory;
  // -1 stands for no room, as in storeCurrentRoom, and must not become a row or enable the button.
  ids.removeAll(-1);
  return ids;
}

QList<qint64> roomHistoryAfterLeaving(const QList<qint64>& roomHistory, qint64 roomLeftId) {
  QList<qint64> history = roomHistory;
  // Removed before it is put in front, so a room left again moves up instead of appearing twice:
  // leaving 9 with 5, 7, 9 stored gives 9, 5, 7. With ten other rooms stored, the last one drops
  // out.
  history.removeAll(roomLeftId);
  history.prepend(roomLeftId);
  return history.mid(0, RoomHistoryWatcher::kMaxRoomHistorySize);
}

void storeCurrentRoom(ViewContext* viewContext, qint64 roomId) {
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(viewContext->profile());
  // Read before the next line overwrites it.
  const qint64 roomLeftId = config.currentRoomId();
  config.setCurrentRoomId(roomId);
  // Nothing is recorded when there was no current room or it stays the same. The room entered is
  // not taken out of the list: going from 3 to 5 with 5 stored gives 3, 5.
  if (roomLeftId != -1 && roomLeftId != roomId)
    config.setRoomHistory(roomHistoryAfterLeaving(config.roomHistory(), roomLeftId));
  config.saveTo(viewContext->profile());
}

namespace room_history {

RoomEngine* roomEngineOf(ViewContext* viewContext) { return viewContext->model()->engine()->roomEngine(); }

// Compares the lists alone, so that updates of other settings do not rebuild the menu or touch the
// button.
bool isRoomHistoryChanged(const ProfileUpdatedEvent& event) {
  return MainWidgetUiConfig::getFrom(event.oldConfigSections()).roomHistory() !=
         MainWidgetUiConfig::getFrom(event.newConfigSections()).roomHistory();
}

}  // namespace room_history

// --- Watcher ---

RoomHistoryWatcher::RoomHistoryWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this,
          [this](const EngineEvent& event) { onEngineEvent(event); });
  connect(viewContext->profile(), &Profile::profileUpdated, this,
          [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
  // Clears out rooms that went away while no watcher was listening.
  refresh();
}

// Records the room left when a store changed the current room without touching the list, as a
// click in the menu does. The store made here raises an update of its own, in which the current
// room is unchanged, so that one ends at the first test.
void RoomHistoryWatcher::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const qint64 oldRoomId = MainWidgetUiConfig::getFrom(event.oldConfigSections()).currentRoomId();
  const MainWidgetUiConfig& after = MainWidgetUiConfig::getFrom(event.newConfigSections());
  if (oldRoomId == after.currentRoomId() || oldRoomId == -1) return;
  const QList<qint64>& history = after.roomHistory();
  // Stored with the current room (storeCurrentRoom), or by the update this one made: the list
  // heads with the room left already.
  if (!history.isEmpty() && history.first() == oldRoomId) return;
  MainWidgetUiConfig changed = after;
  changed.setRoomHistory(roomHistoryAfterLeaving(history, oldRoomId));
  changed.saveTo(m_viewContext->profile());
}

// Losing a room and losing a membership can both make a room unfindable. The whole list is checked
// again, whichever room the event is about.
void RoomHistoryWatcher::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::RoomDeleted || event.type() == EngineEventType::UserToRoomRelationDeleted)
    refresh();
}

void RoomHistoryWatcher::refresh() {
  const MainWidgetUiConfig& config = MainWidgetUiConfig::getFrom(m_viewContext->profile());
  QList<qint64> kept;
  for (qint64 roomId : config.roomHistory()) {
    if (roomId != -1 && !room_history::roomEngineOf(m_viewContext)->findRoomByRoomId(roomId).isNull())
      kept.append(roomId);
  }
  // Without this test each such event would write the settings and raise a profile update even
  // when nothing was dropped.
  if (kept == config.roomHistory()) return;
  MainWidgetUiConfig changed = config;
  changed.setRoomHistory(kept);
  changed.saveTo(m_viewContext->profile());
}

// --- Button ---

ShowRoomHistoryButton::ShowRoomHistoryButton(ViewContext* viewContext, QWidget* parent)
    : MButton(Glyphs::history(), parent), m_viewContext(viewContext) {
  setToolTip(history_texts::recentRoomsToolTip());
  connect(viewContext->profile(), &Profile::profileUpdated, this,
          [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
  connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); });
  adjust();
}

void ShowRoomHistoryButton::adjust() {
  // A list holding nothing but -1 counts as empty.
  setEnabled(!storedRoomHistory(MainWidgetUiConfig::getFrom(m_viewContext->profile()).roomHistory()).isEmpty());
}

void ShowRoomHistoryButton::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (room_history::isRoomHistoryChanged(event)) adjust();
}

void ShowRoomHistoryButton::onClicked() {
  // Built anew on each click from the settings of that moment; the window is its parent, not the
  // button.
  auto* list = new RoomHistoryWidgetList(m_viewContext, window());
  list->popup();
}

// --- Row ---

RoomHistoryWidget::RoomHistoryWidget(ViewContext* viewContext, qint64 roomId, QWidget* parent)
    : ClickableWidgetBase(parent), m_viewContext(viewContext), m_roomId(roomId) {
  m_pictureWidget = createRoomPictureWidget();
  m_nameLabel = new RoomDisplayNameLabel(roomId, viewContext->model(), this);
  const DpiInfo dpi(this);
  const int pictureSide = dpi.dipToLogicalY(42);
  m_pictureWidget->setFixedSize(pictureSide, pictureSide);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(9), dpi.dipToLogicalY(8), dpi.dipToLogicalX(12), dpi.dipToLogicalY(8));
  layout->addWidget(m_pictureWidget, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(m_nameLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
  // Needs the name label, so it comes after the label is made.
  adjustColors();
  connect(MPalette::instance(this), &MPalette::changed, this, [this] { adjustColors(); });
  // Passes the row itself on, so that the menu can serve all rows with one handler. The base class
  // has a clicked signal of its own, hence the qualified name.
  connect(this, &ClickableWidgetBase::clicked, this, [this](const QPoint&) { emit clicked(this); });
}

QWidget* RoomHistoryWidget::createRoomPictureWidget() {
  const Room room = room_history::roomEngineOf(m_viewContext)->findRoomByRoomId(m_roomId);
  // A private room is shown by the other person's picture, any other type by the room's own.
  if (room.roomType() != RoomType::Private) return new PublicRoomPictureWidget(m_roomId, m_viewContext, this);
  const User peer = ModelUtil::privateRoomPeer(m_roomId, m_viewContext->model());
  auto* picture = new StaticUserPictureWidget(peer.userId(), m_viewContext, this);
  picture->setImageMargins(QMargins(0, 0, 0, 0));
  return picture;
}

void RoomHistoryWidget::adjustColors() {
  QPalette palette = m_nameLabel->palette();
  palette.setColor(QPalette::WindowText, MPalette::instance(this)->text(0));
  m_nameLabel->setPalette(palette);
}

// --- Menu ---

RoomHistoryWidgetList::RoomHistoryWidgetList(ViewContext* viewContext, QWidget* parent)
    : MMenu(parent), m_viewContext(viewContext) {
  // Added once, ahead of the rows; updateFromConfig replaces only the rows, so the title stays.
  addTitle(history_texts::recentRoomsTitle());
  connect(viewContext->profile(), &Profile::profileUpdated, this,
          [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
  updateFromConfig();
}

void RoomHistoryWidgetList::updateFromConfig() {
  qDeleteAll(m_rows);
  m_rows.clear();
  for (qint64 roomId : storedRoomHistory(MainWidgetUiConfig::getFrom(m_viewContext->profile()).roomHistory())) {
    // The stored list can name a room that is already gone until the watcher has refreshed it;
    // such an id is logged and gets no row.
    if (room_history::roomEngineOf(m_viewContext)->findRoomByRoomId(roomId).isNull()) {
      qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
      continue;
    }
    auto* row = new RoomHistoryWidget(m_viewContext, roomId, this);
    m_rows.append(row);
    connect(row, &RoomHistoryWidget::clicked, this,
            [this](RoomHistoryWidget* clickedRow) { onRoomHistoryWidgetClicked(clickedRow); });
    addWidget(row);
  }
}

void RoomHistoryWidgetList::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (room_history::isRoomHistoryChanged(event)) updateFromConfig();
}

void RoomHistoryWidgetList::onRoomHistoryWidgetClicked(RoomHistoryWidget* row) {
  // Copied first, because the store below can lead to a rebuild of the rows, which deletes this
  // one.
  const qint64 roomId = row->roomId();
  hide();
  // Deferred, since this runs inside a signal of one of the menu's own rows.
  deleteLater();
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(m_viewContext->profile());
  // Only the current room is set here; the watcher sees the update and adds the room left.
  config.setCurrentRoomId(roomId);
  config.saveTo(m_viewContext->profile());
  const ViewMode viewMode = GeneralConfig::getFrom(ApplicationConfig::global()).viewMode();
  // In the single view the room layout follows the stored current room by itself.
  if (viewMode == ViewMode::Split || viewMode == ViewMode::Mobile) m_viewContext->showRoom(roomId);
}

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/room_history/moc_RoomHistory.cpp"
