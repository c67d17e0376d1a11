#include "view_util/InteractiveAction.h"

#include <QTimer>

#include "engine/permission_watchers/Permission.h"
#include "engine/permission_watchers/PermissionWatcher.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "view_util/ViewContext.h"
#include "view_util/impl/RequestCopy.h"

InteractiveAction::InteractiveAction(const SvgIcon& icon, const QString& text, ViewContext* viewContext,
                                     QObject* parent)
    : MAction(icon, text, parent), m_viewContext(viewContext) {
  connect(m_viewContext->model(), &Model::modelEvent, this, &InteractiveAction::onModelEvent);
  connect(m_viewContext->network(), &Network::loginStatusChanged, this, &InteractiveAction::refresh);
  connect(this, &QAction::triggered, this, &InteractiveAction::onTriggered, Qt::UniqueConnection);
  // By the next turn the subclass's constructor has set its watcher and flags.
  QTimer::singleShot(0, this, &InteractiveAction::refresh);
}

InteractiveAction::InteractiveAction(const SvgIcon& icon, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(icon, QString(), viewContext, parent) {}

InteractiveAction::InteractiveAction(const QString& text, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(SvgIcon(), text, viewContext, parent) {}

InteractiveAction::InteractiveAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(SvgIcon(), QString(), viewContext, parent) {}

InteractiveAction::~InteractiveAction() = default;

void InteractiveAction::setPermissionWatcher(PermissionWatcher* watcher) {
  if (m_permissionWatcher)
    return;
  m_permissionWatcher = watcher;
  if (m_permissionWatcher)
    connect(m_permissionWatcher, &PermissionWatcher::changed, this, &InteractiveAction::refresh);
  refresh();
}

void InteractiveAction::setRequest(const Request& request) {
  m_request = view_util_impl::copyRequest(request);
}

void InteractiveAction::setHideWhenDenied(bool hideWhenDenied) {
  if (m_isHideWhenDenied == hideWhenDenied)
    return;
  m_isHideWhenDenied = hideWhenDenied;
  refresh();
}

bool InteractiveAction::isPermissionGranted() const {
  return !m_permissionWatcher || m_permissionWatcher->permission().isGranted();
}

void InteractiveAction::refresh() {
  setEnabled(isPermissionGranted());
  setVisible(isPermissionGranted() || !m_isHideWhenDenied);
}

void InteractiveAction::onTriggered() {
  if (m_request)
    m_viewContext->network()->sendUserTriggeredRequest(*m_request, this);
}

void InteractiveAction::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::MyUserIdChanged && m_permissionWatcher)
    m_permissionWatcher->setRequesterUserId(m_viewContext->model()->myUserId());
}
