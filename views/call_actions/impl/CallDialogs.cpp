/*
 * Builds the windows for dialling, ringing and talking, and shows them over the call's room. The
 * buttons that accept or end a call act on the call alone; its stateChanged signal then closes the
 * window, so a change that comes from the server closes it in the same way. The chat button
 * differs: it closes its window while the call goes on. A window may outlive its call, which is
 * why the click handlers test the guarded pointer first.
 */
#include "views/call_actions/impl/CallDialogs.h"

#include <QHBoxLayout>
#include <initializer_list>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "look/Glyphs.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/impl/CallSounds.h"
#include "views/call_actions/impl/CallWidgets.h"
#include "views/call_actions/impl/Util.h"
#include "views/native_call_kit/CallParticipantInfo.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace call_actions_impl {

namespace {

void popupCallWindow(ViewContext* viewContext, Call* call, QWidget* window, const QString& className) {
  // The room is shown before its widget is looked up, so that the lookup can find a widget this
  // has just brought up. If there is still none, the context's general popup host takes its place.
  viewContext->showRoom(call->roomId());
  QWidget* host = viewContext->findRoomWidget(call->roomId());
  if (!host) host = viewContext->hostWidgetForPopupIn();
  ToolWidgetPopup(viewContext, className).over(host).popUp(window, [](ToolWidget* toolWidget) {
    toolWidget->setTitleBarVisible(false);
  });
}

// Searches the children that exist at this moment, at any depth. Call it after the last button has
// been made, or that button keeps its default look.
void styleCallButtons(QWidget* window) {
  for (MButton* button : window->findChildren<MButton*>()) button->setStyle(CallButtonStyle::global());
}

// Closes the window when the call reaches one of the states.
void closeOnStates(QWidget* window, Call* call, std::initializer_list<Call::State> states) {
  // The states are copied because an initializer_list does not own its elements: they are gone by
  // the time the lambda runs.
  const QList<Call::State> closing(states);
  // With window as the context, the connection ends when the window is destroyed, so the lambda
  // never sees a dangling window. The call is the sender and therefore exists while the signal is
  // handled.
  QObject::connect(call, &Call::stateChanged, window, [window, call, closing] {
    // Not a plain delete: the change may come from a click in this very window, whose handler is
    // still running.
    if (closing.contains(call->state())) window->deleteLater();
  });
}

}  // namespace

void DialingDialog::popup(ViewContext* viewContext, Call* call) {
  popupCallWindow(viewContext, call, new DialingDialog(viewContext, call), QStringLiteral("DialingDialog"));
}

DialingDialog::DialingDialog(ViewContext* viewContext, Call* call)
    : QWidget(nullptr), m_viewContext(viewContext), m_call(call) {
  setObjectName(QStringLiteral("DialingDialog"));
  auto* picture = new CallUserPictureWidget(call->callee().userId(), viewContext, this);
  auto* cancelButton = new MButton(Resources::global().endCallButton, this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  cancelButton->setStyle(CallButtonStyle::global());
  // No pointer is kept: the window is the player's parent and takes it along when it closes.
  new DialingSoundPlayer(viewContext, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture, 0, Qt::AlignCenter);
  layout->addWidget(cancelButton, 0, Qt::AlignCenter);
  connect(cancelButton, &MButton::clicked, this, [this] {
    // Once the call has been destroyed the pointer is null and the click does nothing.
    if (m_call) m_call->endCall(Call::LocalEnded);
  });
  // Both ways out of dialling are covered: Active, when the service opens the window of the
  // running call, and Ended.
  closeOnStates(this, call, {Call::Active, Call::Ended});
}

void RingingDialog::popup(ViewContext* viewContext, Call* call) {
  popupCallWindow(viewContext, call, new RingingDialog(viewContext, call), QStringLiteral("RingingDialog"));
}

RingingDialog::RingingDialog(ViewContext* viewContext, Call* call)
    : QWidget(nullptr), m_viewContext(viewContext), m_call(call) {
  setObjectName(QStringLiteral("RingingDialog"));
  auto* picture = new CallUserPictureWidget(call->caller().userId(), viewContext, this);
  auto* acceptButton = new MButton(Resources::global().acceptCallButton, this);
  acceptButton->setObjectName(QStringLiteral("acceptButton"));
  auto* rejectButton = new MButton(Resources::global().endCallButton, this);
  rejectButton->setObjectName(QStringLiteral("rejectButton"));
  // Stands after both buttons, since it only reaches existing ones.
  styleCallButtons(this);
  new RingingSoundPlayer(viewContext, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
  auto* row = new QHBoxLayout();
  row->addStretch();
  row->addWidget(acceptButton);
  row->addStretch();
  row->addWidget(rejectButton);
  row->addStretch();
  layout->addLayout(row);
  connect(acceptButton, &MButton::clicked, this, [this] {
    if (m_call) m_call->acceptCall();
  });
  connect(rejectButton, &MButton::clicked, this, [this] {
    // Declined keeps a refused call apart from one hung up with LocalEnded; the call service
    // reports both to the server.
    if (m_call) m_call->endCall(Call::Declined);
  });
  closeOnStates(this, call, {Call::Active, Call::Ended});
}

void ActiveCallDialog::popup(ViewContext* viewContext, Call* call) {
  popupCallWindow(viewContext, call, new ActiveCallDialog(viewContext, call), QStringLiteral("ActiveCallDialog"));
}

ActiveCallDialog::ActiveCallDialog(ViewContext* viewContext, Call* call)
    : QWidget(nullptr), m_viewContext(viewContext), m_call(call) {
  setObjectName(QStringLiteral("ActiveCallDialog"));
  // This window serves calls in both directions, so it asks for the remote user and not for caller
  // or callee.
  auto* picture = new CallUserPictureWidget(call->remoteUser().userId(), viewContext, this);
  auto* chatButton = new MButton(Glyphs::chat(), this);
  chatButton->setObjectName(QStringLiteral("chatButton"));
  auto* endButton = new MButton(Resources::global().endCallButton, this);
  endButton->setObjectName(QStringLiteral("endButton"));
  auto* muteButton = new MuteButton(call->roomId(), viewContext, this);
  muteButton->setObjectName(QStringLiteral("muteButton"));
  new CallDurationOverlay(this);
  styleCallButtons(this);
  // Checked once, while the window is built; locking or unlocking the device later does not change
  // the button.
  chatButton->setHidden(Util::isDeviceLocked());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  auto* row = new QHBoxLayout();
  row->addWidget(chatButton);
  row->addWidget(endButton);
  row->addWidget(muteButton);
  layout->addLayout(row);
  connect(endButton, &MButton::clicked, this, [this] {
    if (m_call) m_call->endCall(Call::LocalEnded);
  });
  connect(chatButton, &MButton::clicked, this, [this] {
    if (m_call) m_viewContext->showRoom(m_call->roomId());
    // Outside the if, so the window also closes when the call no longer exists.
    deleteLater();
  });
  // Active is left out, as it is the state in which this window is opened.
  closeOnStates(this, call, {Call::Ended});
}

}  // namespace call_actions_impl

#include "views/call_actions/impl/moc_CallDialogs.cpp"
