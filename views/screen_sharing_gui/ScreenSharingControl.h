#pragma once
// The sharer's frame around what is shared: it keeps the capture target and the picture quality,
// decides which single viewer holds remote control, and injects only that viewer's input.
#include <QWidget>

#include "views/screen_capture/ScreenCaptureTarget.h"
#include "views/screen_sharing_gui/ScreenSharingPictureQuality.h"

class OptionsPage;
class OptionsWidget;
class RemoteViewerInputEvent;
class ScreenSharingControlNeeds;

class ScreenSharingControl : public QWidget {
  Q_OBJECT

 public:
  static ScreenSharingControl* createImpl(ScreenSharingControlNeeds* needs, QWidget* parent);
  static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

  virtual bool isScreenCaptureFrameMaximized() const = 0;
  virtual ScreenCaptureTarget captureTarget() const = 0;
  virtual ScreenSharingPictureQuality screenSharingPictureQuality() const = 0;
  virtual void remoteViewerInputEvent(const RemoteViewerInputEvent& event) = 0;
  // The viewer holding remote control, or -1.
  virtual qint64 remoteControlViewerUserId() const = 0;
  // -1 withdraws remote control; the holder's keys and buttons go up either way.
  virtual void setRemoteControlEnabledForViewer(qint64 viewerUserId) = 0;

 public slots:
  virtual void setScreenSharingEnabled(bool isEnabled) = 0;
  virtual void setScreenCaptureFrameTitle(const QString& title) = 0;
  virtual void setScreenSharingPictureQuality(const ScreenSharingPictureQuality& quality) = 0;
  virtual void startCapturingTarget(const ScreenCaptureTarget& target) = 0;

 signals:
  void captureTargetSelected(const ScreenCaptureTarget& captureTarget);
  void controlCaptureRectChanged(const QRect& controlCaptureRect);
  void screenSharingEnabledChanged(bool isScreenSharingEnabled);
  void screenSharingPictureQualityChanged(const ScreenSharingPictureQuality& screenSharingPictureQuality);
  void draggingOrResizingStateChanged(bool isInDraggingOrResizingState);

 protected:
  using QWidget::QWidget;
};
