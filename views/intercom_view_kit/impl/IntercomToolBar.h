#pragma once
// The intercom tool bar of a room and what surrounds it: the floating panel that holds it under
// the intercom button, the listen and talk buttons with their level meters, and the red style of
// the talk, stream and record buttons.
#include <QPointer>
#include <QWidget>

#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

class Network;
class ViewContext;

namespace intercom_view_kit_impl {

class MeetingRecordingInfoWidget;
class MoreOptionsWidget;
class RecordMeetingAction;

// Red while checked, lighter under the mouse, text level 5 while pressed.
class MButtonStyleTalkOrStream : public MButtonStyleRound {
 public:
  static MButtonStyleTalkOrStream* global();

  QColor bgColor(const MButton* button) const override;
};

// A thin level bar under a listen or talk button, repainted at every VoIP statistics report.
class SignalLevelOverlay : public QWidget {
 public:
  enum Source : qint32 { NearEndMicrophone = 0, NearEndSpeaker = 1 };

  SignalLevelOverlay(Source source, Network* network, QWidget* target);

  Source source() const { return m_source; }
  void adjustGeometry();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Source m_source;
  Network* m_network;
  QWidget* m_target;
};

// The listen or talk button, bound to the room's shared action, with its level meter while checked.
class SignalLevelButton : public MButton {
 public:
  SignalLevelOverlay* signalLevelOverlay() const { return m_signalLevelOverlay; }
  void ajustSignalLevelOverlay();

 protected:
  SignalLevelButton(SignalLevelOverlay::Source source, QAction* action, ViewContext* context, QWidget* parent);

 private:
  SignalLevelOverlay::Source m_source;
  ViewContext* m_context;
  QPointer<SignalLevelOverlay> m_signalLevelOverlay;
};

class ListenInRoomButton : public SignalLevelButton {
 public:
  ListenInRoomButton(qint64 roomId, ViewContext* context, QWidget* parent);
};

class TalkToRoomButton : public SignalLevelButton {
 public:
  TalkToRoomButton(qint64 roomId, ViewContext* context, QWidget* parent);
};

class IntercomToolBar : public QWidget {
 public:
  IntercomToolBar(qint64 roomId, ViewContext* context, QWidget* parent);

  ListenInRoomButton* listenButton() const { return m_listenButton; }
  TalkToRoomButton* talkButton() const { return m_talkButton; }
  MButton* watchVideoButton() const { return m_watchVideoButton; }
  MButton* streamVideoButton() const { return m_streamVideoButton; }
  MButton* recordButton() const { return m_recordButton; }
  MButton* moreOptionsButton() const { return m_moreOptionsButton; }
  MeetingRecordingInfoWidget* recordingInfo() const { return m_recordingInfo; }
  // Null while closed.
  MoreOptionsWidget* moreOptionsWidget() const { return m_moreOptionsWidget; }

  void toggleMoreOptionsWidgetWidget();
  void relayout();

 private:
  ViewContext* m_context;
  ListenInRoomButton* m_listenButton;
  TalkToRoomButton* m_talkButton;
  MButton* m_watchVideoButton;
  MButton* m_streamVideoButton;
  MButton* m_recordButton;
  MButton* m_moreOptionsButton;
  MeetingRecordingInfoWidget* m_recordingInfo;
  QPointer<MoreOptionsWidget> m_moreOptionsWidget;
};

class IntercomToolBarOverlay : public QWidget {
 public:
  IntercomToolBarOverlay(qint64 roomId, ViewContext* context, MButton* button, QWidget* host);

  IntercomToolBar* toolBar() const { return m_toolBar; }
  void adjustPosition();
  // The rectangle moved (never resized) so that it lies inside bounds where it fits.
  static QRect boundedTo(const QRect& rect, const QRect& bounds);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  MButton* m_button;
  IntercomToolBar* m_toolBar;
};

}  // namespace intercom_view_kit_impl
