#include "views/screen_sharing_gui/impl/ToolBar.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "core/html_util/RichText.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/screen_sharing_gui/ScreenSharingControlNeeds.h"
#include "views/screen_sharing_gui/impl/DpiChangeNotifier.h"
#include "views/screen_sharing_gui/impl/Msg.h"
#include "views/screen_sharing_gui/impl/ScreenSharingActions.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"
#include "views/screen_sharing_gui/impl/Translucency.h"
#include "widgets/mlabel/MLabel.h"

namespace screen_sharing_gui_impl {

namespace {

bool toolBarButtonShowsChecked(const MButton* button) {
  const auto* toolBarButton = qobject_cast<const ToolBarButton*>(button);
  return button->isChecked() && (!toolBarButton || toolBarButton->isDisplayActiveAsChecked());
}

QPoint roundedGlobalPos(const QMouseEvent* event) {
  return QPoint(int(std::round(event->globalPosition().x())), int(std::round(event->globalPosition().y())));
}

}  // namespace

ToolBarButton::ToolBarButton(QAction* action, QWidget* parent) : MButton(action, parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

void ToolBarButton::setDisplayActiveAsChecked(bool displayActiveAsChecked) {
  m_displayActiveAsChecked = displayActiveAsChecked;
  forceUpdate();
}

ToolBarButtonStyle::ToolBarButtonStyle(ScreenSharingControlImpl* control, QObject* parent)
    : MButtonStyleRound(parent), m_control(control) {}

QColor ToolBarButtonStyle::textColor(const MButton* button) const {
  return toolBarButtonShowsChecked(button) ? m_control->frameColor() : QColor(Qt::white);
}

QColor ToolBarButtonStyle::bgColor(const MButton* button) const {
  const bool hovered = button->testAttribute(Qt::WA_UnderMouse);
  if (toolBarButtonShowsChecked(button)) {
    const QColor shade(0, 0, 0, 20);
    QColor color(Qt::white);
    if (hovered) color = ColorUtil::combineColors(color, shade);
    if (button->isDown()) color = ColorUtil::combineColors(color, shade);
    return color;
  }
  QColor color = m_control->frameColor();
  if (hovered) color = color.lighter(m_control->isScreenSharingEnabled() ? 140 : 110);
  if (button->isDown()) color = color.lighter(110);
  return color;
}

ToolBar::ToolBar(ScreenSharingControlImpl* control, bool detached, QWidget* parent)
    : QWidget(detached ? nullptr : parent), m_control(control), m_detached(detached) {
  if (detached) {
    // No parent to inherit the control's colours from.
    MPalette::instance(control)->setInstanceOn(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
  }
  setAttribute(Qt::WA_MacAlwaysShowToolWindow);
  // A window of its own with its corners left transparent would show them black where the screen
  // shows no translucent windows: there it is opaque and square.
  m_roundsCorners = !detached || showsTranslucentWindows(control);
  if (m_roundsCorners) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
  }
  // The target picker never offers the tool bar for sharing.
  setProperty("excludedFromCapturableWindowsList", true);
  setMouseTracking(true);
  setCursor(Qt::SizeAllCursor);

  m_style = new ToolBarButtonStyle(control, this);
  m_titleLabel = new MLabel(this);
  m_titleLabel->setTextElidingEnabled(true);
  const ScreenCaptureFrameActions* actions = control->actions();
  const auto makeButton = [this](QAction* action, bool displayActiveAsChecked) {
    auto* button = new ToolBarButton(action, this);
    button->setStyle(m_style);
    button->setDisplayActiveAsChecked(displayActiveAsChecked);
    return button;
  };
  m_screenSharingButton = makeButton(actions->m_enableScreenSharingAction, true);
  m_remoteControlButton = makeButton(actions->m_enableRemoteControlAction, true);
  m_pictureQualityButton = makeButton(actions->m_pictureQualityAction, false);
  m_maximizeRestoreButton = makeButton(actions->m_maximizeRestoreAction, false);
  m_closeButton = makeButton(actions->m_closeAction, false);

  adjustControls();
  adjustSizeConstraints();
  layoutControls();

  // The buttons' colours follow the frame colour, which sharing and a remote control holder set.
  const auto restyle = [this] {
    emit m_style->changed();
    update();
  };
  connect(control, &ScreenSharingControl::screenSharingEnabledChanged, this, restyle);
  connect(actions->m_enableRemoteControlAction, &QAction::toggled, this, restyle);
  // After the button's own following of its action, which knows nothing of the target.
  connect(actions->m_enableRemoteControlAction, &QAction::changed, this, &ToolBar::adjustControls);
  connect(DpiChangeNotifier::instance(this), &DpiChangeNotifier::changed, this, &ToolBar::onDpiChanged);
}

void ToolBar::onDpiChanged() {
  emit m_style->changed();
  adjustSizeConstraints();
  layoutControls();
  update();
}

void ToolBar::adjustControls() {
  const ScreenCaptureTarget::Type type = m_control->captureTarget().type();
  // Remote control is offered for a screen or a rectangle, never for a window, and only while its
  // action is.
  m_remoteControlButton->setVisible((type == ScreenCaptureTarget::ScreenSubRect || type == ScreenCaptureTarget::Screen) &&
                                    m_control->actions()->m_enableRemoteControlAction->isVisible());
  m_maximizeRestoreButton->setVisible(type == ScreenCaptureTarget::ScreenSubRect);
}

void ToolBar::adjustSizeConstraints() {
  const DpiInfo dpi(this);
  if (m_detached) {
    setMaximumWidth(dpi.dipToLogicalX(600));
  }
  setMaximumHeight(dpi.dipToLogicalY(48));
}

void ToolBar::layoutControls() {
  delete layout();
  const DpiInfo dpi(this);
  auto* box = new QHBoxLayout(this);
  if (m_detached) {
    box->setSizeConstraint(QLayout::SetNoConstraint);
  }
  box->setSpacing(dpi.dipToLogicalX(5));
  box->setContentsMargins(dpi.dipToLogicalMargins(6, 3, 3, 3));
  box->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
  box->addSpacing(dpi.dipToLogicalX(5));
  for (ToolBarButton* button :
       {m_screenSharingButton, m_remoteControlButton, m_pictureQualityButton, m_maximizeRestoreButton, m_closeButton}) {
    box->addWidget(button, 0, Qt::AlignVCenter);
  }
}

QString ToolBar::screenViewerUserDisplayName(qint64 viewerId) const {
  for (const ScreenViewerUser& viewer : m_control->needs()->screenViewerUsers()) {
    if (viewer.userId == viewerId) {
      return viewer.displayName;
    }
  }
  return QString::number(viewerId);
}

void ToolBar::refreshTitleText() {
  const ScreenCaptureTarget target = m_control->captureTarget();
  QString text;
  if (target.type() == ScreenCaptureTarget::ScreenSubRect) {
    const QString title = m_control->screenCaptureFrameTitle();
    QString viewer;
    if (m_control->remoteControlViewerUserId() != -1 && m_control->needs()) {
      viewer = screenViewerUserDisplayName(m_control->remoteControlViewerUserId());
    }
    QSize size = m_control->size();
    if (!m_control->isScreenCaptureFrameMaximized()) {
      const QMargins paddings = m_control->screenCaptureFramePaddings();
      size -= QSize(paddings.left() + paddings.right(), paddings.top() + paddings.bottom());
    }
    if (!viewer.isEmpty()) text += viewer + QStringLiteral(" - ");
    if (!title.isEmpty()) text += title + QStringLiteral(" - ");
    text += QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  } else {
    text = Msg::capturing() + target.description();
  }
  m_titleLabel->setText(text);
  // The viewer's name and the window's title are not ours: shown as written.
  setToolTip(RichText::toolTip(text));
}

void ToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!m_detached) {
    painter.fillRect(rect(), m_control->frameColor());
    return;
  }
  if (!m_roundsCorners) {
    painter.fillRect(rect(), m_control->frameColor());
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  // Alpha 1, not 0: the whole window, corners included, still takes the mouse.
  painter.fillRect(rect(), QColor(0, 0, 0, 1));
  const double radius = DpiInfo(this).dipToLogicalX(4.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_control->frameColor());
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

void ToolBar::mousePressEvent(QMouseEvent* event) {
  if (!m_detached) {
    // The control drags its frame by the tool bar.
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    m_lastGlobalMousePos = roundedGlobalPos(event);
  }
}

void ToolBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_detached) {
    event->ignore();
  }
}

void ToolBar::mouseMoveEvent(QMouseEvent* event) {
  if (!m_detached) {
    event->ignore();
    return;
  }
  if (!(event->buttons() & Qt::LeftButton)) {
    return;
  }
  const QPoint global = roundedGlobalPos(event);
  QPoint newPos = pos() + (global - m_lastGlobalMousePos);
  m_lastGlobalMousePos = global;
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    newPos.setX(qBound(area.left(), newPos.x(), qMax(area.left(), area.right() - (width() - 1))));
    newPos.setY(qBound(area.top(), newPos.y(), qMax(area.top(), area.bottom() - (height() - 1))));
  }
  move(newPos);
}

void ToolBar::mouseDoubleClickEvent(QMouseEvent*) {
  if (m_control->captureTarget().type() == ScreenCaptureTarget::ScreenSubRect) {
    m_control->actions()->m_maximizeRestoreAction->toggle();
  }
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_ToolBar.cpp"
