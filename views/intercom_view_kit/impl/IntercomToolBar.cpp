/*
 * Builds the intercom tool bar, the level strips under its listen and talk buttons, and the
 * floating panel that holds the bar. The switch buttons carry the shared actions of the room, so
 * their check state comes from there, and a change of it creates or deletes the strip. Strips and
 * panel are placed by hand and follow their button through event filters. Opening the further
 * options rebuilds the bar's layout, and the layout request that results makes the panel measure
 * and place itself again.
 */
#include "views/intercom_view_kit/impl/IntercomToolBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/SignalLevelBarDrawer.h"
#include "media/voice_engine/VoipStats.h"
#include "network/Network.h"
#include "view_util/ViewContext.h"
#include "views/intercom_view_kit/impl/IntercomActions.h"
#include "views/intercom_view_kit/impl/MeetingRecordingInfoWidget.h"
#include "views/intercom_view_kit/impl/MoreOptionsWidget.h"

namespace intercom_view_kit_impl {

// --- MButtonStyleTalkOrStream ---

MButtonStyleTalkOrStream* MButtonStyleTalkOrStream::global() {
  // Created on first use and kept for the life of the program, so buttons can share the pointer
  // without owning it.
  static auto* style = new MButtonStyleTalkOrStream();
  return style;
}

QColor MButtonStyleTalkOrStream::bgColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  // The order of the tests sets the priority: pressed wins over checked, and hovering changes the
  // colour only of a checked button. lighter(110) makes the red 10 percent brighter.
  if (button->isEnabled() && button->isDown()) return palette->text(5);
  if (!button->isChecked()) return QColor(Qt::transparent);
  if (button->underMouse()) return palette->red().lighter(110);
  return palette->red();
}

// --- SignalLevelOverlay ---

SignalLevelOverlay::SignalLevelOverlay(Source source, Network* network, QWidget* target)
    : QWidget(target->parentWidget()), m_source(source), m_network(network), m_target(target) {
  // The strip is a sibling of the target, not its child, so it can lie below the button without
  // being clipped by it. Qt therefore does not move it along, and the filter has to.
  target->installEventFilter(this);
  // update() has several overloads; qOverload<>() picks the one without arguments.
  connect(network, &Network::voipStatsChanged, this, qOverload<>(&QWidget::update));
  adjustGeometry();
  // A child added to a parent that is already visible stays hidden until it is shown.
  show();
}

// Places the strip just below the target, at 15 percent of its height, and pulls it up if the
// parent ends sooner. A target with top 10 and height 40 gives height 6 and top 54; in a parent 58
// high the bottom would be 60, so top becomes 52.
void SignalLevelOverlay::adjustGeometry() {
  const QRect target = m_target->geometry();
  const int height = int(std::lround(0.15 * target.height()));
  int top = int(std::lround(target.top() + 1.1 * target.height()));
  if (parentWidget() && top + height > parentWidget()->height()) top = parentWidget()->height() - height;
  setGeometry(target.left(), top, target.width(), height);
}

bool SignalLevelOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_target && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) adjustGeometry();
  // The base returns false, so the target still receives the events watched here.
  return QWidget::eventFilter(watched, event);
}

void SignalLevelOverlay::paintEvent(QPaintEvent*) {
  const VoipStats& stats = m_network->voipStats();
  SignalLevelBarDrawer drawer;
  drawer.setSignalLevel(m_source == NearEndSpeaker ? stats.nearEndSpeakerSignalLevel()
                                                   : stats.nearEndMicrophoneSignalLevel());
  const double ratio = devicePixelRatioF();
  // The image is made in device pixels and then marked with the ratio, which keeps it sharp. At
  // ratio 1.5 a width of 40 gives 60 pixels, drawn 40 units wide.
  drawer.setImageSize(QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio))));
  drawer.setNumberOfSegments(7);
  drawer.setDarkTheme(MPalette::instance(this)->isDark());
  QImage image = drawer.draw();
  image.setDevicePixelRatio(ratio);
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image);
}

// --- Listen and talk buttons ---

SignalLevelButton::SignalLevelButton(SignalLevelOverlay::Source source, QAction* action, ViewContext* context,
                                     QWidget* parent)
    : MButton(parent), m_source(source), m_context(context) {
  setAction(action, false);
  connect(this, &QAbstractButton::toggled, this, &SignalLevelButton::ajustSignalLevelOverlay);
  // The shared action may already be checked when the button is made, and no toggled signal would
  // report that.
  ajustSignalLevelOverlay();
}

// Keeps a strip exactly while the button is checked, and repeated calls change nothing. Nothing
// here resets the pointer after the delete, so its type has to clear itself, or the next check
// would find a stale strip.
void SignalLevelButton::ajustSignalLevelOverlay() {
  if (isChecked() && !m_signalLevelOverlay) {
    m_signalLevelOverlay = new SignalLevelOverlay(m_source, m_context->network(), this);
  } else if (!isChecked() && m_signalLevelOverlay) {
    delete m_signalLevelOverlay.data();
  }
}

// The action comes from the room's shared set, so the listen buttons of several bars in one
// context switch together, while each button has a strip of its own.
ListenInRoomButton::ListenInRoomButton(qint64 roomId, ViewContext* context, QWidget* parent)
    : SignalLevelButton(SignalLevelOverlay::NearEndSpeaker, IntercomActions::instance(roomId, context)->listenAction,
                        context, parent) {}

TalkToRoomButton::TalkToRoomButton(qint64 roomId, ViewContext* context, QWidget* parent)
    : SignalLevelButton(SignalLevelOverlay::NearEndMicrophone, IntercomActions::instance(roomId, context)->talkAction,
                        context, parent) {}

// --- IntercomToolBar ---

namespace {
MButton* intercomActionButton(QAction* action, QWidget* parent) {
  auto* button = new MButton(parent);
  button->setAction(action, false);
  return button;
}
}  // namespace

IntercomToolBar::IntercomToolBar(qint64 roomId, ViewContext* context, QWidget* parent)
    : QWidget(parent), m_context(context) {
  IntercomActions* actions = IntercomActions::instance(roomId, context);
  m_listenButton = new ListenInRoomButton(roomId, context, this);
  m_talkButton = new TalkToRoomButton(roomId, context, this);
  m_watchVideoButton = intercomActionButton(actions->watchVideoAction, this);
  m_streamVideoButton = intercomActionButton(actions->streamVideoAction, this);
  // Unlike the switches, this action has the bar as parent and goes away with it.
  m_recordButton = intercomActionButton(new RecordMeetingAction(roomId, context, this), this);
  m_moreOptionsButton = new MButton(Glyphs::doubleArrowDown(), this);
  m_recordingInfo = new MeetingRecordingInfoWidget(roomId, context, this);

  m_listenButton->setStyle(MButtonStyleRound::global());
  // Talk, stream and record get the style that turns red while checked; listen and watch, which
  // only receive, get the round one.
  m_talkButton->setStyle(MButtonStyleTalkOrStream::global());
  m_watchVideoButton->setStyle(MButtonStyleRound::global());
  m_streamVideoButton->setStyle(MButtonStyleTalkOrStream::global());
  m_recordButton->setStyle(MButtonStyleTalkOrStream::global());
  m_moreOptionsButton->setStyle(MButtonStyleRound::global());

  connect(m_moreOptionsButton, &QAbstractButton::clicked, this, &IntercomToolBar::toggleMoreOptionsWidgetWidget);
  relayout();
}

void IntercomToolBar::toggleMoreOptionsWidgetWidget() {
  if (m_moreOptionsWidget) {
    // Deleted at once and not later, because relayout() tests the pointer to decide whether the
    // options get a place.
    delete m_moreOptionsWidget.data();
    m_moreOptionsButton->setIcon(Glyphs::doubleArrowDown());
  } else {
    m_moreOptionsWidget = new MoreOptionsWidget(m_context, this);
    m_moreOptionsButton->setIcon(Glyphs::doubleArrowUp());
  }
  relayout();
}

void IntercomToolBar::relayout() {
  // A widget takes only one layout, so the old one must go before the new one is set. Deleting it
  // also deletes the nested row but leaves the buttons alive, since they are children of the bar.
  delete layout();
  const DpiInfo dpi(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(dpi.dipToLogicalX(10), dpi.dipToLogicalY(10), dpi.dipToLogicalX(10), dpi.dipToLogicalY(16));
  row->setSpacing(dpi.dipToLogicalX(3));
  // The list needs one element type, hence the casts. Its order is the order of the buttons in the
  // row.
  for (QWidget* button : {static_cast<QWidget*>(m_listenButton), static_cast<QWidget*>(m_talkButton),
                          static_cast<QWidget*>(m_watchVideoButton), static_cast<QWidget*>(m_streamVideoButton),
                          static_cast<QWidget*>(m_recordButton), static_cast<QWidget*>(m_moreOptionsButton)})
    row->addWidget(button);
  column->addLayout(row);
  column->addWidget(m_recordingInfo, 0, Qt::AlignTop);
  if (m_moreOptionsWidget) {
    column->addSpacing(dpi.dipToLogicalY(8));
    column->addWidget(m_moreOptionsWidget);
  }
}

// --- IntercomToolBarOverlay ---

IntercomToolBarOverlay::IntercomToolBarOverlay(qint64 roomId, ViewContext* context, MButton* button, QWidget* host)
    : QWidget(host), m_button(button), m_toolBar(new IntercomToolBar(roomId, context, this)) {
  host->installEventFilter(this);
  button->installEventFilter(this);
  // The bar is watched for its layout requests, the host and the button for moves and resizes.
  m_toolBar->installEventFilter(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_toolBar);
  // Has to follow the creation of the layout, without which adjustPosition() returns at once.
  adjustPosition();
  show();
}

// Moves the rectangle into the bounds without resizing it. In bounds from 0 to 99, a width of 30
// at left 80 ends at 109 and moves to left 70. Left and top are corrected last, so a rectangle
// that is too large keeps its top left corner in view: width 120 first lands at -20, then at 0.
QRect IntercomToolBarOverlay::boundedTo(const QRect& rect, const QRect& bounds) {
  QRect result = rect;
  if (result.right() > bounds.right()) result.moveRight(bounds.right());
  if (result.bottom() > bounds.bottom()) result.moveBottom(bounds.bottom());
  if (result.left() < bounds.left()) result.moveLeft(bounds.left());
  if (result.top() < bounds.top()) result.moveTop(bounds.top());
  return result;
}

void IntercomToolBarOverlay::adjustPosition() {
  QWidget* host = parentWidget();
  if (!host || !layout()) return;
  // The tool bar's request arrives here before its own layout has taken the change in.
  layout()->invalidate();
  const QSize minimum = layout()->minimumSize();
  // On a host smaller than the bar's minimum the panel shrinks to the host's size.
  const QSize size(qMin(minimum.width(), host->width()), qMin(minimum.height(), host->height()));
  setFixedSize(size);
  // The button's position is relative to its own parent, while the panel is placed in host
  // coordinates. mapTo() requires the host to be that parent or one of its ancestors.
  const QPoint anchor = m_button->parentWidget() ? m_button->parentWidget()->mapTo(host, m_button->pos())
                                                 : m_button->pos();
  // Centred under the button: at x 100 with width 40, a panel 200 wide starts at 100 - 80 = 20.
  // boundedTo() then shifts it where it would leave the host.
  const QRect wanted(anchor.x() - (size.width() - m_button->width()) / 2, anchor.y() + m_button->height(),
                     size.width(), size.height());
  setGeometry(boundedTo(wanted, host->rect()));
}

bool IntercomToolBarOverlay::eventFilter(QObject* watched, QEvent* event) {
  const bool isMoveOrResize = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  // The layout request is how the panel learns that the options were opened or closed and its size
  // has to change.
  if (((watched == parentWidget() || watched == m_button) && isMoveOrResize) ||
      (watched == m_toolBar && event->type() == QEvent::LayoutRequest))
    adjustPosition();
  return QWidget::eventFilter(watched, event);
}

void IntercomToolBarOverlay::paintEvent(QPaintEvent*) {
  const MPalette* palette = MPalette::instance(this);
  const DpiInfo dpi(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(palette->isDark() ? palette->bg(3) : palette->bg(0));
  const int penWidth = dpi.dipToLogicalX(2);
  painter.setPen(QPen(palette->accent(), penWidth));
  const double radius = dpi.dipToLogicalX(8.0);
  // The inset of one pen width leaves room for the stroke, which is centred on the edge: a pen of
  // 2 covers 1 to 3. AbsoluteSize makes the radius a length and not a percentage.
  painter.drawRoundedRect(QRectF(penWidth, penWidth, width() - 2 * penWidth, height() - 2 * penWidth), radius, radius,
                          Qt::AbsoluteSize);
}

}  // namespace intercom_view_kit_impl
