/*
 * Counts a room's message-search hits and draws the number as a tag. The count is not kept here:
 * each use asks the room's search through the model, so an event only says that it is time to look
 * again. Search changes of this room and palette changes both end in updateFromSearchEngine, which
 * hides the widget at zero and otherwise redraws and shows it.
 */
#include "views/navigation_pane/impl/item_list_widget/room_item/SearchEntriesCountIndicatorWidget.h"

#include <QImage>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/TagDrawer.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"

namespace navigation_pane_impl {

SearchEntriesCountIndicatorWidget::SearchEntriesCountIndicatorWidget(qint64 roomId, Model* model, QWidget* parent)
    : AbstractIndicatorWidget(parent), m_roomId(roomId), m_model(model) {
  setFixedHeight(DpiInfo(this).dipToLogicalY(20));
  connect(model, &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
  connect(MPalette::instance(this), &MPalette::changed, this, [this] { updateFromSearchEngine(); });
  updateFromSearchEngine();
}

qint64 SearchEntriesCountIndicatorWidget::searchResultsCount() const {
  return m_model->roomPool()->getOrCreateCRoom(m_roomId)->textMessageSearch()->searchResultsCount();
}

void SearchEntriesCountIndicatorWidget::onModelEvent(const ModelEvent& event) {
  // The type is tested first because the cast is valid only for this event class.
  if (event.type() == ModelEventType::TextMessageSearchChanged &&
      static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == m_roomId)
    updateFromSearchEngine();
}

void SearchEntriesCountIndicatorWidget::updateFromSearchEngine() {
  if (searchResultsCount() == 0) {
    hide();
    return;
  }
  // Redrawn before it is shown, so that an old number does not appear first.
  refresh();
  show();
}

QImage SearchEntriesCountIndicatorWidget::drawImage() {
  const qint64 count = searchResultsCount();
  if (count == 0) return QImage();
  const double ratio = devicePixelRatioF();
  const QColor color = MPalette::instance(this)->highlightSearch(false);
  TagDrawer drawer;
  // The tag is drawn in device pixels: a height of 20 at ratio 2 gives 40, and an image 60 pixels
  // wide then makes the widget 30 wide.
  drawer.setHeight(int(height() * ratio));
  drawer.bgColor = Qt::transparent;
  drawer.setText(QString::number(count));
  drawer.setTextColor(color);
  drawer.strokeColor = color;
  drawer.setStrokeSize(1);
  drawer.setShadowSize(1);
  QImage image = drawer.toImage();
  image.setDevicePixelRatio(ratio);
  setFixedWidth(qRound(image.width() / ratio));
  return image;
}

}  // namespace navigation_pane_impl
