#pragma once
// The window of the server's TLS certificate options and the administrator's action that opens
// it (hidden when the server runs in cloud mode).
#include "model_types/ServerSslOptions.h"
#include "view_util/InteractiveAction.h"

#include <QWidget>

class NetworkMessage;
class Response;
class ViewContext;

namespace admin_actions_impl {

class OptionsButtonBar;
class ServerSslOptionsForm;

class ServerSslOptionsAction : public InteractiveAction {
 public:
  ServerSslOptionsAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ServerSslOptionsWidget : public QWidget {
 public:
  ServerSslOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
  static QString titleText();

  const ServerSslOptions& currentOptions() const { return m_currentOptions; }
  ServerSslOptionsForm* form() const { return m_form; }
  OptionsButtonBar* buttonBar() const { return m_buttonBar; }

 private:
  void createControls();
  void connectControls();
  void layoutControls();
  void loadFromServer();
  void onNetworkMessage(const NetworkMessage& message);
  void saveOnServer();
  void onServerSslOptionsFormChanged();
  void onRequestWatcherResponse(const Response& response);

  ViewContext* m_viewContext;
  ServerSslOptions m_currentOptions;
  ServerSslOptionsForm* m_form = nullptr;
  OptionsButtonBar* m_buttonBar = nullptr;
};

}  // namespace admin_actions_impl
