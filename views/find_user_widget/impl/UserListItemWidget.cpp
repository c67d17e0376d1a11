/*
 * Lays out one row of the search result and keeps its names current. The row stores just the
 * user's id and reads the names from the search cache, once at construction and again whenever the
 * cache reports that id as updated. The actions passed in go straight to the action bar, whose
 * buttons take ownership of them.
 */
#include "views/find_user_widget/impl/UserListItemWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "model_types/User.h"
#include "views/find_user_widget/impl/ActionBar.h"
#include "views/find_user_widget/impl/UserSearchCache.h"
#include "views/find_user_widget/impl/UserThumbnailWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace find_user_widget_impl {

UserListItemWidget::UserListItemWidget(qint64 userId, const QString& searchPhrase, ViewContext* viewContext,
                                       const QList<QAction*>& actions, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_searchPhrase(searchPhrase), m_viewContext(viewContext) {
  m_thumbnailWidget = new UserThumbnailWidget(m_userId, m_viewContext, this);
  m_nameLabel = new MLabel(this);
  m_nameLabel->setTextElidingEnabled(true);
  m_userNameLabel = new MLabel(this);
  m_userNameLabel->setTextElidingEnabled(true);
  m_actionBar = new ActionBar(actions, this);

  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Sizes are given in device-independent units and converted for this widget's screen.
  layout->setSpacing(dpi.dipToLogicalX(4));
  layout->addWidget(m_thumbnailWidget);
  auto* namesLayout = new QVBoxLayout();
  namesLayout->setAlignment(Qt::AlignVCenter);
  namesLayout->setContentsMargins(dpi.dipToLogical(QMargins(2, 2, 2, 2)));
  namesLayout->setSpacing(0);
  namesLayout->addWidget(m_nameLabel);
  namesLayout->addWidget(m_userNameLabel);
  // The stretch factor gives spare width to the names, and in a narrow row the eliding labels are
  // what can shorten.
  layout->addLayout(namesLayout, 1);
  layout->addWidget(m_actionBar, 0, Qt::AlignRight);

  // The row is the receiver, so Qt ends the connection when the list deletes the row.
  connect(UserSearchCache::instance(m_viewContext), &UserSearchCache::usersUpdated, this,
          &UserListItemWidget::onUsersUpdated);
  // Fills the labels at once, since the signal reports just later updates.
  refresh();
}

void UserListItemWidget::onUsersUpdated(const QList<qint64>& userIds) {
  // The signal reaches every row, so those whose user is not in the batch skip the lookup.
  if (userIds.contains(m_userId)) refresh();
}

void UserListItemWidget::refresh() {
  const User user = UserSearchCache::instance(m_viewContext)->findUserByUserId(m_userId);
  const QString idText = QString::number(m_userId);
  // For an unknown user with id 42 both labels read "42" until an update brings the names.
  m_nameLabel->setText(user.isNull() ? idText : user.displayName());
  m_userNameLabel->setText(user.isNull() ? idText : user.userName());
  // The phrase is fixed for the row's lifetime, as a new search result builds new rows.
  m_nameLabel->setTextHighlight(m_searchPhrase, Qt::CaseInsensitive);
  m_userNameLabel->setTextHighlight(m_searchPhrase, Qt::CaseInsensitive);
}

void UserListItemWidget::setCollapsedToMinimumSize(bool collapsed) { m_actionBar->setCollapsedToMinimumSize(collapsed); }

}  // namespace find_user_widget_impl

#include "views/find_user_widget/impl/moc_UserListItemWidget.cpp"
