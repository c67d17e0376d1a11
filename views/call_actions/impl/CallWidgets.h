#pragma once
// The parts of the call windows: their icons and sounds, the button style, the big picture of a
// user, the running duration and the mute button.
#include <QString>
#include <QWidget>

#include "look/SvgIcon.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

class MLabel;
class ModelEvent;
class ViewContext;

namespace call_actions_impl {

class Resources {
 public:
  static const Resources& global();

  SvgIcon endCallButton;
  SvgIcon micOnButton;
  SvgIcon micOffButton;
  SvgIcon acceptCallButton;
  QString beep500msSound;
  QString ringtoneSound;

 private:
  Resources();
};

class CallButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  using MButtonStyleLight::MButtonStyleLight;

  static CallButtonStyle* global();

  bool isTextUnderIcon() const override { return true; }
  QSize iconSizeInDip() const override { return QSize(40, 40); }
};

// The user's picture with the display name, 160 dip square, in no room.
class CallUserPictureWidget : public UserPictureWidget {
  Q_OBJECT

 public:
  CallUserPictureWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);
};

// The time since the active call's window opened, in the parent's top right corner.
class CallDurationOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit CallDurationOverlay(QWidget* parent);

  MLabel* label() const { return m_label; }
  // On the monotonic clock.
  qint64 startMillis() const { return m_startMillis; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One tick of the repeating second timer.
  void onTimer();

  MLabel* m_label;
  qint64 m_startMillis;
};

// Switches talking in the room's intercom; listening stays as it is.
class MuteButton : public MButton {
  Q_OBJECT

 public:
  MuteButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  bool isShowingMicOn() const { return m_isShowingMicOn; }

 private:
  void onClicked();
  void onModelEvent(const ModelEvent& event);
  void refresh();
  bool isTalkEnabled() const;

  qint64 m_roomId;
  ViewContext* m_viewContext;
  bool m_isShowingMicOn = true;
};

}  // namespace call_actions_impl
