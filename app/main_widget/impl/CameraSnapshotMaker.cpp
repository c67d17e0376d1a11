/*
 * Carries the profile's settings through to the server: renewCameraListener() turns them into a
 * listener for the CameraPool, onVideoFrameReady() crops, scales and encodes each frame it
 * reports, and the result goes out as a CameraSnapshotBroadcast. onProfileUpdated() rebuilds the
 * listener when the presence settings differ. The listener is the only thing that changes between
 * calls, and it is null while the shots are off.
 */
#include "app/main_widget/impl/CameraSnapshotMaker.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>

#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "look/ImageUtil.h"
#include "media/video/AvVideoFrame.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraPool.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "view_util/CameraConfig.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ViewContext.h"

namespace main_widget_impl {

namespace {
// The camera is asked for more than the shot needs, so that the centre crop and the smooth scaling
// have enough detail at any resolution the settings allow.
const QSize kCameraFrameSize(400, 400);

// Gives an empty array for a null image and for a failed save alike: a save may have written some
// bytes before it failed, and the caller tests only for emptiness.
QByteArray toJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "JPEG")) return QByteArray();
  return bytes;
}
}  // namespace

CameraSnapshotMaker::CameraSnapshotMaker(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(m_viewContext->profile(), &Profile::profileUpdated, this, &CameraSnapshotMaker::onProfileUpdated);
  renewCameraListener();
}

void CameraSnapshotMaker::renewCameraListener() {
  // The old listener goes first and the pointer is cleared before the early return, so
  // cameraListener() does not hand out a deleted object once the shots are off.
  delete m_cameraListener;
  m_cameraListener = nullptr;
  const MyPresenceStatusConfig& presence = MyPresenceStatusConfig::getFrom(m_viewContext->profile());
  if (!presence.isUsePeriodicCameraShotsForMyUserPicture()) return;
  const CameraConfig& camera = CameraConfig::getFrom(m_viewContext->profile());
  const CameraInfo cameraInfo(camera.cameraDeviceId(), camera.cameraDeviceName());
  // The setting is the time between two shots, while the listener takes a rate: an interval of 20
  // becomes 0.05.
  const auto frameRate = av_media_kit::FrameRate::createFrom(1.0 / presence.takeNewCameraShotInterval());
  m_cameraListener = CameraListener::createFrom(CameraListenerConfig(cameraInfo, kCameraFrameSize, frameRate, true), this);
  connect(m_cameraListener, &CameraListener::videoFrameReady, this, &CameraSnapshotMaker::onVideoFrameReady);
  CameraPool::addCameraListener(m_cameraListener);
}

void CameraSnapshotMaker::onVideoFrameReady(const av_media_kit::VideoFrame& frame) {
  const User myUser = m_viewContext->model()->myUser();
  if (myUser.isNull()) return;
  const int resolution = MyPresenceStatusConfig::getFrom(m_viewContext->profile()).cameraShotResolution();
  // Cropping to the ratio 1.0 first makes the picture square, so ignoring the aspect ratio in the
  // scaling does not distort it.
  const QImage shot = ImageUtil::centerCrop(frame.toImage(), 1.0)
                          .scaled(resolution, resolution, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QByteArray jpeg = toJpeg(shot);
  if (jpeg.isEmpty()) {
    qCritical() << "Cannot convert image to JPEG format";
    return;
  }
  m_viewContext->network()->sendToServer(CameraSnapshotBroadcast(myUser.userId(), jpeg));
}

void CameraSnapshotMaker::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const MyPresenceStatusConfig& newConfig = MyPresenceStatusConfig::getFrom(event.newConfigSections());
  // Other changes of the profile leave the running listener, and with it the camera, alone.
  if (MyPresenceStatusConfig::getFrom(event.oldConfigSections()) != newConfig) renewCameraListener();
  if (newConfig.isUsePeriodicCameraShotsForMyUserPicture()) return;
  const User myUser = m_viewContext->model()->myUser();
  Network* network = m_viewContext->network();
  if (!myUser.isNull() && network->isLoggedIn())
    network->sendToServer(CameraSnapshotBroadcast(myUser.userId(), QByteArray()));
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_CameraSnapshotMaker.cpp"
