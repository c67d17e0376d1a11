#pragma once
#include <QMargins>
#include <QPointer>
#include <QRegion>

#include "media/screen_remote_control/RemoteInputHandlerNeeds.h"
#include "views/screen_sharing_gui/ScreenSharingControl.h"

class MPalette;
class QAction;
class RemoteInputHandler;

namespace screen_sharing_gui_impl {

class ScreenCaptureFrameActions;
class ScreenSharingControlImpl;
class StartupWidget;
class ToolBar;

class RemoteInputHandlerNeedsImpl : public RemoteInputHandlerNeeds {
  Q_OBJECT

 public:
  explicit RemoteInputHandlerNeedsImpl(ScreenSharingControlImpl* control);
  QRect screenCaptureRect() const override;

 private:
  ScreenSharingControlImpl* m_control;
};

class ScreenSharingControlImpl : public ScreenSharingControl {
  Q_OBJECT

 public:
  // Which resize handle a point is on.
  enum Edge : quint8 { Left = 1, Right = 2, Top = 4, Bottom = 8 };

  ScreenSharingControlImpl(ScreenSharingControlNeeds* needs, QWidget* parent);
  ~ScreenSharingControlImpl() override;

  bool isScreenCaptureFrameMaximized() const override { return m_isScreenCaptureFrameMaximized; }
  ScreenCaptureTarget captureTarget() const override { return m_captureTarget; }
  ScreenSharingPictureQuality screenSharingPictureQuality() const override { return m_screenSharingPictureQuality; }
  void remoteViewerInputEvent(const RemoteViewerInputEvent& event) override;

  bool isScreenSharingEnabled() const { return m_isScreenSharingEnabled; }
  QColor frameColor() const;
  const QString& screenCaptureFrameTitle() const { return m_screenCaptureFrameTitle; }
  QMargins screenCaptureFramePaddings() const;
  bool isInDraggingOrResizingState() const { return m_isDragging || m_isResizing; }
  qint64 remoteControlViewerUserId() const override { return m_remoteControlViewerUserId; }
  void setRemoteControlEnabledForViewer(qint64 viewerUserId) override;
  // The framed rectangle in global logical coordinates.
  QRect frameCaptureRect() const;
  quint8 detectSector(int x, int y) const;

  ScreenSharingControlNeeds* needs() const { return m_needs; }
  ScreenCaptureFrameActions* actions() const { return m_actions; }
  QAction* enableScreenSharingAction() const;
  QAction* enableRemoteControlAction() const;
  QAction* maximizeRestoreAction() const;
  RemoteInputHandler* remoteInputHandler() const { return m_remoteInputHandler; }
  ToolBar* toolBar() const { return m_toolBar; }
  // Null unless a screen or a window is shared or the frame is maximised.
  ToolBar* detachedToolBar() const { return m_detachedToolBar; }
  StartupWidget* startupWidget() const { return m_startupWidget; }

 public slots:
  void setScreenSharingEnabled(bool isEnabled) override;
  void setScreenCaptureFrameTitle(const QString& title) override;
  void setScreenSharingPictureQuality(const ScreenSharingPictureQuality& quality) override;
  void startCapturingTarget(const ScreenCaptureTarget& target) override;
  void onParentDestroyed();
  void onScreenSharingActivatedChanged(bool isActivated);
  void setScreenCaptureFrameMaximized(bool isMaximized);
  void maximizeScreenCaptureFrame();
  void restoreScreenCaptureFrame();

 signals:
  void screenCaptureFrameMaximizedChanged(bool isScreenCaptureFrameMaximized);
  void screenCaptureFrameTitleChanged(const QString& screenCaptureFrameTitle);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateCaptureRectFromFrameGeometry();
  void updateMask();
  QRegion paintedRegion(const QRegion& within);
  void updateHoverCursor(const QPoint& localPos);
  void onResize(const QPoint& globalPos);
  QRect boundedByScreen(const QRect& rect) const;
  QSize minimumSizeInLogical() const;
  void paintResizeSquares(QPainter& painter);
  void emitDraggingOrResizingState();
  void onDpiChanged();
  void refreshToolBarTitles();
  ToolBar* createDetachedToolBar();
  void deleteDetachedToolBar();
  void clearWindowAtOnce();

  QPointer<QWidget> m_parentWidget;
  ScreenSharingControlNeeds* m_needs;
  MPalette* m_palette;
  ScreenCaptureFrameActions* m_actions;
  ToolBar* m_toolBar;
  ToolBar* m_detachedToolBar = nullptr;
  StartupWidget* m_startupWidget;
  RemoteInputHandler* m_remoteInputHandler;
  qint64 m_remoteControlViewerUserId = -1;
  ScreenCaptureTarget m_captureTarget{QRect(0, 0, 0, 0)};
  QString m_screenCaptureFrameTitle;
  QRect m_restoreCaptureRect;
  ScreenSharingPictureQuality m_screenSharingPictureQuality;
  bool m_isScreenSharingEnabled = false;
  bool m_isScreenCaptureFrameMaximized = false;
  quint8 m_sector = 0;
  QPoint m_lastGlobalMousePos;
  bool m_isDragging = false;
  bool m_isResizing = false;
  // Set while a refused switch-on is taken back, so that the action's own signal is not followed.
  bool m_isRevertingSharingAction = false;
  // On a screen that shows no translucent windows (X11 without a compositing manager) the window
  // is opaque and its shape is what it paints: its border and its controls, the rest see-through.
  bool m_isShapedByMask = false;
  // Set while the window renders itself for its shape, which may place its children.
  bool m_isUpdatingMask = false;
};

}  // namespace screen_sharing_gui_impl
