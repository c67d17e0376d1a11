/*
 * Implements the frameless top-level window round the shared screen area, with its tool bar, start
 * panel, resize handles and grant of remote control. Sharing is driven by the check state of one
 * action: setters and buttons toggle it, and onScreenSharingActivatedChanged does the work. For a
 * sub-rectangle target, the frame's geometry and m_captureTarget describe the same area, tied by
 * screenCaptureFramePaddings; updates wait while a drag, resize or maximise runs. For a captured
 * window the frame hides and a detached tool bar stands in. The mask, rebuilt when size or state
 * changes, decides where the window takes the mouse.
 */
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"

#include <QAction>
#include <QBackingStore>
#include <QBitmap>
#include <QBoxLayout>
#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScreen>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "media/screen_remote_control/RemoteInputHandler.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "views/screen_sharing_gui/ScreenSharingControlNeeds.h"
#include "views/screen_sharing_gui/impl/DpiChangeNotifier.h"
#include "views/screen_sharing_gui/impl/ScreenSharingActions.h"
#include "views/screen_sharing_gui/impl/ScreenSharingOptionsPage.h"
#include "views/screen_sharing_gui/impl/StartupWidget.h"
#include "views/screen_sharing_gui/impl/ToolBar.h"
#include "views/screen_sharing_gui/impl/Translucency.h"
#include "widgets/widget_util/WidgetUtil.h"

ScreenSharingControl* ScreenSharingControl::createImpl(ScreenSharingControlNeeds* needs, QWidget* parent) {
  return new screen_sharing_gui_impl::ScreenSharingControlImpl(needs, parent);
}

OptionsPage* ScreenSharingControl::createOptionsPage(OptionsWidget* optionsWidget) {
  return new screen_sharing_gui_impl::ScreenSharingOptionsPage(optionsWidget);
}

namespace screen_sharing_gui_impl {

namespace {

constexpr int kMinimumWidthInDip = 360;
constexpr int kMinimumHeightInDip = 240;
constexpr int kHandleBandInDip = 7;
constexpr int kHandleLengthInDip = 20;
constexpr int kMoveBandInDip = 8;
// Centre of the dashed line: at 100 % scale a pen 1 wide covers 7 to 8, so the line stays outside
// the captured area, whose side padding is 8.
constexpr double kBorderBandInDip = 7.5;
constexpr int kMarkerArmInDip = 16;
constexpr int kMarkerThicknessInDip = 4;
constexpr int kMarkerInsetInDip = 2;
constexpr int kLayoutMarginInDip = 7;
// Between the maximised frame's detached tool bar and the screen's top right corner.
constexpr int kDetachedToolBarInset = 10;

}  // namespace

RemoteInputHandlerNeedsImpl::RemoteInputHandlerNeedsImpl(ScreenSharingControlImpl* control)
    : RemoteInputHandlerNeeds(control), m_control(control) {
  connect(control, &ScreenSharingControl::screenSharingEnabledChanged, this, &RemoteInputHandlerNeeds::screenSharingEnabledChanged);
  connect(control, &ScreenSharingControl::draggingOrResizingStateChanged, this,
          &RemoteInputHandlerNeeds::draggingOrResizingStateChanged);
}

QRect RemoteInputHandlerNeedsImpl::screenCaptureRect() const {
  return m_control->captureTarget().currentScreenGeometry();
}

// The base gets no parent, so the frame is a window of its own and does not follow the parent's
// visibility; the destroyed connection replaces the ownership a parent would have given.
ScreenSharingControlImpl::ScreenSharingControlImpl(ScreenSharingControlNeeds* needs, QWidget* parent)
    : ScreenSharingControl(nullptr), m_parentWidget(parent), m_needs(needs) {
  if (parent) {
    connect(parent, &QObject::destroyed, this, &ScreenSharingControlImpl::onParentDestroyed);
  }
  setWindowFlags(Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::CustomizeWindowHint | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_MacAlwaysShowToolWindow);
  setAttribute(Qt::WA_NoSystemBackground);
  // Where the screen shows no translucent windows, what the frame leaves transparent (its inside,
  // the band round its border) would cover the area it frames in black: there the window is
  // opaque and shaped by its mask to what it paints.
  m_isShapedByMask = !showsTranslucentWindows(this);
  if (!m_isShapedByMask) setAttribute(Qt::WA_TranslucentBackground);
  // Creates the native window now. The translucency attribute has to be set before this, since it
  // takes effect when the window is created.
  winId();
  setAttribute(Qt::WA_MouseTracking);
  setAutoFillBackground(false);

  m_palette = new MPalette(this);
  m_palette->setDarkColors(QColor(128, 128, 128));
  m_palette->setInstanceOn(this);
  // The target picker never offers this window for sharing.
  setProperty("excludedFromCapturableWindowsList", true);

  m_actions = new ScreenCaptureFrameActions(this);
  m_toolBar = new ToolBar(this, false, this);
  m_startupWidget = new StartupWidget(this);
  auto* inputNeeds = new RemoteInputHandlerNeedsImpl(this);
  m_remoteInputHandler = RemoteInputHandler::createImpl(inputNeeds, this);

  connect(m_actions->m_enableScreenSharingAction, &QAction::toggled, this,
          &ScreenSharingControlImpl::onScreenSharingActivatedChanged);
  connect(m_actions->m_maximizeRestoreAction, &QAction::toggled, this, &ScreenSharingControlImpl::setScreenCaptureFrameMaximized);

  auto* box = new QVBoxLayout(this);
  box->setSizeConstraint(QLayout::SetNoConstraint);
  box->setContentsMargins(DpiInfo(this).dipToLogicalMargins(kLayoutMarginInDip));
  box->setSpacing(0);
  box->addWidget(m_toolBar, 0, Qt::AlignTop);
  box->addWidget(m_startupWidget, 1, Qt::AlignCenter);
  if (m_isShapedByMask) {
    // The shape follows the tool bar and the start buttons wherever the layout puts them.
    m_toolBar->installEventFilter(this);
    m_startupWidget->installEventFilter(this);
  }

  const QSize minimum = minimumSizeInLogical();
  setMinimumSize(minimum);
  resize(sizeHint());
  resize(size().expandedTo(minimum));
  WidgetUtil::alignToCenter(this);

  connect(DpiChangeNotifier::instance(this), &DpiChangeNotifier::changed, this, &ScreenSharingControlImpl::onDpiChanged,
          Qt::QueuedConnection);
  show();
  m_toolBar->refreshTitleText();
}

// Order matters: control is withdrawn while the input handler still exists, so that it can reset
// keys and buttons and the host is told; m_needs must therefore still be alive if a viewer holds
// control. The tool bars go before the rest of the control, and their pointers are cleared because
// the paddings, the titles and resizeEvent test them.
ScreenSharingControlImpl::~ScreenSharingControlImpl() {
  // No shape is taken from children on their way out.
  m_isShapedByMask = false;
  setRemoteControlEnabledForViewer(-1);
  delete m_remoteInputHandler;
  m_remoteInputHandler = nullptr;
  delete m_toolBar;
  m_toolBar = nullptr;
  delete m_detachedToolBar;
  m_detachedToolBar = nullptr;
}

QAction* ScreenSharingControlImpl::enableScreenSharingAction() const {
  return m_actions->m_enableScreenSharingAction;
}

QAction* ScreenSharingControlImpl::enableRemoteControlAction() const {
  return m_actions->m_enableRemoteControlAction;
}

QAction* ScreenSharingControlImpl::maximizeRestoreAction() const {
  return m_actions->m_maximizeRestoreAction;
}

// Minimum size, margins and mask are stored in logical pixels, so they go stale with a new scale;
// painting converts on its own each time.
void ScreenSharingControlImpl::onDpiChanged() {
  setMinimumSize(minimumSizeInLogical());
  layout()->setContentsMargins(DpiInfo(this).dipToLogicalMargins(kLayoutMarginInDip));
  updateMask();
  update();
}

void ScreenSharingControlImpl::refreshToolBarTitles() {
  if (m_toolBar) {
    m_toolBar->refreshTitleText();
    m_toolBar->update();
  }
  if (m_detachedToolBar) {
    m_detachedToolBar->refreshTitleText();
    m_detachedToolBar->update();
  }
}

ToolBar* ScreenSharingControlImpl::createDetachedToolBar() {
  deleteDetachedToolBar();
  m_detachedToolBar = new ToolBar(this, true, nullptr);
  m_detachedToolBar->refreshTitleText();
  return m_detachedToolBar;
}

// deleteLater, because the click that leads here can come from a button on this very bar. The
// pointer is cleared at once so that no title refresh reaches the dying bar.
void ScreenSharingControlImpl::deleteDetachedToolBar() {
  if (m_detachedToolBar) {
    m_detachedToolBar->hide();
    m_detachedToolBar->deleteLater();
    m_detachedToolBar = nullptr;
  }
}

QSize ScreenSharingControlImpl::minimumSizeInLogical() const {
  return DpiInfo(this).dipToLogicalSize(kMinimumWidthInDip, kMinimumHeightInDip);
}

QColor ScreenSharingControlImpl::frameColor() const {
  if (m_remoteControlViewerUserId != -1) {
    return QColor(240, 0, 240);
  }
  if (m_isScreenSharingEnabled) {
    return QColor(240, 0, 0);
  }
  return QColor(32, 144, 192);
}

// The distance from the window's edge to the captured area. The tool bar lies above that area, so
// its height adds to the top.
QMargins ScreenSharingControlImpl::screenCaptureFramePaddings() const {
  QMargins paddings = DpiInfo(this).dipToLogicalMargins(8, 7, 8, 8);
  if (m_toolBar) {
    paddings.setTop(paddings.top() + m_toolBar->height());
  }
  return paddings;
}

// A frame of 400 x 300 at (100, 100) with paddings of 8, 37, 8 and 8 (left, top, right, bottom)
// captures 384 x 255 at (108, 137). Maximised, the frame lies on the whole screen and nothing is
// taken off. The result depends on the maximised flag, so callers must mind when they flip it.
QRect ScreenSharingControlImpl::frameCaptureRect() const {
  return m_isScreenCaptureFrameMaximized ? geometry() : geometry().marginsRemoved(screenCaptureFramePaddings());
}

// Shrinks the rectangle to the screen's size if needed, then shifts it inside. The + 1 makes up
// for QRect::right() being the last pixel: on a screen 1920 wide starting at 0, a rectangle 400
// wide at x 1700 moves to 1520.
QRect ScreenSharingControlImpl::boundedByScreen(const QRect& rect) const {
  QScreen* screen = this->screen();
  if (!screen) {
    return rect;
  }
  const QRect area = screen->geometry();
  QRect bounded(rect.topLeft(), rect.size().boundedTo(area.size()));
  bounded.moveLeft(qMax(area.left(), qMin(area.right() + 1 - bounded.width(), bounded.x())));
  bounded.moveTop(qMax(area.top(), qMin(area.bottom() + 1 - bounded.height(), bounded.y())));
  return bounded;
}

void ScreenSharingControlImpl::updateCaptureRectFromFrameGeometry() {
  if (m_captureTarget.type() != ScreenCaptureTarget::ScreenSubRect) {
    return;
  }
  const QRect rect = frameCaptureRect();
  m_captureTarget = ScreenCaptureTarget(rect);
  emit controlCaptureRectChanged(rect);
  if (m_toolBar) {
    m_toolBar->refreshTitleText();
  }
}

void ScreenSharingControlImpl::remoteViewerInputEvent(const RemoteViewerInputEvent& event) {
  // Input only from the one viewer who holds control, and only while sharing.
  if (m_isScreenSharingEnabled && m_remoteControlViewerUserId != -1 && event.viewerId() == m_remoteControlViewerUserId) {
    m_remoteInputHandler->remoteViewerInputEvent(event);
  }
}

// Only toggles the action; onScreenSharingActivatedChanged runs from toggled before this returns
// and may refuse. Asking for the current state does nothing.
void ScreenSharingControlImpl::setScreenSharingEnabled(bool isEnabled) {
  m_actions->m_enableScreenSharingAction->setChecked(isEnabled);
}

void ScreenSharingControlImpl::setScreenCaptureFrameTitle(const QString& title) {
  m_screenCaptureFrameTitle = title.trimmed();
  refreshToolBarTitles();
  emit screenCaptureFrameTitleChanged(m_screenCaptureFrameTitle);
}

void ScreenSharingControlImpl::setScreenSharingPictureQuality(const ScreenSharingPictureQuality& quality) {
  if (quality == m_screenSharingPictureQuality) {
    return;
  }
  m_screenSharingPictureQuality = quality;
  emit screenSharingPictureQualityChanged(quality);
}

void ScreenSharingControlImpl::startCapturingTarget(const ScreenCaptureTarget& target) {
  if (m_isScreenSharingEnabled) {
    qCritical() << "Cant start window capture - screen sharing is active";
    return;
  }
  // The old target is forgotten first, so that an invalid new one leaves none and sharing cannot
  // be switched on with stale data.
  m_captureTarget = ScreenCaptureTarget();
  if (!target.isValid()) {
    qCritical() << "Cant start capture - capture target is invalid:" << target;
    return;
  }
  m_captureTarget = target;
  if (target.type() == ScreenCaptureTarget::ScreenSubRect && frameCaptureRect() != target.screenSubRect()) {
    setGeometry(target.screenSubRect().marginsAdded(screenCaptureFramePaddings()));
    emit controlCaptureRectChanged(target.screenSubRect());
  }
  m_toolBar->refreshTitleText();
  // Last, because the toggled slot checks m_captureTarget and picks the frame or the detached bar
  // by its type.
  setScreenSharingEnabled(true);
}

// Deferred deletion: the parent is in the middle of its own destructor here.
void ScreenSharingControlImpl::onParentDestroyed() {
  deleteLater();
}

void ScreenSharingControlImpl::onScreenSharingActivatedChanged(bool isActivated) {
  // The setChecked(false) below re-enters this slot. Without the flag it would run the whole
  // switching-off path and report a change that never took place.
  if (m_isRevertingSharingAction) {
    return;
  }
  // Switching off always proceeds (keys and buttons must be released even when the screen has
  // gone); only switching on needs a target that can be captured.
  if (isActivated && !m_captureTarget.isValid()) {
    qDebug() << "Capture target is invalid:" << m_captureTarget;
    // Unchecked with signals, so that the buttons showing the action follow.
    const QScopedValueRollback<bool> reverting(m_isRevertingSharingAction, true);
    m_actions->m_enableScreenSharingAction->setChecked(false);
    return;
  }
  // Withdrawn before the flag falls, so the host hears of the lost control before it hears that
  // sharing ended.
  if (!isActivated) {
    setRemoteControlEnabledForViewer(-1);
  }
  m_isScreenSharingEnabled = isActivated;
  if (m_captureTarget.type() == ScreenCaptureTarget::ScreenSubRect || m_captureTarget.type() == ScreenCaptureTarget::Null) {
    m_startupWidget->setVisible(!m_isScreenCaptureFrameMaximized && !m_isScreenSharingEnabled);
    updateMask();
    update();
  } else if (isActivated) {
    // Read before hiding, in screen coordinates: the detached bar is a window of its own and
    // appears where the attached one was, shifted only if it would leave the screen.
    const QPoint toolBarPos = pos() + m_toolBar->pos();
    hide();
    ToolBar* toolBar = createDetachedToolBar();
    toolBar->move(toolBarPos);
    toolBar->resize(toolBar->sizeHint());
    toolBar->setGeometry(boundedByScreen(toolBar->geometry()));
    toolBar->show();
  } else {
    deleteDetachedToolBar();
    // The empty sub-rectangle serves to change the target's type; with a window target still set,
    // updateCaptureRectFromFrameGeometry would return at once instead of filling in the frame's
    // area.
    m_captureTarget = ScreenCaptureTarget(QRect(0, 0, 0, 0));
    show();
    updateCaptureRectFromFrameGeometry();
  }
  // Emitted last, so listeners find frame, bar and target already in their new state.
  emit screenSharingEnabledChanged(m_isScreenSharingEnabled);
}

// Hands control to a viewer, or withdraws it with -1. From viewer 7 to viewer 9: input is reset, 7
// is cleared and reported to the host, sharing is switched on if needed, then the host is asked
// for 9. If it refuses, nobody holds control and the action ends up unchecked.
void ScreenSharingControlImpl::setRemoteControlEnabledForViewer(qint64 viewerUserId) {
  // Withdrawing always proceeds, whatever became of the target; only a grant needs a target whose
  // area is known.
  if (viewerUserId != -1 && (!m_captureTarget.isValid() || m_captureTarget.type() == ScreenCaptureTarget::WindowId)) {
    qCritical() << "Capture target is invalid for remote control:" << m_captureTarget;
    return;
  }
  if (viewerUserId == m_remoteControlViewerUserId) {
    return;
  }
  if (m_remoteInputHandler) {
    m_remoteInputHandler->resetMouseState();
    m_remoteInputHandler->resetKeysState();
  }
  // The member is cleared before the host is called, so a host that asks during the call already
  // finds no holder.
  if (m_remoteControlViewerUserId != -1) {
    const qint64 holder = m_remoteControlViewerUserId;
    m_remoteControlViewerUserId = -1;
    m_needs->setRemoteControlEnabledForScreenViewerUser(holder, false);
  }
  if (viewerUserId != -1) {
    setScreenSharingEnabled(true);
    if (m_needs->setRemoteControlEnabledForScreenViewerUser(viewerUserId, true)) {
      m_remoteControlViewerUserId = viewerUserId;
    }
  }
  m_actions->m_enableRemoteControlAction->setChecked(m_remoteControlViewerUserId != -1);
  refreshToolBarTitles();
  update();
}

void ScreenSharingControlImpl::setScreenCaptureFrameMaximized(bool isMaximized) {
  if (isMaximized) {
    maximizeScreenCaptureFrame();
  } else {
    restoreScreenCaptureFrame();
  }
}

void ScreenSharingControlImpl::emitDraggingOrResizingState() {
  emit draggingOrResizingStateChanged(isInDraggingOrResizingState());
}

// m_isResizing is raised for the whole change, which keeps moveEvent and resizeEvent from
// reporting half-way rectangles; one update follows at the end.
void ScreenSharingControlImpl::maximizeScreenCaptureFrame() {
  if (m_isScreenCaptureFrameMaximized) {
    return;
  }
  // Saved before the maximised flag is set, since frameCaptureRect reads it.
  m_restoreCaptureRect = frameCaptureRect();
  m_isScreenCaptureFrameMaximized = true;
  m_isResizing = true;
  emit draggingOrResizingStateChanged(true);
  clearWindowAtOnce();
  m_startupWidget->hide();
  m_toolBar->hide();
  if (QScreen* screen = this->screen()) {
    setGeometry(screen->geometry());
    updateMask();
    update();
    ToolBar* toolBar = createDetachedToolBar();
    toolBar->resize(toolBar->sizeHint().boundedTo(toolBar->maximumSize()));
    const QRect area = screen->geometry();
    // On a screen 1920 wide starting at (0, 0), a bar 300 wide lands at x 1610 and y 10.
    toolBar->move(area.right() + 1 - kDetachedToolBarInset - toolBar->width(), area.top() + kDetachedToolBarInset);
    toolBar->show();
  }
  emit screenCaptureFrameMaximizedChanged(true);
  m_isResizing = false;
  emit draggingOrResizingStateChanged(m_isDragging);
  updateCaptureRectFromFrameGeometry();
}

void ScreenSharingControlImpl::restoreScreenCaptureFrame() {
  if (!m_isScreenCaptureFrameMaximized) {
    return;
  }
  // Cleared first: the resize below rebuilds the mask, which depends on it.
  m_isScreenCaptureFrameMaximized = false;
  m_isResizing = true;
  emit draggingOrResizingStateChanged(true);
  // The hidden tool bar keeps its height, so the paddings still hold. If the screen bounds move
  // the frame, the capture rectangle follows it in the final update.
  setGeometry(boundedByScreen(m_restoreCaptureRect.marginsAdded(screenCaptureFramePaddings())));
  deleteDetachedToolBar();
  m_toolBar->show();
  m_startupWidget->setVisible(!m_isScreenSharingEnabled);
  updateMask();
  emit screenCaptureFrameMaximizedChanged(false);
  m_isResizing = false;
  emitDraggingOrResizingState();
  updateCaptureRectFromFrameGeometry();
}

// Returns the edge bits of the handle under the point, or 0 off the handles. For 400 x 300 with
// band 7 and length 20, the left band has handles at y 0 to 19, 140 to 159 and 280 to 299: (3, 10)
// gives Top | Left, (3, 150) gives Left, and (3, 60) gives 0.
quint8 ScreenSharingControlImpl::detectSector(int x, int y) const {
  const DpiInfo dpi(this);
  const int band = dpi.dipToLogicalX(kHandleBandInDip);
  const int length = dpi.dipToLogicalX(kHandleLengthInDip);
  const int w = width();
  const int h = height();
  if (x < 0 || y < 0 || x >= w || y >= h || (x >= band && y >= band && x < w - band && y < h - band)) {
    return 0;
  }
  quint8 sector = 0;
  if (x < length) {
    sector |= Left;
  } else if (x >= w - length) {
    sector |= Right;
  } else if (x < w / 2 - length / 2 || x >= w / 2 - length / 2 + length) {
    return 0;
  }
  if (y < length) {
    sector |= Top;
  } else if (y >= h - length) {
    sector |= Bottom;
  } else if (y < h / 2 - length / 2 || y >= h / 2 - length / 2 + length) {
    return 0;
  }
  return sector;
}

void ScreenSharingControlImpl::updateHoverCursor(const QPoint& localPos) {
  // The sector chosen at the press must last until the release, since onResize reads it.
  if (m_isDragging || m_isResizing || m_isScreenCaptureFrameMaximized) {
    return;
  }
  m_sector = detectSector(localPos.x(), localPos.y());
  switch (m_sector) {
    case Left:
    case Right:
      setCursor(Qt::SizeHorCursor);
      return;
    case Top:
    case Bottom:
      setCursor(Qt::SizeVerCursor);
      return;
    case Top | Left:
    case Bottom | Right:
      setCursor(Qt::SizeFDiagCursor);
      return;
    case Top | Right:
    case Bottom | Left:
      setCursor(Qt::SizeBDiagCursor);
      return;
    default:
      break;
  }
  const int band = DpiInfo(this).dipToLogicalX(kMoveBandInDip);
  const int toolBarBottom = screenCaptureFramePaddings().top();
  // The whole strip above the captured area counts as border, tool bar included.
  const bool onBorder = localPos.y() <= toolBarBottom || localPos.x() < band || localPos.x() >= width() - band ||
                        localPos.y() >= height() - band;
  setCursor(onBorder ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void ScreenSharingControlImpl::mousePressEvent(QMouseEvent* event) {
  if (m_isScreenCaptureFrameMaximized || event->button() != Qt::LeftButton || isInDraggingOrResizingState()) {
    return;
  }
  m_lastGlobalMousePos = event->globalPosition().toPoint();
  const QPoint local = event->position().toPoint();
  m_sector = detectSector(local.x(), local.y());
  // A press off the handles drags the whole frame. While sharing, the mask keeps the captured area
  // out of the mouse's reach.
  if (m_sector != 0) {
    m_isResizing = true;
  } else {
    m_isDragging = true;
    setCursor(Qt::SizeAllCursor);
  }
  emit draggingOrResizingStateChanged(true);
}

void ScreenSharingControlImpl::mouseMoveEvent(QMouseEvent* event) {
  if (m_isScreenCaptureFrameMaximized) {
    return;
  }
  const QPoint global(int(std::round(event->globalPosition().x())), int(std::round(event->globalPosition().y())));
  // Each event applies the step since the last one, so m_lastGlobalMousePos is updated after
  // onResize has read the old value.
  if (m_isDragging) {
    move(pos() + global - m_lastGlobalMousePos);
  } else if (m_isResizing) {
    onResize(global);
  } else {
    updateHoverCursor(event->position().toPoint());
  }
  m_lastGlobalMousePos = global;
}

void ScreenSharingControlImpl::mouseReleaseEvent(QMouseEvent* event) {
  if (m_isScreenCaptureFrameMaximized || event->button() != Qt::LeftButton) {
    return;
  }
  if (m_isResizing) {
    m_isResizing = false;
    emitDraggingOrResizingState();
  } else if (m_isDragging) {
    m_isDragging = false;
    updateHoverCursor(event->position().toPoint());
    emitDraggingOrResizingState();
  } else {
    return;
  }
  updateCaptureRectFromFrameGeometry();
}

// An edge follows the pointer only if the pointer was within 20 dip of it or beyond it outwards.
// Once the minimum size stops an edge and the pointer runs on inwards, steps are ignored until it
// comes back, so the edge does not start moving early.
void ScreenSharingControlImpl::onResize(const QPoint& globalPos) {
  const QRect g = geometry();
  const QPoint last = m_lastGlobalMousePos;
  const QPoint delta = globalPos - last;
  const int reach = DpiInfo(this).dipToLogicalX(kHandleLengthInDip);
  const QSize minimum = minimumSizeInLogical();
  int left = g.left();
  int top = g.top();
  int w = g.width();
  int h = g.height();
  if ((m_sector & Left) && last.x() <= g.left() + reach) {
    w = g.width() - delta.x();
    // Keeps the opposite edge still at the minimum: with minimum 360, left 100 and right 499, a
    // step of +50 gives w 350, so left becomes 499 - 360 + 1 = 140 and the width is raised to 360
    // below.
    left = w < minimum.width() ? g.right() - minimum.width() + 1 : g.left() + delta.x();
  }
  if ((m_sector & Right) && last.x() >= g.right() - reach) {
    w = g.width() + delta.x();
  }
  if ((m_sector & Top) && last.y() <= g.top() + reach) {
    h = g.height() - delta.y();
    top = h < minimum.height() ? g.bottom() - minimum.height() + 1 : g.top() + delta.y();
  }
  if ((m_sector & Bottom) && last.y() >= g.bottom() - reach) {
    h = g.height() + delta.y();
  }
  setGeometry(left, top, qMax(w, minimum.width()), qMax(h, minimum.height()));
}

void ScreenSharingControlImpl::moveEvent(QMoveEvent* event) {
  ScreenSharingControl::moveEvent(event);
  if (!isInDraggingOrResizingState()) {
    updateCaptureRectFromFrameGeometry();
  }
}

void ScreenSharingControlImpl::clearWindowAtOnce() {
  // Without this the old frame flashes up at the new size before the first repaint.
  QBackingStore* store = backingStore();
  if (!store || !windowHandle() || !isVisible() || store->size().isEmpty()) {
    return;
  }
  const QRect area(QPoint(), store->size());
  const QRegion region(area);
  store->beginPaint(region);
  {
    // The painter's block ends before endPaint, which must not run with a painter active. Source
    // mode writes the transparent pixels; blending them would change nothing.
    QPainter painter(store->paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
  }
  store->endPaint();
  store->flush(region, windowHandle());
}

void ScreenSharingControlImpl::resizeEvent(QResizeEvent* event) {
  ScreenSharingControl::resizeEvent(event);
  updateMask();
  if (!isInDraggingOrResizingState()) {
    updateCaptureRectFromFrameGeometry();
  } else if (m_toolBar) {
    // The capture rectangle waits for the drag to end; the size in the title does not.
    m_toolBar->refreshTitleText();
  }
}

bool ScreenSharingControlImpl::eventFilter(QObject* watched, QEvent* event) {
  if (m_isShapedByMask && (watched == m_toolBar || watched == m_startupWidget)) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        updateMask();
        break;
      default:
        break;
    }
  }
  return ScreenSharingControl::eventFilter(watched, event);
}

// Maximised, only a ring 1 dip wide takes the mouse; while sharing, everything but the captured
// area does, so clicks there reach the windows below; idle, the whole window does. A shaped window
// is cut down further to the pixels it paints.
void ScreenSharingControlImpl::updateMask() {
  // Where the mouse reaches the window; empty: everywhere.
  QRegion mask;
  if (m_isScreenCaptureFrameMaximized) {
    const int ring = DpiInfo(this).dipToLogicalX(1);
    mask = QRegion(rect()) - QRegion(rect().adjusted(ring, ring, -ring, -ring));
  } else if (m_isScreenSharingEnabled) {
    mask = QRegion(rect()) - QRegion(rect().marginsRemoved(screenCaptureFramePaddings()));
  }
  if (!m_isShapedByMask) {
    if (mask.isEmpty()) {
      clearMask();
    } else {
      setMask(mask);
    }
    return;
  }
  if (m_isUpdatingMask) {
    // A child placed while the window renders itself for its shape: the render draws it there.
    return;
  }
  const QScopedValueRollback<bool> updating(m_isUpdatingMask, true);
  const QRegion painted = paintedRegion(mask.isEmpty() ? QRegion(rect()) : mask);
  // An empty mask would be none: the whole window, black. A window that paints nothing (no size
  // yet) keeps the shape it has.
  if (!painted.isEmpty()) {
    setMask(painted);
  }
}

QRegion ScreenSharingControlImpl::paintedRegion(const QRegion& within) {
  // Only the band round the border (up to the dashed line's outer edge) and the children paint
  // opaque pixels; the inside is shaded at most, and the band's grip is invisible.
  const DpiInfo dpi(this);
  const int band = int(std::ceil(dpi.dipToLogicalX(kBorderBandInDip) + dpi.dipToLogicalX(1.0)));
  QRegion candidates = QRegion(rect()) - QRegion(rect().adjusted(band, band, -band, -band));
  for (QWidget* child : {static_cast<QWidget*>(m_toolBar), static_cast<QWidget*>(m_startupWidget)}) {
    // isVisibleTo also counts children of a window not yet shown itself, which isVisible would
    // not.
    if (child && child->isVisibleTo(this)) {
      candidates += child->geometry();
    }
  }
  candidates &= within;
  QRegion painted;
  // Rendering rectangle by rectangle keeps the large empty inside out of the pictures. One picture
  // pixel stands for one logical pixel, the unit setMask takes.
  for (const QRect& part : candidates) {
    QImage picture(part.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // DrawWindowBackground is left out so that unpainted pixels stay transparent, and IgnoreMask
    // keeps the present shape from limiting the next one.
    render(&picture, QPoint(), QRegion(part), QWidget::DrawChildren | QWidget::IgnoreMask);
    // At least half opaque: fainter pixels would show as dark as the background they miss.
    painted += QRegion(QBitmap::fromImage(picture.createAlphaMask(Qt::ThresholdAlphaDither))).translated(part.topLeft());
  }
  return painted;
}

// Source mode replaces pixels instead of blending, so the order counts: grip, shade, handles, then
// the dashed line on top.
void ScreenSharingControlImpl::paintEvent(QPaintEvent*) {
  const DpiInfo dpi(this);
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  QPen dashed(frameColor(), dpi.dipToLogicalX(1.0), Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
  const double w = dashed.widthF();
  if (m_isScreenCaptureFrameMaximized) {
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(w / 2, w / 2, width() - w, height() - w));
    return;
  }
  const double m = dpi.dipToLogicalX(kBorderBandInDip);
  const double W = width();
  const double H = height();
  painter.setPen(Qt::NoPen);
  // Invisible, but the border takes the mouse.
  const QColor grip(0, 0, 0, 1);
  for (const QRectF& strip : {QRectF(0, 0, W, m), QRectF(0, 0, m, H), QRectF(W - m, 0, m, H), QRectF(0, H - m, W, m)}) {
    painter.fillRect(strip, grip);
  }
  const QRectF interior(m, m, W - 2 * m, H - 2 * m);
  // A shade of 32 in 255 marks the idle area; while sharing, no tint lies over the captured
  // picture.
  if (!m_isScreenSharingEnabled) {
    painter.fillRect(interior, QColor(128, 128, 128, 32));
  }
  paintResizeSquares(painter);
  painter.setPen(dashed);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(interior);
}

// Draws the corner bracket and middle bar of one side, then moves the origin to the next corner
// and turns by 90 degrees. For 400 x 300 the origin goes (0, 0), (399, 0), (399, 299), (0, 299),
// clockwise, with the current side running along x.
void ScreenSharingControlImpl::paintResizeSquares(QPainter& painter) {
  const DpiInfo dpi(this);
  const int a = dpi.dipToLogicalX(kMarkerInsetInDip);
  const int b = a;
  const int s = dpi.dipToLogicalX(kMarkerArmInDip);
  const int t = dpi.dipToLogicalX(kMarkerThicknessInDip);
  painter.save();
  painter.setPen(QPen(Qt::black, 1.0 / devicePixelRatioF(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(frameColor());
  const QPolygon bracket({QPoint(a, b), QPoint(a + s - 1, b), QPoint(a + s - 1, b + t - 1), QPoint(a + t - 1, b + t - 1),
                          QPoint(a + t - 1, b + s - 1), QPoint(a, b + s - 1)});
  const QRect bar(-s / 2, b, s, t - 1);
  const int sides[4] = {width(), height(), width(), height()};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      painter.translate(sides[i - 1] - 1, 0);
      painter.rotate(90);
    }
    painter.drawPolygon(bracket);
    painter.drawRect(bar.translated(sides[i] / 2, 0));
  }
  painter.restore();
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_ScreenSharingControlImpl.cpp"
#include "views/screen_sharing_gui/moc_ScreenSharingControl.cpp"
#include "views/screen_sharing_gui/moc_ScreenSharingControlNeeds.cpp"
