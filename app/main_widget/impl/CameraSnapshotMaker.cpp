#include "app/main_widget/impl/CameraSnapshotMaker.h"

#include <QDebug>

#include "config/Profile.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ViewContext.h"

namespace main_widget_impl {

CameraSnapshotMaker::CameraSnapshotMaker(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(m_viewContext->profile(), &Profile::profileUpdated, this, &CameraSnapshotMaker::onProfileUpdated);
  renewCameraListener();
}

void CameraSnapshotMaker::renewCameraListener() {
  if (MyPresenceStatusConfig::getFrom(m_viewContext->profile()).isUsePeriodicCameraShotsForMyUserPicture())
    qInfo() << "Periodic camera shots are on, but this client has no camera: no shot is taken";
}

void CameraSnapshotMaker::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const MyPresenceStatusConfig& newConfig = MyPresenceStatusConfig::getFrom(event.newConfigSections());
  if (MyPresenceStatusConfig::getFrom(event.oldConfigSections()) != newConfig) renewCameraListener();
  if (newConfig.isUsePeriodicCameraShotsForMyUserPicture()) return;
  const User myUser = m_viewContext->model()->myUser();
  Network* network = m_viewContext->network();
  if (!myUser.isNull() && network->isLoggedIn())
    network->sendToServer(CameraSnapshotBroadcast(myUser.userId(), QByteArray()));
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_CameraSnapshotMaker.cpp"
