/*
 * Finds or makes the action set of a view context. The set is a direct QObject child of the
 * context and is marked by a fixed object name. The lookup tries that child first, so repeated
 * calls for one context give the same object.
 */
#include "views/admin_actions/impl/AdminActionsImpl.h"

#include "core/prime/StringUtil.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/DirectoryServerOptionsWidget.h"
#include "views/admin_actions/impl/PushNotificationOptionsWidget.h"
#include "views/admin_actions/impl/ServerCrashReportsWidget.h"
#include "views/admin_actions/impl/ServerHealthWidget.h"
#include "views/admin_actions/impl/ServerSslOptionsWidget.h"
#include "views/admin_actions/impl/UserSelfRegistrationOptionsWidget.h"
#include "views/admin_actions/impl/smtp_server_options/SmtpServerOptionsWidget.h"

AdminActions::AdminActions(QObject* parent) : QObject(parent) {}

AdminActions* AdminActions::instance(ViewContext* viewContext) {
  // The search and setObjectName() share this name. If they differed, the next call would find
  // nothing and make a second set.
  static const QString name = StringUtil::shortClassNameFromFullMethodName(
      QStringLiteral("static AdminActions *AdminActions::instance(ViewContext *)"));
  // The search doesn't descend, so a set belonging to a context nested under this one isn't taken
  // for its own.
  if (auto* existing = viewContext->findChild<AdminActions*>(name, Qt::FindDirectChildrenOnly)) return existing;
  auto* actions = new admin_actions_impl::AdminActionsImpl(viewContext);
  actions->setObjectName(name);
  return actions;
}

namespace admin_actions_impl {

// The actions receive the set while it is still being constructed. An action's constructor must
// therefore not call the set's getters, as the pointers after its own aren't filled yet.
AdminActionsImpl::AdminActionsImpl(ViewContext* viewContext)
    : AdminActions(viewContext),
      m_showServerCrashReportsAction(new ShowServerCrashReportsAction(viewContext, this)),
      m_simulateServerCrashAction(new SimulateServerCrashAction(viewContext, this)),
      m_showServerHealthAction(new ShowServerHealthAction(viewContext, this)),
      m_directoryServerOptionsAction(new DirectoryServerOptionsAction(viewContext, this)),
      m_serverSslOptionsAction(new ServerSslOptionsAction(viewContext, this)),
      m_pushNotificationOptionsAction(new PushNotificationOptionsAction(viewContext, this)),
      m_smtpServerOptionsAction(new SmtpServerOptionsAction(viewContext, this)),
      m_userSelfRegistrationOptionsAction(new UserSelfRegistrationOptionsAction(viewContext, this)) {}

}  // namespace admin_actions_impl

#include "views/admin_actions/moc_AdminActions.cpp"
