#pragma once
// The window of the server's TLS certificate options and the administrator's action that opens
// it (hidden when the server runs in cloud mode).
#include "model_types/ServerSslOptions.h"
#include "view_util/InteractiveAction.h"
#include "views/admin_actions/impl/AdminOptionsWindow.h"

class ViewContext;

namespace admin_actions_impl {

class ServerSslOptionsForm;

class ServerSslOptionsAction : public InteractiveAction {
 public:
  ServerSslOptionsAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

extern template class AdminOptionsWindow<ServerSslOptions, ServerSslOptionsForm>;

class ServerSslOptionsWidget : public AdminOptionsWindow<ServerSslOptions, ServerSslOptionsForm> {
 public:
  ServerSslOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
  static QString titleText();
};

}  // namespace admin_actions_impl
