/*
 * Turns four kinds of server message into something the user sees or the room model holds.
 * Messages of a profile's network enter through one slot, which picks the kind by its type value
 * and passes the message, cast to its class, to the matching overload. The two login steps end in
 * dialogs, and the two remote control events change the summary of the room they name. All of them
 * reach the profile, model and network through the view context given at construction, which is
 * not owned here.
 */
#include "app/main_widget/impl/MainWidgetNetworkMessageHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/user_login_dialog/UserLoginDialog.h"
#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "network/Network.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/ResponseError.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "view_util/LoginConfig.h"
#include "view_util/ViewContext.h"

namespace main_widget_impl {

// The view context is used again whenever a message is handled, so it must outlive this object.
MainWidgetNetworkMessageHandler::MainWidgetNetworkMessageHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(m_viewContext->network(), &Network::networkMessage, this,
          &MainWidgetNetworkMessageHandler::onNetworkMessage);
}

// The casts are unchecked: they rely on the type value naming the real class of the message. A new
// case must therefore pair its type with exactly that class. Other types fall to the default and
// are ignored.
void MainWidgetNetworkMessageHandler::onNetworkMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    case NetworkMessageType::HandshakeResponse:
      handle(static_cast<const HandshakeResponse&>(message));
      return;
    case NetworkMessageType::LoginResponse:
      handle(static_cast<const LoginResponse&>(message));
      return;
    case NetworkMessageType::ScreenSharingFinishedEvent:
      handle(static_cast<const ScreenSharingFinishedEvent&>(message));
      return;
    case NetworkMessageType::RemoteControlEnabledEvent:
      handle(static_cast<const RemoteControlEnabledEvent&>(message));
      return;
    default:
      return;
  }
}

// A refused login (a password changed elsewhere, a suspended account) asks the user again.
void MainWidgetNetworkMessageHandler::handle(const LoginResponse& response) {
  if (response.status() != LoginResponseStatus::Success) UserLoginDialog::popup(m_viewContext);
}

// For the error "Too old", profile "Home", user "ann", host "h" and port 5000 this gives "Too
// old", an empty line, then "Profile: Home", "Username: ann", "Chat Server Host: h" and "Chat
// Server Port: 5000" on lines of their own, with no line break at the end.
QString MainWidgetNetworkMessageHandler::handshakeFailureText(const QString& errorText, const QString& profileName,
                                                              const QString& userName, const QString& host,
                                                              quint16 port) {
  // The title and these words are English in every display language.
  const QString crlf = QStringLiteral("\r\n");
  return errorText + crlf + crlf + QStringLiteral("Profile: ") + profileName + crlf + QStringLiteral("Username: ") +
         userName + crlf + QStringLiteral("Chat Server Host: ") + host + crlf + QStringLiteral("Chat Server Port: ") +
         QString::number(port);
}

void MainWidgetNetworkMessageHandler::handle(const HandshakeResponse& response) {
  if (!response.error().hasError()) return;
  Profile* profile = m_viewContext->profile();
  // Read from the profile now, so the box names the settings as they stand when the response is
  // handled.
  const LoginConfig login = LoginConfig::getFrom(profile);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Client-Server Handshake Failed"),
                  handshakeFailureText(response.error().errorText(), profile->profileName(), login.userName(),
                                       login.queldaServerHost(), login.queldaServerPort()),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.button(QMessageBox::Ok)->setText(TrCommon::ok());
  // The error text comes from the server: shown as it is, never read as markup.
  box.setTextFormat(Qt::PlainText);
  // Runs its own event loop until the box is closed, so other messages may be handled before this
  // returns.
  box.exec();
}

void MainWidgetNetworkMessageHandler::handle(const ScreenSharingFinishedEvent& event) {
  // The room id comes from the network: a room that is not mine has no summary to change.
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(event.roomId());
  if (!room) return;
  // The empty set says that nobody may control this publisher's screen any more.
  room->roomRemoteControlSummary()->setRemoteControlEnabled(event.screenPublisherUserId(), {});
}

void MainWidgetNetworkMessageHandler::handle(const RemoteControlEnabledEvent& event) {
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(event.roomId());
  if (!room) return;
  // Passes the whole set of users and not a difference: if user 7 allows 3 and 5, the summary gets
  // 7 with {3, 5}.
  room->roomRemoteControlSummary()->setRemoteControlEnabled(event.allowerUserId(), event.enabledUserIds());
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_MainWidgetNetworkMessageHandler.cpp"
