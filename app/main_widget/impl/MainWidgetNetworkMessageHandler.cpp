#include "app/main_widget/impl/MainWidgetNetworkMessageHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/user_login_dialog/UserLoginDialog.h"
#include "config/Profile.h"
#include "core/internationalization/Tr.h"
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

namespace {

const QString& handshakeFailedTitle() {
  static const Tr tr({.de = "Verbindungsaufbau zwischen Client und Server fehlgeschlagen",
                      .en = "Client-Server Handshake Failed",
                      .es = "Error en el protocolo de enlace entre cliente y servidor",
                      .fr = "Échec de la négociation entre le client et le serveur",
                      .hu = "A kliens és a kiszolgáló közötti kézfogás sikertelen",
                      .ro = "Negocierea dintre client și server a eșuat",
                      .ru = "Ошибка установления связи между клиентом и сервером",
                      .tr = "İstemci-sunucu el sıkışması başarısız",
                      .uk = "Помилка встановлення зв'язку між клієнтом і сервером",
                      .zh = "客户端与服务器握手失败"});
  return tr.text();
}

const QString& profilePrefix() {
  static const Tr tr({.de = "Profil: ",
                      .en = "Profile: ",
                      .es = "Perfil: ",
                      .fr = "Profil : ",
                      .hu = "Profil: ",
                      .ro = "Profil: ",
                      .ru = "Профиль: ",
                      .tr = "Profil: ",
                      .uk = "Профіль: ",
                      .zh = "配置文件："});
  return tr.text();
}

const QString& userNamePrefix() {
  static const Tr tr({.de = "Benutzername: ",
                      .en = "Username: ",
                      .es = "Nombre de usuario: ",
                      .fr = "Nom d'utilisateur : ",
                      .hu = "Felhasználónév: ",
                      .ro = "Nume utilizator: ",
                      .ru = "Имя пользователя: ",
                      .tr = "Kullanıcı adı: ",
                      .uk = "Ім'я користувача: ",
                      .zh = "用户名："});
  return tr.text();
}

const QString& serverHostPrefix() {
  static const Tr tr({.de = "Host des Chat-Servers: ",
                      .en = "Chat Server Host: ",
                      .es = "Host del servidor de chat: ",
                      .fr = "Hôte du serveur de chat : ",
                      .hu = "Csevegőkiszolgáló gazdagépe: ",
                      .ro = "Gazda serverului de chat: ",
                      .ru = "Хост сервера чата: ",
                      .tr = "Sohbet sunucusu ana bilgisayarı: ",
                      .uk = "Хост сервера чату: ",
                      .zh = "聊天服务器主机："});
  return tr.text();
}

const QString& serverPortPrefix() {
  static const Tr tr({.de = "Port des Chat-Servers: ",
                      .en = "Chat Server Port: ",
                      .es = "Puerto del servidor de chat: ",
                      .fr = "Port du serveur de chat : ",
                      .hu = "Csevegőkiszolgáló portja: ",
                      .ro = "Portul serverului de chat: ",
                      .ru = "Порт сервера чата: ",
                      .tr = "Sohbet sunucusu bağlantı noktası: ",
                      .uk = "Порт сервера чату: ",
                      .zh = "聊天服务器端口："});
  return tr.text();
}

}  // namespace

MainWidgetNetworkMessageHandler::MainWidgetNetworkMessageHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(m_viewContext->network(), &Network::networkMessage, this,
          &MainWidgetNetworkMessageHandler::onNetworkMessage);
}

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

QString MainWidgetNetworkMessageHandler::handshakeFailureText(const QString& errorText, const QString& profileName,
                                                              const QString& userName, const QString& host,
                                                              quint16 port) {
  const QString crlf = QStringLiteral("\r\n");
  return errorText + crlf + crlf + profilePrefix() + profileName + crlf + userNamePrefix() + userName + crlf +
         serverHostPrefix() + host + crlf + serverPortPrefix() + QString::number(port);
}

void MainWidgetNetworkMessageHandler::handle(const HandshakeResponse& response) {
  if (!response.error().hasError()) return;
  Profile* profile = m_viewContext->profile();
  const LoginConfig login = LoginConfig::getFrom(profile);
  QMessageBox box(QMessageBox::Critical, handshakeFailedTitle(),
                  handshakeFailureText(response.error().errorText(), profile->profileName(), login.userName(),
                                       login.queldaServerHost(), login.queldaServerPort()),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.button(QMessageBox::Ok)->setText(TrCommon::ok());
  // The error text comes from the server: shown as it is, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void MainWidgetNetworkMessageHandler::handle(const ScreenSharingFinishedEvent& event) {
  // The room id comes from the network: a room that is not mine has no summary to change.
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(event.roomId());
  if (!room) return;
  room->roomRemoteControlSummary()->setRemoteControlEnabled(event.screenPublisherUserId(), {});
}

void MainWidgetNetworkMessageHandler::handle(const RemoteControlEnabledEvent& event) {
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(event.roomId());
  if (!room) return;
  room->roomRemoteControlSummary()->setRemoteControlEnabled(event.allowerUserId(), event.enabledUserIds());
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_MainWidgetNetworkMessageHandler.cpp"
