#pragma once
// The users of the latest search response, one row each in the server's order; my own user is
// never listed. Every change of the phrase sends a search at once; whichever response arrives
// last decides the list.
#include <QAction>
#include <QList>
#include <QString>
#include <QWidget>

class Response;
class ViewContext;

namespace find_user_widget_impl {

class UserListItemWidget;

class UserListWidget : public QWidget {
  Q_OBJECT

 public:
  UserListWidget(ViewContext* viewContext, QWidget* parent = nullptr);

  const QString& searchPhrase() const { return m_searchPhrase; }
  void setSearchPhrase(const QString& phrase);
  const QList<UserListItemWidget*>& rows() const { return m_rows; }
  void relayout();

 signals:
  void createUserActionsRequested(qint64 userId, QList<QAction*>* out);

 public slots:
  void onResponse(const Response& response);

 private:
  ViewContext* m_viewContext;
  QString m_searchPhrase;
  QList<UserListItemWidget*> m_rows;
};

}  // namespace find_user_widget_impl
