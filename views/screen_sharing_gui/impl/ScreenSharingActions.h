#pragma once
// The six actions that steer the sharing control, shown by its tool bars and its start panel.
// The control owns the checked state of the checkable ones and follows their toggled signals.
#include <QObject>

#include "widgets/maction/MAction.h"

namespace screen_sharing_gui_impl {

class ScreenSharingControlImpl;

class ScreenSharingAction : public MAction {
  Q_OBJECT

 public:
  ScreenSharingAction(const SvgIcon& icon, const QString& text, ScreenSharingControlImpl* control, QObject* parent);
  ScreenSharingAction(ScreenSharingControlImpl* control, QObject* parent);

 protected slots:
  virtual void onTriggered() {}

 protected:
  ScreenSharingControlImpl* m_control;
};

class EnableScreenSharingAction : public ScreenSharingAction {
  Q_OBJECT

 public:
  EnableScreenSharingAction(ScreenSharingControlImpl* control, QObject* parent);

 private:
  void adjust();
};

// Opens the target picker; the frame hides while it is open.
class SelectWindowToShareAction : public ScreenSharingAction {
  Q_OBJECT

 public:
  SelectWindowToShareAction(ScreenSharingControlImpl* control, QObject* parent);

 protected:
  void onTriggered() override;
};

class EnableRemoteControlAction : public ScreenSharingAction {
  Q_OBJECT

 public:
  EnableRemoteControlAction(ScreenSharingControlImpl* control, QObject* parent);

 protected:
  void onTriggered() override;

 private:
  void adjust();
  // Offered only while this desktop posts a viewer's input, which the user switches on in the
  // options; switched off, a viewer who holds control loses it.
  void followRemoteInputSwitch();
};

class PictureQualityAction : public ScreenSharingAction {
  Q_OBJECT

 public:
  PictureQualityAction(ScreenSharingControlImpl* control, QObject* parent);

 protected:
  void onTriggered() override;
};

class MaximizeRestoreAction : public ScreenSharingAction {
  Q_OBJECT

 public:
  MaximizeRestoreAction(ScreenSharingControlImpl* control, QObject* parent);

 private:
  void adjust();
};

class CloseAction : public ScreenSharingAction {
  Q_OBJECT

 public:
  CloseAction(ScreenSharingControlImpl* control, QObject* parent);

 protected:
  void onTriggered() override;
};

class ScreenCaptureFrameActions : public QObject {
  Q_OBJECT

 public:
  explicit ScreenCaptureFrameActions(ScreenSharingControlImpl* control);

  EnableScreenSharingAction* m_enableScreenSharingAction;
  SelectWindowToShareAction* m_selectWindowToShareAction;
  EnableRemoteControlAction* m_enableRemoteControlAction;
  PictureQualityAction* m_pictureQualityAction;
  MaximizeRestoreAction* m_maximizeRestoreAction;
  CloseAction* m_closeAction;
};

}  // namespace screen_sharing_gui_impl
