/*
 * Connects a room's intercom buttons with the model, the room permissions, the system's device
 * access and the meeting recorder. A trigger writes to the room's IntercomState or calls the
 * recorder; refresh() goes the other way and sets the check state from them. It runs on
 * IntercomStateChanged events of the same room and, for the record action, on the recorder's
 * stateChanged too. The switches share one class and differ by a table row chosen by their Kind.
 * The constructors call refresh() again at their end, because a base constructor cannot reach a
 * derived override.
 */
#include "views/intercom_view_kit/impl/IntercomActions.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/application_permissions/ApplicationPermissions.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/StringUtil.h"
#include "engine/permission_watchers/IntercomListenPermissionWatcher.h"
#include "engine/permission_watchers/IntercomStreamVideoPermissionWatcher.h"
#include "engine/permission_watchers/IntercomTalkPermissionWatcher.h"
#include "engine/permission_watchers/IntercomWatchVideoPermissionWatcher.h"
#include "engine/permission_watchers/Permission.h"
#include "engine/permission_watchers/RecordVoiceMeetingsPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "view_util/ViewContext.h"
#include "views/intercom_view_kit/impl/IntercomMsg.h"
#include "views/meeting_recorder/MeetingRecorder.h"

namespace intercom_view_kit_impl {

namespace {

// What tells one switch from another: its texts, icon, room permission and system access.
struct IntercomSwitchTraits {
  // Functions rather than values, so the table holds no text or icon itself; they are fetched when
  // a switch is constructed.
  const QString& (*toolTip)();
  const SvgIcon& (*icon)();
  PermissionWatcher* (*makeWatcher)(qint64 roomId, qint64 userId, Engine* engine, QObject* parent);
  bool needsSystemAccess;
  // Read only on the path that needsSystemAccess opens, so the value in the Listen and WatchVideo
  // rows has no effect.
  ApplicationPermissionTarget::Value accessTarget;
};

// C++ gives no pointer to a constructor, so this wraps the construction in a plain function. Every
// watcher class then fits the one makeWatcher signature of the table.
template <typename Watcher>
PermissionWatcher* makeIntercomWatcher(qint64 roomId, qint64 userId, Engine* engine, QObject* parent) {
  return new Watcher(roomId, userId, engine, parent);
}

// The kind is used directly as the index, so the rows must stand in the order of the enum: Listen
// 0, Talk 1, WatchVideo 2, StreamVideo 3. A new kind needs its row at the same position, or the
// later switches would get a neighbour's permission and icon.
const IntercomSwitchTraits& intercomSwitchTraits(IntercomSwitchAction::Kind kind) {
  static const IntercomSwitchTraits table[] = {
      {&Msg::listen, &Glyphs::headphones, &makeIntercomWatcher<IntercomListenPermissionWatcher>, false,
       ApplicationPermissionTarget::Microphone},
      {&Msg::talk, &Glyphs::microphone, &makeIntercomWatcher<IntercomTalkPermissionWatcher>, true,
       ApplicationPermissionTarget::Microphone},
      {&Msg::watch, &Glyphs::eye, &makeIntercomWatcher<IntercomWatchVideoPermissionWatcher>, false,
       ApplicationPermissionTarget::Camera},
      {&Msg::stream, &Glyphs::video, &makeIntercomWatcher<IntercomStreamVideoPermissionWatcher>, true,
       ApplicationPermissionTarget::Camera},
  };
  return table[kind];
}

// The qualified class name of a function's signature text, without the return type that the
// compiler writes before it.
QString classNameOf(const char* functionSignature) {
  const QString name = StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(functionSignature));
  // Without a space lastIndexOf() gives -1, so mid(0) keeps the whole name. For "static a::B" the
  // space is at 6 and mid(7) leaves "a::B".
  return name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1);
}

// The body must be a well-formed run of SVG elements drawn in the 16 by 16 coordinates of the view
// box.
SvgIcon intercomSvgIcon(const char* body) {
  return SvgIcon::fromData(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                            "viewBox=\"0 0 16 16\">") +
                 body + "</svg>");
}

}  // namespace

// --- IntercomAction ---

IntercomAction::IntercomAction(qint64 roomId, ViewContext* context, QObject* parent)
    : InteractiveAction(context, parent), m_roomId(roomId) {
  connect(context->model(), &Model::modelEvent, this, &IntercomAction::onModelEvent);
  // During this constructor the call ends in IntercomAction::refresh(), even for a derived object.
  refresh();
}

// Looks the room up on each call, so no action keeps a pointer to the state. Callers test the
// result before they use it.
IntercomState* IntercomAction::intercomState() const {
  return viewContext()->model()->roomPool()->getOrCreateCRoom(m_roomId)->intercomState();
}

void IntercomAction::refresh() {
  InteractiveAction::refresh();
}

void IntercomAction::onModelEvent(const ModelEvent& event) {
  // This test must stay ahead of the static_cast, which is valid only for an event of that type.
  if (event.type() != ModelEventType::IntercomStateChanged) return;
  if (static_cast<const IntercomStateChangedModelEvent&>(event).m_roomId == m_roomId) refresh();
}

// --- The four switches ---

IntercomSwitchAction::IntercomSwitchAction(Kind kind, qint64 roomId, ViewContext* context, QObject* parent)
    : IntercomAction(roomId, context, parent), m_kind(kind) {
  const IntercomSwitchTraits& traits = intercomSwitchTraits(kind);
  setToolTip(traits.toolTip());
  setSvgIcon(traits.icon());
  // Must come before refresh(), since Qt shows a check state only on a checkable action.
  setCheckable(true);
  Model* model = context->model();
  setPermissionWatcher(traits.makeWatcher(roomId, model->myUserId(), model->engine(), this));
  // Runs once m_kind and the permission watcher are in place, as the switch's own refresh() needs
  // both.
  refresh();
}

bool IntercomSwitchAction::isSwitchOn() const {
  const IntercomState* state = intercomState();
  if (!state) return false;
  switch (m_kind) {
    case Listen: return state->isListenEnabled();
    case Talk: return state->isTalkEnabled();
    case WatchVideo: return state->isWatchVideoEnabled();
    case StreamVideo: return state->isVideoStreamEnabled();
  }
  // Reached only if m_kind holds a value outside the enum.
  return false;
}

// Writes to the model alone and leaves the check state to refresh(). Without an IntercomState the
// request is dropped.
void IntercomSwitchAction::setSwitch(bool on) const {
  IntercomState* state = intercomState();
  if (!state) return;
  switch (m_kind) {
    case Listen: state->setListenEnabled(on); break;
    case Talk: state->setTalkEnabled(on); break;
    case WatchVideo: state->setWatchVideoEnabled(on); break;
    case StreamVideo: state->setVideoStreamEnabled(on); break;
  }
}

void IntercomSwitchAction::refresh() {
  IntercomAction::refresh();
  if (isPermissionGranted()) {
    setChecked(isSwitchOn());
    return;
  }
  // Without the permission the button shows off and the model's switch is turned off as well. The
  // isSwitchOn() test limits the write to a switch that is still on, so a refresh caused by that
  // write would not write again.
  setChecked(false);
  if (isSwitchOn()) setSwitch(false);
}

void IntercomSwitchAction::onTriggered() {
  if (intercomSwitchTraits(m_kind).needsSystemAccess) {
    onTriggeredNeedingAccess();
    return;
  }
  // The model's value decides, not the check state Qt has just flipped.
  setSwitch(!isSwitchOn());
}

// Here the check state that Qt has just flipped is the user's wish. Turning off needs no system
// access, so it is handled before the access status is asked for.
void IntercomSwitchAction::onTriggeredNeedingAccess() {
  if (!isChecked()) {
    setSwitch(false);
    return;
  }
  const ApplicationPermissionTarget target = intercomSwitchTraits(m_kind).accessTarget;
  const ApplicationPermissionStatus status = ApplicationPermissions::permissionStatusOf(target);
  if (status == ApplicationPermissionStatus::Granted) {
    setSwitch(true);
    return;
  }
  // Qt has already checked the action, but the switch stays off in the model, so the check is
  // taken back before the dialog or the request.
  setChecked(false);
  if (status == ApplicationPermissionStatus::Denied) {
    const bool isMicrophone = target == ApplicationPermissionTarget::Microphone;
    const QString& title = isMicrophone ? Msg::microphoneAccessDenied() : Msg::cameraAccessDenied();
    const QString& hint = isMicrophone ? Msg::microphoneAccessHint() : Msg::cameraAccessHint();
    QMessageBox box(QMessageBox::Warning, title, title + QLatin1Char('\n') + hint, QMessageBox::Ok);
    // Replaces Qt's own button label with the application's translation.
    box.button(QMessageBox::Ok)->setText(TrCommon::ok());
    box.exec();
    return;
  }
  // Once the system has granted access, the user triggers the action again.
  ApplicationPermissions::requestPermissionFor(target, nullptr, [](ApplicationPermissionStatus) {});
}

// --- RecordMeetingAction ---

RecordMeetingAction::RecordMeetingAction(qint64 roomId, ViewContext* context, QObject* parent)
    : IntercomAction(roomId, context, parent) {
  setSvgIcon(recordIcon());
  setCheckable(true);
  // Listens to changes for other rooms too, because a recording elsewhere decides whether this
  // room may start one.
  connect(MeetingRecorder::instance(context), &MeetingRecorder::stateChanged, this, [this] { refresh(); });
  // Set before the watcher is attached, so that a refresh from here on takes the full path and not
  // just the base one.
  m_isConstructed = true;
  Model* model = context->model();
  setPermissionWatcher(new RecordVoiceMeetingsPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
  refresh();
}

const SvgIcon& RecordMeetingAction::recordIcon() {
  static const SvgIcon icon = intercomSvgIcon(
      "<circle cx=\"8\" cy=\"8\" r=\"5\" fill=\"#000\"/>"
      "<circle cx=\"8\" cy=\"8\" r=\"7.5\" fill=\"none\" stroke=\"#000\"/>");
  return icon;
}

const SvgIcon& RecordMeetingAction::stopIcon() {
  static const SvgIcon icon = intercomSvgIcon("<rect x=\"2\" y=\"2\" width=\"12\" height=\"12\" fill=\"#000\"/>");
  return icon;
}

void RecordMeetingAction::refresh() {
  if (!m_isConstructed) {
    IntercomAction::refresh();
    return;
  }
  MeetingRecorder* recorder = MeetingRecorder::instance(viewContext());
  // Only an explicit denial hides the action and asks the recorder to stop this room; an undecided
  // permission goes on to the normal display below.
  if (permissionWatcher() && permissionWatcher()->permission().isDenied()) {
    setVisible(false);
    setEnabled(false);
    setChecked(false);
    recorder->stop(roomId());
    return;
  }
  const bool isThisRoom = recorder->recordingRoomId() == roomId();
  // The recorder serves one room at a time. While it records room 7, the action of room 9 gets
  // false here and stays disabled until the state is NotRecording again; the action of room 7 gets
  // true.
  const bool isStartAllowed = isThisRoom || recorder->state() == MeetingRecorder::NotRecording;
  const bool isListening = intercomState() && intercomState()->isListenEnabled();
  setVisible(true);
  // If the recorder holds this room but is not in the Recording state, the action keeps the record
  // icon and stays unchecked.
  if (isThisRoom && recorder->state() == MeetingRecorder::Recording) {
    setToolTip(Msg::stopRecording());
    setSvgIcon(stopIcon());
    setEnabled(isListening);
    setChecked(isListening);
    return;
  }
  setToolTip(Msg::recordMeeting());
  setSvgIcon(recordIcon());
  setEnabled(isStartAllowed && isListening);
  setChecked(false);
}

void RecordMeetingAction::onTriggered() {
  MeetingRecorder* recorder = MeetingRecorder::instance(viewContext());
  // Qt flips the check before the trigger arrives, so checked means start and unchecked means
  // stop.
  if (isChecked())
    recorder->start(roomId());
  else
    recorder->stop(roomId());
}

// --- IntercomActions ---

IntercomActions* IntercomActions::instance(qint64 roomId, ViewContext* context) {
  static const QString className = classNameOf(Q_FUNC_INFO);
  // The room id at the end of the object name is the lookup key. Renaming a set would make the
  // next call create a second one for the same room.
  const QString name = className + QString::number(roomId);
  for (QObject* child : context->children()) {
    auto* actions = qobject_cast<IntercomActions*>(child);
    if (actions && actions->objectName() == name) return actions;
  }
  // The context becomes the parent, so the set outlives the single tool bars and is destroyed with
  // the context.
  auto* actions = new IntercomActions(roomId, context, context);
  actions->setObjectName(name);
  return actions;
}

// A set made directly has no object name, so instance() would not find it; shared use has to go
// through instance().
IntercomActions::IntercomActions(qint64 roomId, ViewContext* context, QObject* parent)
    : QObject(parent),
      listenAction(new ListenInRoomAction(roomId, context, this)),
      talkAction(new TalkToRoomAction(roomId, context, this)),
      watchVideoAction(new WatchVideoInRoomAction(roomId, context, this)),
      streamVideoAction(new StreamVideoToRoomAction(roomId, context, this)) {}

}  // namespace intercom_view_kit_impl

#include "views/intercom_view_kit/impl/moc_IntercomActions.cpp"
