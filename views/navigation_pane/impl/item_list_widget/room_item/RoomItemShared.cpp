#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemShared.h"

#include <QDebug>

#include "config/ApplicationConfig.h"
#include "config/ConfigSections.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "look/ColorUtil.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model/RoomPool.h"
#include "model_types/Room.h"
#include "view_util/GeneralConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemUtil.h"
#include "widgets/mlabel/MLabel.h"

namespace navigation_pane_impl::room_item_shared {

bool isCurrentRoomHighlightingRequired(qint64 roomId, ViewContext* viewContext) {
  return viewContext->uiSchemeType() == UiSchemeType::Single &&
         MainWidgetUiConfig::getFrom(viewContext->profile()).currentRoomId() == roomId;
}

QColor backgroundColor(qint64 roomId, ViewContext* viewContext, const QWidget* widget) {
  QColor background = isCurrentRoomHighlightingRequired(roomId, viewContext) ? MPalette::instance(widget)->accent()
                                                                             : QColor(Qt::transparent);
  Model* model = viewContext->model();
  QColor tint = RoomItemUtil::indicatorColor(RoomIntercomSummaryWatcher::instance(roomId, model)->roomIntercomSummary(),
                                            model->myUserId());
  if (tint.isValid()) {
    tint.setAlpha(50);
    background = ColorUtil::combineColors(background, tint);
  }
  return background;
}

bool isRoomsSearchActive(ViewContext* viewContext) {
  return !viewContext->model()->roomPool()->roomsSearchPhrase().isEmpty();
}

void highlightSearchPhrase(MLabel* nameLabel, ViewContext* viewContext, const QWidget* widget) {
  nameLabel->setTextHighlights({});
  if (!isRoomsSearchActive(viewContext)) return;
  const QString& phrase = viewContext->model()->roomPool()->roomsSearchPhrase();
  const qsizetype index = nameLabel->text().indexOf(phrase, 0, Qt::CaseInsensitive);
  if (index < 0) return;
  nameLabel->setTextHighlights(
      {TextHighlight(int(index), int(phrase.size()), MPalette::instance(widget)->highlightSearch(false))});
}

void installClickWatcher(QWidget* item, ViewContext* viewContext, qint64 roomId) {
  auto* watcher = new MouseClickWatcher(item);
  watcher->setAnimationEnabled(true);
  const ViewMode viewMode = GeneralConfig::getFrom(ApplicationConfig::global()).viewMode();
  watcher->setLeftButtonClickOnPressModeEnabled(viewMode != ViewMode::Split);
  QObject::connect(watcher, &MouseClickWatcher::leftButtonClicked, item,
                   [viewContext, roomId] { viewContext->showRoom(roomId); });
}

void popupRoomContextMenu(ViewContext* viewContext, qint64 roomId) {
  if (MenuMaker* menuMaker = viewContext->menuMaker()) menuMaker->popupRoomContextMenu(roomId);
}

bool isRoomStored(ViewContext* viewContext, qint64 roomId) {
  if (!viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId).isNull()) return true;
  qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
  return false;
}

}  // namespace navigation_pane_impl::room_item_shared
