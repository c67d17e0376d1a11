#include "view_util/PublicRoomPictureWidget.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "view_util/PlaceholderDrawer.h"
#include "view_util/ViewContext.h"

PublicRoomPictureWidget::PublicRoomPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  // The model keeps room names in a cache that follows the same engine events; asking for the
  // name first makes sure the cache exists, and so hears a rename before this widget does.
  m_viewContext->model()->roomDisplayName(m_roomId);
  connect(m_viewContext->model()->engine(), &Engine::engineEvent, this, &PublicRoomPictureWidget::onEngineEvent);
}

void PublicRoomPictureWidget::setPaddingInDip(int paddingInDip) {
  if (m_paddingInDip == paddingInDip)
    return;
  m_paddingInDip = paddingInDip;
  makePicture();
}

const QImage& PublicRoomPictureWidget::picture() const {
  drawPendingPicture();
  return m_picture;
}

void PublicRoomPictureWidget::paintEvent(QPaintEvent*) {
  drawPendingPicture();
  PainterUtil::drawImageInCenter(m_picture, this);
}

void PublicRoomPictureWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  makePicture();
}

void PublicRoomPictureWidget::onEngineEvent(const EngineEvent& engineEvent) {
  if (engineEvent.type() == EngineEventType::RoomUpdated &&
      static_cast<const RoomUpdatedEngineEvent&>(engineEvent).roomId() == m_roomId)
    makePicture();
}

void PublicRoomPictureWidget::makePicture() {
  const double ratio = devicePixelRatioF();
  const DpiInfo dpiInfo(this);
  const int paddingX = dpiInfo.dipToLogicalX(m_paddingInDip);
  const int paddingY = dpiInfo.dipToLogicalY(m_paddingInDip);
  const QSize pixelSize(qRound(width() * ratio - 2 * paddingX * ratio), qRound(height() * ratio - 2 * paddingY * ratio));
  if (pixelSize.width() < 0 || pixelSize.height() < 0) {
    m_picture = QImage();
    m_pendingSource.reset();
    return;
  }
  // The name as it is now, as if the picture were drawn now.
  m_pendingSource = PictureSource{m_viewContext->model()->roomDisplayName(m_roomId), pixelSize, ratio};
  update();
}

void PublicRoomPictureWidget::drawPendingPicture() const {
  if (!m_pendingSource)
    return;
  m_picture = PlaceholderDrawer::draw(m_pendingSource->roomDisplayName, m_pendingSource->pixelSize, QImage());
  m_picture.setDevicePixelRatio(m_pendingSource->ratio);
  m_pendingSource.reset();
}

#include "view_util/moc_PublicRoomPictureWidget.cpp"
