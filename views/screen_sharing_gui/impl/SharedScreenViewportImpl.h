#pragma once
#include <QPoint>
#include <QRect>

#include <limits>

#include "look/DpiInfo.h"
#include "views/screen_sharing_gui/SharedScreenViewport.h"

class ConfigUpdatedEvent;

namespace screen_sharing_gui_impl {

class SharedScreenViewportImpl : public SharedScreenViewport {
  Q_OBJECT

 public:
  // No cursor in the frame.
  static constexpr int NoCursorCoordinate = std::numeric_limits<int>::min();
  // The remote pointer comes back this long after the viewer's own mouse stopped.
  static constexpr qint64 LocalInputQuietMs = 1000;

  SharedScreenViewportImpl(qint64 viewerUserId, QWidget* parent);

  const QImage& viewPortImage() const override { return m_viewPortImage; }
  bool isRemoteControlEnabled() const override { return m_isRemoteControlEnabled; }
  QSize sizeHint() const override;
  bool isRemoteMouseVisible() const { return m_isRemoteMouseVisible; }
  const QImage& remoteCursorImage() const { return m_remoteCursorImage; }

  QPoint mapFromRemote(const QPoint& point) const;
  QPoint mapToRemote(const QPointF& point) const;

 public slots:
  void onScreenCaptureFrameReady(const ScreenCaptureFrame& frame) override;
  void setRemoteControlEnabled(bool isEnabled) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void onMouseEvent(QMouseEvent* event);
  void onKeyEvent(QKeyEvent* event, bool isPressed);
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  // Factors from the sharer's logical pixels to this widget's; empty when there is nothing to map.
  bool scaleFactors(double* x, double* y) const;

  qint64 m_viewerUserId;
  DpiInfo m_remoteDpiInfo{96, 96, 1.0};
  QRect m_remoteRect;
  QPoint m_remoteCursorPos{NoCursorCoordinate, NoCursorCoordinate};
  // Monotonic milliseconds of the last local mouse input under remote control.
  qint64 m_lastLocalInputMs;
  QImage m_viewPortImage;
  QImage m_scaledImage;
  QImage m_remoteCursorImage;
  bool m_isRemoteControlEnabled = false;
  bool m_isRemoteMouseVisible = false;
};

}  // namespace screen_sharing_gui_impl
