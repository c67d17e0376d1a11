/*
 * Turns clicks and check changes on the sharing commands into calls on the control. The base class
 * routes triggered to the virtual onTriggered, which the commands with work of their own override.
 * The two actions that merely switch a state, sharing and maximising, override nothing: the
 * control listens to their toggled signals, and the actions refresh their own text. Remote control
 * differs, as its check mark reports the control's state and a click does not decide it.
 */
#include "views/screen_sharing_gui/impl/ScreenSharingActions.h"

#include <memory>

#include "config/ApplicationConfig.h"
#include "core/internationalization/TrCommon.h"
#include "look/Glyphs.h"
#include "platform/permissions/PermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "views/screen_capture/ScreenCaptureTargetPickerDialog.h"
#include "views/screen_sharing_gui/ScreenSharingControlNeeds.h"
#include "views/screen_sharing_gui/impl/Msg.h"
#include "views/screen_sharing_gui/impl/PictureQualityContextMenu.h"
#include "views/screen_sharing_gui/impl/RemoteControlContextMenu.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"

namespace screen_sharing_gui_impl {

ScreenSharingAction::ScreenSharingAction(const SvgIcon& icon, const QString& text, ScreenSharingControlImpl* control,
                                         QObject* parent)
    : MAction(icon, text, parent), m_control(control) {
  // onTriggered is virtual and the signal fires after construction, so this one connection reaches
  // the overrides.
  connect(this, &QAction::triggered, this, &ScreenSharingAction::onTriggered);
}

ScreenSharingAction::ScreenSharingAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(SvgIcon(), QString(), control, parent) {}

EnableScreenSharingAction::EnableScreenSharingAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(Glyphs::screenShare(), QString(), control, parent) {
  setCheckable(true);
  connect(this, &QAction::toggled, this, &EnableScreenSharingAction::adjust);
  // toggled fires on a change alone, so the first text must be set by hand.
  adjust();
}

void EnableScreenSharingAction::adjust() {
  setText(isChecked() ? Msg::stop_screen_sharing() : Msg::start_screen_sharing());
}

SelectWindowToShareAction::SelectWindowToShareAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(SvgIcon(), Msg::select_window(), control, parent) {}

// The destroyed connection covers a cancelled picker. A pick cuts it first: capturing a window
// hides the frame again, and the dialog's later destruction would otherwise bring it back. The
// connection handle is shared because the lambda outlives this call.
void SelectWindowToShareAction::onTriggered() {
  ScreenSharingControlImpl* control = m_control;
  ScreenCaptureTargetPickerDialog* dialog = ScreenCaptureTargetPickerDialog::create(control);
  // However the picker ends, the frame comes back; a pick also starts capturing what was picked.
  auto showOnEnd = std::make_shared<QMetaObject::Connection>(connect(dialog, &QObject::destroyed, control, &QWidget::show));
  connect(dialog, &ScreenCaptureTargetPickerDialog::screenCaptureTargetPicked, control,
          [control, showOnEnd](const ScreenCaptureTarget& target) {
            QObject::disconnect(*showOnEnd);
            control->show();
            emit control->captureTargetSelected(target);
          });
  control->hide();
  dialog->popup();
}

EnableRemoteControlAction::EnableRemoteControlAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(Glyphs::remoteAccess(), QString(), control, parent) {
  setCheckable(true);
  connect(this, &QAction::toggled, this, &EnableRemoteControlAction::adjust);
  adjust();
  // The action is still unchecked here, so this sets the visibility alone and does not call into
  // the control, whose m_actions is not assigned until all six actions exist.
  followRemoteInputSwitch();
  // Queued: the options' own listener hands the switch down to the platform first.
  if (ApplicationConfig::hasGlobal()) {
    connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
            &EnableRemoteControlAction::followRemoteInputSwitch, Qt::QueuedConnection);
  }
}

void EnableRemoteControlAction::adjust() {
  setText(isChecked() ? Msg::disable_remote_control() : Msg::give_remote_control());
}

void EnableRemoteControlAction::followRemoteInputSwitch() {
  const bool switchedOn = PlatformPermissions::backend()->isRemoteInputEnabled();
  setVisible(switchedOn);
  if (!switchedOn && isChecked()) {
    m_control->setRemoteControlEnabledForViewer(-1);
  }
}

// With a holder, the click withdraws control; without one, a single viewer gets it at once,
// several open the menu, and none leaves everything as it is. The check mark comes back from
// setRemoteControlEnabledForViewer when the host accepts the grant.
void EnableRemoteControlAction::onTriggered() {
  // A click toggled the action; whether a viewer holds control is the control's to say.
  setChecked(false);
  if (m_control->remoteControlViewerUserId() != -1) {
    m_control->setRemoteControlEnabledForViewer(-1);
    return;
  }
  if (!PlatformPermissions::backend()->isRemoteInputEnabled()) {
    return;  // a hidden action still triggers when asked to
  }
  const QList<ScreenViewerUser> viewers = m_control->needs()->screenViewerUsers();
  if (viewers.size() == 1) {
    m_control->setRemoteControlEnabledForViewer(viewers.first().userId);
  } else if (viewers.size() > 1) {
    (new RemoteControlContextMenu(m_control))->popup();
  }
}

PictureQualityAction::PictureQualityAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(Glyphs::diamond(), Msg::picture_quality(), control, parent) {}

void PictureQualityAction::onTriggered() {
  (new PictureQualityContextMenu(m_control))->popup();
}

MaximizeRestoreAction::MaximizeRestoreAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(control, parent) {
  setCheckable(true);
  connect(this, &QAction::toggled, this, &MaximizeRestoreAction::adjust);
  adjust();
}

// Checked means maximised, so the action then offers the way back.
void MaximizeRestoreAction::adjust() {
  setSvgIcon(isChecked() ? Glyphs::windowRestore() : Glyphs::windowMaximize());
  setText(isChecked() ? Msg::restore() : Msg::maximize());
}

CloseAction::CloseAction(ScreenSharingControlImpl* control, QObject* parent)
    : ScreenSharingAction(Glyphs::windowClose(), TrCommon::close(), control, parent) {}

// With a captured window, switching off also shows the hidden frame again, so close() has to come
// second.
void CloseAction::onTriggered() {
  // The host sees sharing switched off before the window goes.
  m_control->setScreenSharingEnabled(false);
  m_control->close();
}

// The actions are owned by this object and it by the control, so none needs deleting by hand.
ScreenCaptureFrameActions::ScreenCaptureFrameActions(ScreenSharingControlImpl* control) : QObject(control) {
  m_enableScreenSharingAction = new EnableScreenSharingAction(control, this);
  m_selectWindowToShareAction = new SelectWindowToShareAction(control, this);
  m_enableRemoteControlAction = new EnableRemoteControlAction(control, this);
  m_pictureQualityAction = new PictureQualityAction(control, this);
  m_maximizeRestoreAction = new MaximizeRestoreAction(control, this);
  m_closeAction = new CloseAction(control, this);
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_ScreenSharingActions.cpp"
