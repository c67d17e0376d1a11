#pragma once
// A read-only view of a found user's profile as the search cache held it when the view was
// made. One per profile at a time: opening another raises the one shown.
#include <QWidget>

class UserProfileFieldsForm;
class ViewContext;

namespace find_user_widget_impl {

class UserProfileOverviewDialog : public QWidget {
  Q_OBJECT

 public:
  UserProfileOverviewDialog(qint64 userId, ViewContext* viewContext, QWidget* parent = nullptr);

  // The host may be null: the overview then opens in a tool window of its own.
  static void popup(qint64 userId, ViewContext* viewContext, QWidget* hostWidget);

  qint64 userId() const { return m_userId; }
  UserProfileFieldsForm* form() const { return m_form; }
  QSize sizeHint() const override;

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  UserProfileFieldsForm* m_form;
};

}  // namespace find_user_widget_impl
