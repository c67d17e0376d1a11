#pragma once
// The user actions of a room's intercom: one shared set of the four switches (listen, talk, watch
// video, stream video) per room and view context, and the record action each tool bar makes. The
// room's IntercomState is the single truth; the actions mirror it and lose their switch when the
// room permission goes.
#include <QObject>

#include "view_util/InteractiveAction.h"

class IntercomState;
class ModelEvent;
class ViewContext;

namespace intercom_view_kit_impl {

class IntercomAction : public InteractiveAction {
 public:
  IntercomAction(qint64 roomId, ViewContext* context, QObject* parent);

  qint64 roomId() const { return m_roomId; }
  // Made on demand; null for a room my user is no member of (then every switch reads off).
  IntercomState* intercomState() const;

  void refresh() override;
  void onTriggered() override = 0;
  void onModelEvent(const ModelEvent& event);

 private:
  qint64 m_roomId;
};

// One switch of the room, gated by its room permission (and, for talk and stream, by the system's
// access to the microphone or camera).
class IntercomSwitchAction : public IntercomAction {
 public:
  enum Kind { Listen, Talk, WatchVideo, StreamVideo };

  IntercomSwitchAction(Kind kind, qint64 roomId, ViewContext* context, QObject* parent);

  Kind kind() const { return m_kind; }
  void refresh() override;
  void onTriggered() override;

 private:
  bool isSwitchOn() const;
  void setSwitch(bool on) const;
  void onTriggeredNeedingAccess();

  Kind m_kind;
};

class ListenInRoomAction : public IntercomSwitchAction {
 public:
  ListenInRoomAction(qint64 roomId, ViewContext* context, QObject* parent)
      : IntercomSwitchAction(Listen, roomId, context, parent) {}
};

class TalkToRoomAction : public IntercomSwitchAction {
 public:
  TalkToRoomAction(qint64 roomId, ViewContext* context, QObject* parent)
      : IntercomSwitchAction(Talk, roomId, context, parent) {}
};

class WatchVideoInRoomAction : public IntercomSwitchAction {
 public:
  WatchVideoInRoomAction(qint64 roomId, ViewContext* context, QObject* parent)
      : IntercomSwitchAction(WatchVideo, roomId, context, parent) {}
};

class StreamVideoToRoomAction : public IntercomSwitchAction {
 public:
  StreamVideoToRoomAction(qint64 roomId, ViewContext* context, QObject* parent)
      : IntercomSwitchAction(StreamVideo, roomId, context, parent) {}
};

// Starts and stops the recording of the room's meeting; follows the view context's recorder.
class RecordMeetingAction : public IntercomAction {
 public:
  RecordMeetingAction(qint64 roomId, ViewContext* context, QObject* parent);

  void refresh() override;
  void onTriggered() override;

  static const SvgIcon& recordIcon();
  static const SvgIcon& stopIcon();

 private:
  bool m_isConstructed = false;
};

class IntercomActions : public QObject {
  Q_OBJECT

 public:
  static IntercomActions* instance(qint64 roomId, ViewContext* context);

  IntercomActions(qint64 roomId, ViewContext* context, QObject* parent);

  ListenInRoomAction* listenAction;
  TalkToRoomAction* talkAction;
  WatchVideoInRoomAction* watchVideoAction;
  StreamVideoToRoomAction* streamVideoAction;
};

}  // namespace intercom_view_kit_impl
