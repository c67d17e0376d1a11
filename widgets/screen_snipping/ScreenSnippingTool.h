#pragma once
// The running selection over all screens: one full-screen overlay per screen showing the screen as
// it was when the selection began. At most one tool runs; starting again brings it to the front.
// A left-button drag ends with screenRectGrabbed and finished; a click without a drag, Escape or a
// closed overlay end it with finished alone.
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

#include "core/application_permissions/ApplicationPermissionStatus.h"

class QMouseEvent;
class ScreenSnippingWidget;

class ScreenSnippingTool : public QObject {
  Q_OBJECT

 public:
  ~ScreenSnippingTool() override;

  // False where grabbing a screen gives nothing (Wayland keeps other clients' pixels to itself).
  static bool isFeatureAvailable();
  static ApplicationPermissionStatus permissionStatus();
  // Calls back at once when the permission is granted; otherwise asks the system first. Refused
  // with a window active: the user is told what keeps the screen from being captured (the missing
  // permission, X server or screen cast portal), then the callback runs; refused with no window
  // active: nothing is shown and there is no callback.
  static void requestPermission(QObject* context, std::function<void()> callback);
  // Null without the permission (asked anew on every call); the running tool, re-activated, while
  // one runs; else a new tool showing its overlays.
  static ScreenSnippingTool* start();

  // Raises, focuses and shows every overlay full screen again.
  void activate();
  // Ends the selection: overlays closed, tool deleted later, finished() emitted; once only.
  void finalize();

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void screenRectGrabbed(const QImage& screenShot);
  void finished();

 private slots:
  void onApplicationStateChanged(Qt::ApplicationState state);

 private:
  ScreenSnippingTool();

  ScreenSnippingWidget* overlayOf(QObject* object) const;
  void shareMouseEvent(ScreenSnippingWidget* origin, QMouseEvent* event);
  void grabSelection(ScreenSnippingWidget* origin, const QPoint& releaseGlobalPos);
  // The selection in global coordinates, at logical resolution; black where no screen lies.
  QImage imageOf(const QRect& selection) const;

  QList<QPointer<ScreenSnippingWidget>> m_overlays;

  static ScreenSnippingTool* s_currentTool;
};
