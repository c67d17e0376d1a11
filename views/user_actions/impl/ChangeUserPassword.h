#pragma once
// Changing a user's password: users their own, active administrators anybody's. The dialog asks
// for the current password only of those who are not active administrators, sends one request per
// submission and shows the server's answer. When the profile's own login password changed, the
// client logs out, stores the new password and logs in again, whether or not the dialog is still
// open when the answer arrives.
#include "view_util/InteractiveAction.h"
#include "widgets/tool_widget/ToolWidget.h"

class Response;

namespace user_actions_impl {

class ChangeUserPasswordAction : public InteractiveAction {
  Q_OBJECT

 public:
  ChangeUserPasswordAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  void onTriggered() override;

 private:
  qint64 m_userId;
};

class ChangeUserPasswordDialog : public ToolWidget {
 public:
  ChangeUserPasswordDialog(qint64 userId, ViewContext* viewContext, QWidget* parent);
  ~ChangeUserPasswordDialog() override;

  static ChangeUserPasswordDialog* popup(qint64 userId, ViewContext* viewContext, QWidget* parent);

  qint64 userId() const { return m_userId; }
  void setForm();
  void onFormDone();
  void onResponse(const Response& response);

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
};

}  // namespace user_actions_impl
