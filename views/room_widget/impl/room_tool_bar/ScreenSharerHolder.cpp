/*
 * Keeps at most one sharer object, made by a factory in RoomWidgetSlots, and takes its destruction
 * as the end of the sharing. Whether toggling deletes the sharer or it goes by itself, its
 * destroyed signal leads to onScreenSharerDestroyed, which announces the end.
 */
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"

#include "views/room_widget/RoomWidgetSlots.h"

namespace room_widget_impl {

ScreenSharerHolder::ScreenSharerHolder(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_roomId(roomId), m_viewContext(viewContext) {}

ScreenSharerHolder::~ScreenSharerHolder() {
  // The sharer is a child and goes with the holder; nobody is left to hear that it stopped.
  if (m_screenSharer) disconnect(m_screenSharer, nullptr, this, nullptr);
}

void ScreenSharerHolder::toggleScreenSharing() {
  if (m_screenSharer) {
    // The announcement of the end is emitted during this delete, so its receivers run before
    // toggleScreenSharing returns.
    delete m_screenSharer.data();
    return;
  }
  const auto& createScreenSharer = RoomWidgetSlots::instance().screenSharer;
  if (!createScreenSharer) return;
  QObject* sharer = createScreenSharer(m_roomId, m_viewContext, this);
  if (!sharer) return;
  m_screenSharer = sharer;
  connect(sharer, &QObject::destroyed, this, &ScreenSharerHolder::onScreenSharerDestroyed);
  emit screenSharingToggled(true);
}

void ScreenSharerHolder::onScreenSharerDestroyed() {
  m_screenSharer = nullptr;
  emit screenSharingToggled(false);
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/room_tool_bar/moc_ScreenSharerHolder.cpp"
