#pragma once
#include <QObject>

class HandshakeResponse;
class LoginResponse;
class NetworkMessage;
class RemoteControlEnabledEvent;
class ScreenSharingFinishedEvent;
class ViewContext;

namespace main_widget_impl {

// The few server messages that concern the main widget itself: a refused handshake is told to
// the user with the profile's server settings; who may control whose screen goes to the room's
// summary.
class MainWidgetNetworkMessageHandler : public QObject {
  Q_OBJECT

 public:
  MainWidgetNetworkMessageHandler(ViewContext* viewContext, QObject* parent);

  void handle(const HandshakeResponse& response);
  void handle(const LoginResponse& response);
  void handle(const ScreenSharingFinishedEvent& event);
  void handle(const RemoteControlEnabledEvent& event);

  // What the handshake failure box says.
  static QString handshakeFailureText(const QString& errorText, const QString& profileName, const QString& userName,
                                      const QString& host, quint16 port);

 public slots:
  void onNetworkMessage(const NetworkMessage& message);

 private:
  ViewContext* m_viewContext;
};

}  // namespace main_widget_impl
