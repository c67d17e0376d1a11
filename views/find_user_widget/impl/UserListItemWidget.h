#pragma once
// One found user: thumbnail, display name above user name (the search phrase highlighted in
// both) and the buttons of the host's actions. A user the cache does not know yet shows by id.
#include <QAction>
#include <QList>
#include <QString>
#include <QWidget>

class MLabel;
class ViewContext;

namespace find_user_widget_impl {

class ActionBar;
class UserThumbnailWidget;

class UserListItemWidget : public QWidget {
  Q_OBJECT

 public:
  UserListItemWidget(qint64 userId, const QString& searchPhrase, ViewContext* viewContext,
                     const QList<QAction*>& actions, QWidget* parent = nullptr);

  qint64 userId() const { return m_userId; }
  void refresh();
  void setCollapsedToMinimumSize(bool collapsed);

  MLabel* nameLabel() const { return m_nameLabel; }
  MLabel* userNameLabel() const { return m_userNameLabel; }
  ActionBar* actionBar() const { return m_actionBar; }
  UserThumbnailWidget* thumbnailWidget() const { return m_thumbnailWidget; }

 public slots:
  void onUsersUpdated(const QList<qint64>& userIds);

 private:
  qint64 m_userId;
  QString m_searchPhrase;
  ViewContext* m_viewContext;
  UserThumbnailWidget* m_thumbnailWidget;
  MLabel* m_nameLabel;
  MLabel* m_userNameLabel;
  ActionBar* m_actionBar;
};

}  // namespace find_user_widget_impl
