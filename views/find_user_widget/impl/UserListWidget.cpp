/*
 * Sends the search phrase to the server and turns the answer into rows. A matching response first
 * fills the search cache, then replaces all rows, asking the host for each user's actions on the
 * way, and relayout() finally puts the rows into a fresh layout.
 */
#include "views/find_user_widget/impl/UserListWidget.h"

#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SearchUserRequest.h"
#include "protocol/SearchUserResponse.h"
#include "view_util/ViewContext.h"
#include "views/find_user_widget/impl/UserListItemWidget.h"
#include "views/find_user_widget/impl/UserSearchCache.h"

namespace find_user_widget_impl {

UserListWidget::UserListWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  relayout();
}

// Sends a request on each call, for an empty phrase too; the rows on display stay until a response
// arrives.
void UserListWidget::setSearchPhrase(const QString& phrase) {
  m_searchPhrase = phrase;
  const SearchUserRequest request(Request::nextRequestId(), phrase);
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  connect(watcher, &RequestWatcher::response, this, &UserListWidget::onResponse);
}

void UserListWidget::onResponse(const Response& response) {
  // Must come before the static_cast, which does not check the type itself. Any other response
  // leaves the present rows alone.
  if (response.type() != NetworkMessageType::SearchUserResponse) return;
  const auto& found = static_cast<const SearchUserResponse&>(response).foundUsers();
  // Comes before the rows are built, because each row reads its names from the cache in its
  // constructor.
  UserSearchCache::instance(m_viewContext)->insertUsers(found);
  qDeleteAll(m_rows);
  // qDeleteAll() leaves the deleted pointers in the list, so it must be cleared before new rows
  // are added.
  m_rows.clear();
  const qint64 myUserId = m_viewContext->model()->myUserId();
  for (const User& user : found.users()) {
    // The signed-in user gets no row, so a result holding just that user shows an empty list.
    if (user.userId() == myUserId) continue;
    QList<QAction*> actions;
    // The receivers must fill the local list before emit returns, which a queued connection would
    // not do.
    emit createUserActionsRequested(user.userId(), &actions);
    m_rows.append(new UserListItemWidget(user.userId(), m_searchPhrase, m_viewContext, actions, this));
  }
  relayout();
}

void UserListWidget::relayout() {
  // A widget accepts no second layout while it has one, so the old one goes first. Deleting a
  // layout leaves its widgets alive, and on the first call the pointer is null, which delete
  // ignores.
  delete layout();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalY(6));
  for (UserListItemWidget* row : std::as_const(m_rows)) {
    row->setCollapsedToMinimumSize(true);
    layout->addWidget(row);
  }
  // Takes up the spare height below, so a few rows stay at the top and are not spread out.
  layout->addStretch();
}

}  // namespace find_user_widget_impl

#include "views/find_user_widget/impl/moc_UserListWidget.cpp"
