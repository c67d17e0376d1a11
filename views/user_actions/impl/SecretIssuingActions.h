#pragma once
// The two actions whose answer carries a secret that the client shows once and keeps nowhere else:
// renewing a user's web API access token, and an administrator's reset of another user's password,
// whose temporary password reaches him only inside a login link for that user. Neither secret is
// logged or stored; it lives in the box that shows it and goes when the box is closed.
#include <QWidget>

#include "view_util/InteractiveAction.h"
#include "widgets/tool_widget/ToolWidget.h"

class ForceUserToChangeItsPasswordResponse;
class MButton;
class QLineEdit;
class RenewWebApiAccessTokenResponse;
class Response;
class User;

namespace user_actions_impl {

class WebApiAccessTokenAction : public InteractiveAction {
  Q_OBJECT

 public:
  WebApiAccessTokenAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  void onTriggered() override;

 private:
  qint64 m_userId;
};

class RenewWebApiAccessTokenDialog : public ToolWidget {
 public:
  RenewWebApiAccessTokenDialog(qint64 userId, ViewContext* viewContext);

  static RenewWebApiAccessTokenDialog* popup(qint64 userId, ViewContext* viewContext);

  void setForm();
  void onResponse(const RenewWebApiAccessTokenResponse& response);

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
};

class RenewWebApiAccessTokenForm : public QWidget {
  Q_OBJECT

 public:
  RenewWebApiAccessTokenForm(qint64 userId, ViewContext* viewContext, QWidget* parent);

  static QString explanationText(const User& user);
  MButton* renewButton() const { return m_renewButton; }

 signals:
  void done(const RenewWebApiAccessTokenResponse& response);

 public slots:
  void onRenewButtonClicked();
  void onResponse(const Response& response);

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  MButton* m_renewButton;
};

class RenewWebApiAccessTokenSuccessBox : public QWidget {
 public:
  RenewWebApiAccessTokenSuccessBox(const RenewWebApiAccessTokenResponse& response, qint64 userId,
                                   ViewContext* viewContext, QWidget* parent);

  QLineEdit* tokenField() const { return m_tokenField; }
  MButton* copyButton() const { return m_copyButton; }

 private:
  QLineEdit* m_tokenField;
  MButton* m_copyButton;
};

class ForceUserToChangeItsPasswordAction : public InteractiveAction {
  Q_OBJECT

 public:
  ForceUserToChangeItsPasswordAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  void onTriggered() override;

 public slots:
  void onConfirmed();
  void onResponse(const Response& response);

 private:
  qint64 m_userId;
};

class ForceUserToChangeItsPasswordResponseBox : public QWidget {
 public:
  ForceUserToChangeItsPasswordResponseBox(const ForceUserToChangeItsPasswordResponse& response, qint64 userId,
                                          ViewContext* viewContext, QWidget* parent);

  QSize sizeHint() const override;
  QLineEdit* linkField() const { return m_linkField; }
  MButton* copyButton() const { return m_copyButton; }

 private:
  QLineEdit* m_linkField;
  MButton* m_copyButton;
};

}  // namespace user_actions_impl
