#pragma once
// The sharing control's tool bar: a title with the shared size (or what is captured) and five round
// buttons. It sits inside the frame, or, while a screen or a window is shared or the frame covers
// the screen, in a separate small window that the user can drag within its screen.
#include <QPoint>
#include <QWidget>

#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

class MLabel;

namespace screen_sharing_gui_impl {

class ScreenSharingControlImpl;

class ToolBarButton : public MButton {
  Q_OBJECT

 public:
  ToolBarButton(QAction* action, QWidget* parent);

  bool isDisplayActiveAsChecked() const { return m_displayActiveAsChecked; }
  void setDisplayActiveAsChecked(bool displayActiveAsChecked);

 private:
  bool m_displayActiveAsChecked = true;
};

// A checked button is a white disc with an icon in the frame colour, an unchecked one a disc in the
// frame colour with a white icon.
class ToolBarButtonStyle : public MButtonStyleRound {
  Q_OBJECT

 public:
  ToolBarButtonStyle(ScreenSharingControlImpl* control, QObject* parent);

  QColor textColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;

 private:
  ScreenSharingControlImpl* m_control;
};

class ToolBar : public QWidget {
  Q_OBJECT

 public:
  // A detached tool bar is a window of its own and ignores `parent`.
  ToolBar(ScreenSharingControlImpl* control, bool detached, QWidget* parent);

  bool isDetached() const { return m_detached; }
  // Detached, on a screen that shows no translucent windows, it is square and opaque.
  bool roundsCorners() const { return m_roundsCorners; }
  void refreshTitleText();
  void adjustControls();
  void adjustSizeConstraints();
  void layoutControls();
  // The viewer's name, or the id in decimal when the host no longer lists the viewer.
  QString screenViewerUserDisplayName(qint64 viewerId) const;

  MLabel* titleLabel() const { return m_titleLabel; }
  ToolBarButton* screenSharingButton() const { return m_screenSharingButton; }
  ToolBarButton* remoteControlButton() const { return m_remoteControlButton; }
  ToolBarButton* pictureQualityButton() const { return m_pictureQualityButton; }
  ToolBarButton* maximizeRestoreButton() const { return m_maximizeRestoreButton; }
  ToolBarButton* closeButton() const { return m_closeButton; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void onDpiChanged();

  ScreenSharingControlImpl* m_control;
  bool m_detached;
  bool m_roundsCorners = true;
  ToolBarButtonStyle* m_style;
  MLabel* m_titleLabel;
  ToolBarButton* m_screenSharingButton;
  ToolBarButton* m_remoteControlButton;
  ToolBarButton* m_pictureQualityButton;
  ToolBarButton* m_maximizeRestoreButton;
  ToolBarButton* m_closeButton;
  QPoint m_lastGlobalMousePos;
};

}  // namespace screen_sharing_gui_impl
