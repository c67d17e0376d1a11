#include "view_util/InteractiveConfirmationBox.h"

#include "engine/permission_watchers/Permission.h"
#include "engine/permission_watchers/PermissionWatcher.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "view_util/ViewContext.h"
#include "view_util/impl/RequestCopy.h"
#include "widgets/maction/MAction.h"

InteractiveConfirmationBox::InteractiveConfirmationBox(const QString& title, const QString& text,
                                                       const PermissionWatcher* permissionWatcher,
                                                       ViewContext* viewContext)
    : MConfirmationBox(title, text, nullptr),
      m_permissionWatcher(permissionWatcher ? permissionWatcher->clone(this) : nullptr),
      m_viewContext(viewContext) {
  connect(this, &MConfirmationBox::confirmed, this, &InteractiveConfirmationBox::onConfirmed);
  if (m_permissionWatcher)
    connect(m_permissionWatcher, &PermissionWatcher::changed, this, &InteractiveConfirmationBox::refresh);
}

InteractiveConfirmationBox::~InteractiveConfirmationBox() = default;

void InteractiveConfirmationBox::setRequest(const Request& request) {
  m_request = view_util_impl::copyRequest(request);
}

void InteractiveConfirmationBox::refresh() {
  const bool isGranted = !m_permissionWatcher || m_permissionWatcher->permission().isGranted();
  yesAction()->setEnabled(isGranted && isPreconfirmed());
}

void InteractiveConfirmationBox::onConfirmed() {
  if (!m_request)
    return;
  onRequestSent(m_viewContext->network()->sendUserTriggeredRequest(*m_request, m_viewContext));
}

void InteractiveConfirmationBox::onRequestSent(RequestWatcher* watcher) { Q_UNUSED(watcher); }

#include "view_util/moc_InteractiveConfirmationBox.cpp"
