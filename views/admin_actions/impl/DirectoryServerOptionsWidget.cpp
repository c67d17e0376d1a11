#include "views/admin_actions/impl/DirectoryServerOptionsWidget.h"

#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "protocol/DirectoryServerOptionsChangedEvent.h"
#include "protocol/DirectoryServerOptionsRequest.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/AdminOptionsWindowDefinitions.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "views/admin_actions/impl/DirectoryServerOptionsForm.h"

namespace admin_actions_impl {

// --- DirectoryServerOptionsAction ---

DirectoryServerOptionsAction::DirectoryServerOptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::directoryService(), Msg::directoryServer(), viewContext, parent) {
  setPermissionWatcher(
      new AdminActionPermissionWatcher(viewContext->model()->myUserId(), viewContext->model()->engine(), this));
}

void DirectoryServerOptionsAction::onTriggered() { DirectoryServerOptionsWidget::popup(viewContext()); }

// --- DirectoryServerOptionsWidget ---

template <>
struct AdminOptionsShape<DirectoryServerOptions> {
  using LoadRequest = DirectoryServerOptionsRequest;
  using Response = DirectoryServerOptionsResponse;
  using ChangedEvent = DirectoryServerOptionsChangedEvent;
  static constexpr bool clearsPasswords = true;
  static AdminOptionsWindowLook look() { return {}; }
  static const DirectoryServerOptions& optionsOf(const Response& response) { return response.directoryServerOptions(); }
  static const DirectoryServerOptions& optionsOf(const ChangedEvent& event) { return event.directoryServerOptions(); }
  static SetDirectoryServerOptionsRequest saveRequest(const DirectoryServerOptionsForm& form) {
    DirectoryServerOptions options;
    bool changeAdminPassword = false;
    form.saveTo(&options, &changeAdminPassword);
    return SetDirectoryServerOptionsRequest(Request::nextRequestId(), options, changeAdminPassword);
  }
};

template class AdminOptionsWindow<DirectoryServerOptions, DirectoryServerOptionsForm>;

QString DirectoryServerOptionsWidget::titleText() { return Msg::directoryServerOptions(); }

void DirectoryServerOptionsWidget::popup(ViewContext* viewContext) {
  AdminOptionsToolWidgetSetUp setUp;
  setUp.keyName = QStringLiteral("DirectoryServerOptionsWidget");
  AdminOptionsWindow::popup<DirectoryServerOptionsWidget>(viewContext, setUp);
}

DirectoryServerOptionsWidget::DirectoryServerOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : AdminOptionsWindow(viewContext, parent) {
  setWindowTitle(titleText());
}

}  // namespace admin_actions_impl
