/*
 * Ties the room's intercom to one checkable button: checked means the floating tool bar is open,
 * unchecked means it is closed and the intercom off. User clicks, model events and lost permission
 * all act by changing the checked state, and refresh() then brings the panel and the IntercomState
 * in line with it. refresh() can be called repeatedly, because it does nothing when the panel
 * already matches the button.
 */
#include "views/intercom_view_kit/ToggleIntercomButton.h"

#include <QTimer>

#include "engine/permission_watchers/CanUseIntercomPermissionWatcher.h"
#include "engine/permission_watchers/Permission.h"
#include "look/Glyphs.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/RoomPool.h"
#include "view_util/ViewContext.h"
#include "views/intercom_view_kit/impl/IntercomMsg.h"
#include "views/intercom_view_kit/impl/IntercomToolBar.h"
#include "views/meeting_recorder/MeetingRecorder.h"
#include "widgets/mbutton/MButtonStyleLight.h"

using intercom_view_kit_impl::IntercomToolBarOverlay;

ToggleIntercomButton::ToggleIntercomButton(qint64 roomId, ViewContext* context, QWidget* overlayHost, QWidget* parent)
    : MButton(parent), m_roomId(roomId), m_context(context), m_overlayHost(overlayHost) {
  Model* model = context->model();
  m_permissionWatcher = new CanUseIntercomPermissionWatcher(roomId, model->myUserId(), model->engine(), this);
  setStyle(MButtonStyleRound::global());
  setIcon(Glyphs::headsetAndCamera());
  setToolTip(intercom_view_kit_impl::Msg::intercom());
  setCheckable(true);
  const IntercomState* state = intercomState();
  // Set before toggled is connected, so this does not run refresh() inside the constructor.
  setChecked((state && state->isAnyEnabled()) || MeetingRecorder::instance(context)->recordingRoomId() == roomId);

  connect(m_permissionWatcher, &PermissionWatcher::changed, this,
          &ToggleIntercomButton::onCanUseIntercomPermissionChanged);
  connect(this, &QAbstractButton::toggled, this, &ToggleIntercomButton::refresh);
  connect(model, &Model::modelEvent, this, &ToggleIntercomButton::onModelEvent);
  // A button that starts checked opens its panel once the event loop runs.
  QTimer::singleShot(0, this, &ToggleIntercomButton::refresh);
}

// The panel holds a plain pointer to this button, so it must not outlive it.
ToggleIntercomButton::~ToggleIntercomButton() {
  delete m_panel.data();
}

IntercomToolBarOverlay* ToggleIntercomButton::panel() const {
  return static_cast<IntercomToolBarOverlay*>(m_panel.data());
}

// The room is created if the pool lacks it; callers still check the returned state for null.
IntercomState* ToggleIntercomButton::intercomState() const {
  return m_context->model()->roomPool()->getOrCreateCRoom(m_roomId)->intercomState();
}

void ToggleIntercomButton::refresh() {
  IntercomState* state = intercomState();
  if (isChecked()) {
    if (m_panel || !m_overlayHost) return;
    m_panel = new IntercomToolBarOverlay(m_roomId, m_context, this, m_overlayHost);
    // Opening the panel with everything off turns on listening and watching, but not talking or
    // streaming. If any direction is already on, the state is left as it is.
    if (state && !state->isAnyEnabled()) {
      state->setListenEnabled(true);
      state->setWatchVideoEnabled(true);
    }
    return;
  }
  if (!m_panel) return;
  // The panel goes first: should switching off lead back here through a model event, the check
  // above ends that call.
  delete m_panel.data();
  if (state && state->isAnyEnabled()) state->setAllEnabled(false);
}

void ToggleIntercomButton::onCanUseIntercomPermissionChanged() {
  const bool isGranted = m_permissionWatcher->permission().isGranted();
  setVisible(isGranted);
  // Unchecking a checked button emits toggled, so refresh() closes the panel and switches the
  // intercom off.
  if (!isGranted) setChecked(false);
  refresh();
}

void ToggleIntercomButton::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::MyUserIntercomSummaryChanged) return;
  const IntercomState* state = intercomState();
  // setChecked() emits toggled only on a real change, so repeated events do no work. A null state
  // counts as off.
  setChecked(state && state->isAnyEnabled());
}
