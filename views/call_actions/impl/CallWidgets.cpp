/*
 * Builds the pieces that the call windows are made of. The icons and sound paths sit in one shared
 * object, loaded on first use. The duration overlay places itself by watching its parent's resize
 * events and renews its text from a timer. The mute button keeps no talk state of its own that
 * counts: it reads the room's intercom state again after each click and each intercom event, and
 * sets its icon from that.
 */
#include "views/call_actions/impl/CallWidgets.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/prime/Resources.h"
#include "core/time/GreenTimer.h"
#include "core/time/TimeUtil.h"
#include "core/time/MonotonicClock.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/RoomPool.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/UserPictureOptions.h"
#include "widgets/mlabel/MLabel.h"

QUELDA_RESOURCES(call_actions);

namespace call_actions_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // Must come first: the icons below are read from paths inside these resources.
  ensure_call_actions_resources();
  const QString prefix = QStringLiteral(":/call_actions_impl/");
  endCallButton = SvgIcon::fromFile(prefix + QStringLiteral("end-call-button.svg"));
  micOnButton = SvgIcon::fromFile(prefix + QStringLiteral("mic-on-button.svg"));
  micOffButton = SvgIcon::fromFile(prefix + QStringLiteral("mic-off-button.svg"));
  acceptCallButton = SvgIcon::fromFile(prefix + QStringLiteral("accept-call-button.svg"));
  beep500msSound = prefix + QStringLiteral("beep500ms.wav");
  ringtoneSound = prefix + QStringLiteral("ringtone.wav");
}

// Created on first use and never deleted, so a button may hold the pointer until the process ends.
CallButtonStyle* CallButtonStyle::global() {
  static CallButtonStyle* const instance = new CallButtonStyle();
  return instance;
}

CallUserPictureWidget::CallUserPictureWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : UserPictureWidget(userId, -1, viewContext, parent) {
  setFixedSize(DpiInfo(this).dipToLogical(QSize(160, 160)));
  // The options are changed as a copy and set back, which keeps the other options as they were.
  UserPictureOptions options = userPictureOptions();
  options.m_isUserDisplayNameVisible = true;
  setUserPictureOptions(options);
}

// The parent must not be null, since the event filter is installed on it. The count starts here,
// and the label shows its initial zeros until the first tick.
CallDurationOverlay::CallDurationOverlay(QWidget* parent)
    : QWidget(parent), m_startMillis(MonotonicClock::nowMillis()) {
  m_label = new MLabel(QStringLiteral("00:00:00"), this);
  m_label->setTextColor(QColor(0xC0, 0xC0, 0xC0));
  FontUtil::stepFontSize(-1, m_label);
  auto* layout = new QVBoxLayout(this);
  const DpiInfo dpi(this);
  layout->setContentsMargins(dpi.dipToLogicalX(2), 0, dpi.dipToLogicalX(2), 0);
  layout->addWidget(m_label);
  // The overlay is in no layout of the parent, so it has to follow the parent's size itself.
  parent->installEventFilter(this);
  // On the coalesced timers: a second's label needs no precise timer. The duration is time that
  // passed, on the monotonic clock, whatever the wall clock shows meanwhile.
  auto* timer = new GreenTimer(this);
  timer->setInterval(1000);
  connect(timer, &GreenTimer::timeout, this, &CallDurationOverlay::onTimer);
  timer->start();
}

void CallDurationOverlay::onTimer() {
  // Computed from the start time and not by counting ticks, so late or merged ticks never add up
  // to an error.
  m_label->setText(TimeUtil::formatDuration(MonotonicClock::nowMillis() - m_startMillis, QStringLiteral("hh:mm:ss")));
}

bool CallDurationOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    const QSize hint = minimumSizeHint();
    // Keeps the right edges together: with a parent 400 wide and a hint of 60, the overlay starts
    // at x = 340. The event is only observed, and the parent still gets it.
    setGeometry(parentWidget()->width() - hint.width(), 0, hint.width(), hint.height());
  }
  return QWidget::eventFilter(watched, event);
}

void CallDurationOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, 32));
}

MuteButton::MuteButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(Resources::global().micOnButton, parent), m_roomId(roomId), m_viewContext(viewContext) {
  connect(this, &MButton::clicked, this, &MuteButton::onClicked);
  // The base class starts with the mic-on icon, so the refresh below is needed to show the real
  // state from the beginning.
  connect(viewContext->model(), &Model::modelEvent, this, &MuteButton::onModelEvent);
  refresh();
}

// A room that can't be had counts as talk disabled, so the button then shows the mic-off icon.
bool MuteButton::isTalkEnabled() const {
  const CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(m_roomId);
  return room && room->intercomState()->isTalkEnabled();
}

void MuteButton::onClicked() {
  if (CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(m_roomId))
    room->intercomState()->setTalkEnabled(!isTalkEnabled());
  refresh();
}

// The event's room is not looked at: a change in another room merely makes the button read its own
// room's state again.
void MuteButton::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::IntercomStateChanged) refresh();
}

// The icon shows the present state, not what a click would do.
void MuteButton::refresh() {
  m_isShowingMicOn = isTalkEnabled();
  setIcon(m_isShowingMicOn ? Resources::global().micOnButton : Resources::global().micOffButton);
}

}  // namespace call_actions_impl

#include "views/call_actions/impl/moc_CallWidgets.cpp"
