/*
 * Starts and stops screen sharing from a checkable action. A click reaches onTriggered(), which
 * checks the system's permissions only when starting, and the room widget's screenSharingToggled
 * signal brings the check mark back in line with what really runs.
 */
#include "views/room_widget/impl/ShareScreenAction.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/application_permissions/ApplicationPermissions.h"
#include "core/internationalization/TrCommon.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "platform/permissions/PermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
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
  // Sharing can also change without a click here, and setChecked() does not emit triggered(), so
  // this cannot loop back into onTriggered().
  connect(roomWidget, &RoomWidgetImpl::screenSharingToggled, this, &QAction::setChecked);
}

namespace {

bool isGranted(ApplicationPermissionTarget target) {
  return ApplicationPermissions::permissionStatusOf(target) == ApplicationPermissionStatus::Granted;
}

const QString& screenCaptureDenialExplanation(ScreenCaptureDenial denial) {
  switch (denial) {
    case ScreenCaptureDenial::NoXServer:
      return texts::screenSharingNeedsXServer();
    case ScreenCaptureDenial::NoScreenCastPortal:
      return texts::screenSharingNeedsScreenCastPortal();
    // These have no text of their own and get the general explanation.
    case ScreenCaptureDenial::None:
    case ScreenCaptureDenial::NotPermitted:
      break;
  }
  return texts::screenSharingAccessExplanation();
}

}  // namespace

std::optional<QString> ShareScreenAction::screenSharingRefusal() {
  const bool screenRecording = isGranted(ApplicationPermissionTarget::ScreenRecording);
  const bool remoteControl = isGranted(ApplicationPermissionTarget::RemoteControl);
  // The platform's reason is asked for only when recording is refused; missing remote control
  // alone gets the general text.
  if (!screenRecording) {
    return screenCaptureDenialExplanation(PlatformPermissions::backend()->screenCaptureDenial());
  }
  if (!remoteControl) {
    return texts::screenSharingAccessExplanation();
  }
  return std::nullopt;
}

void ShareScreenAction::onTriggered() {
  // Qt flips a checkable action before it reports the click, so unchecked means stop, which needs
  // no permission.
  if (!isChecked()) {
    m_roomWidget->toggleScreenSharing();
    return;
  }
  const std::optional<QString> refusal = screenSharingRefusal();
  if (!refusal) {
    m_roomWidget->toggleScreenSharing();
    return;
  }
  // Takes back the flip before the box blocks, since nothing is shared.
  setChecked(false);
  QMessageBox box(QMessageBox::Warning, texts::screenSharingAccessDenied(),
                  texts::screenSharingAccessDenied() + QLatin1Char('\n') + *refusal, QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(TrCommon::ok());
  box.exec();
}

}  // namespace room_widget_impl
