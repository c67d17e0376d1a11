#include "views/room_widget/impl/ShareScreenAction.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/application_permissions/ApplicationPermissions.h"
#include "core/internationalization/TrCommon.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/Texts.h"

namespace room_widget_impl {

ShareScreenAction::ShareScreenAction(RoomWidgetImpl* roomWidget, QObject* parent)
    : InteractiveAction(Glyphs::screenShare(), texts::shareScreen(), roomWidget->viewContext(), parent),
      m_roomWidget(roomWidget) {
  setCheckable(true);
  Model* model = roomWidget->viewContext()->model();
  setPermissionWatcher(new ShareScreenPermissionWatcher(roomWidget->roomId(), model->myUserId(), model->engine(), this));
  connect(roomWidget, &RoomWidgetImpl::screenSharingToggled, this, &QAction::setChecked);
}

bool ShareScreenAction::isScreenCaptureAllowed() {
  return ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::ScreenRecording) ==
             ApplicationPermissionStatus::Granted &&
         ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::RemoteControl) ==
             ApplicationPermissionStatus::Granted;
}

void ShareScreenAction::onTriggered() {
  if (!isChecked()) {
    m_roomWidget->toggleScreenSharing();
    return;
  }
  if (isScreenCaptureAllowed()) {
    m_roomWidget->toggleScreenSharing();
    return;
  }
  setChecked(false);
  QMessageBox box(QMessageBox::Warning, texts::screenSharingAccessDenied(),
                  texts::screenSharingAccessDenied() + QLatin1Char('\n') + texts::screenSharingAccessExplanation(),
                  QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(TrCommon::ok());
  box.exec();
}

}  // namespace room_widget_impl
