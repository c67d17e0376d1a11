#include "views/admin_actions/impl/ServerSslOptionsWidget.h"

#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "protocol/ServerSslOptionsChangedEvent.h"
#include "protocol/ServerSslOptionsRequest.h"
#include "protocol/ServerSslOptionsResponse.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminOptionsWindowDefinitions.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/ServerSslOptionsForm.h"

namespace admin_actions_impl {

// --- ServerSslOptionsAction ---

ServerSslOptionsAction::ServerSslOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::ssl(), Msg::serverSideSslOptions(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

bool ServerSslOptionsAction::isPermissionGranted() const {
  // A cloud server's certificate is not the administrator's to choose.
  return InteractiveAction::isPermissionGranted() && !viewContext()->network()->isCloudModeEnabled();
}

void ServerSslOptionsAction::onTriggered() { ServerSslOptionsWidget::popup(viewContext()); }

// --- ServerSslOptionsWidget ---

template <>
struct AdminOptionsShape<ServerSslOptions> {
  using LoadRequest = ServerSslOptionsRequest;
  using Response = ServerSslOptionsResponse;
  using ChangedEvent = ServerSslOptionsChangedEvent;
  static constexpr bool clearsPasswords = true;
  static AdminOptionsWindowLook look() { return {}; }
  static const ServerSslOptions& optionsOf(const Response& response) { return response.serverSslOptions(); }
  static const ServerSslOptions& optionsOf(const ChangedEvent& event) { return event.serverSslOptions(); }
  static SetServerSslOptionsRequest saveRequest(const ServerSslOptionsForm& form) {
    ServerSslOptions options;
    bool changePrivateKeyPassword = false;
    form.saveTo(&options, &changePrivateKeyPassword);
    return SetServerSslOptionsRequest(Request::nextRequestId(), options, changePrivateKeyPassword);
  }
};

template class AdminOptionsWindow<ServerSslOptions, ServerSslOptionsForm>;

QString ServerSslOptionsWidget::titleText() { return Msg::serverSslOptions(); }

void ServerSslOptionsWidget::popup(ViewContext* viewContext) {
  AdminOptionsToolWidgetSetUp setUp;
  setUp.keyName = QStringLiteral("ServerSslOptionsWidget");
  AdminOptionsWindow::popup<ServerSslOptionsWidget>(viewContext, setUp);
}

ServerSslOptionsWidget::ServerSslOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : AdminOptionsWindow(viewContext, parent) {
  setWindowTitle(titleText());
}

}  // namespace admin_actions_impl
