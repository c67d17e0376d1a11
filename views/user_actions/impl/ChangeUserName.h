#pragma once
// Renaming an account (its login name): active administrators rename anybody, their own account
// included. The dialog shows the current name, validates the new one while it is typed and shows
// the server's answer. After renaming the own account the client stores the new login name, logs
// out and, a second later, logs in under it.
#include <QWidget>

#include "view_util/InteractiveAction.h"
#include "widgets/tool_widget/ToolWidget.h"

class EngineEvent;
class MButton;
class MTextField;
class Response;
class SetUserNameResponse;

namespace user_actions_impl {

class ChangeUserNameAction : public InteractiveAction {
  Q_OBJECT

 public:
  ChangeUserNameAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  void onTriggered() override;

 private:
  qint64 m_userId;
};

class ChangeUserNameForm : public QWidget {
  Q_OBJECT

 public:
  // The object name of the timer, a child of the network, that logs in again after an own rename.
  static const char* const ReloginTimerName;

  ChangeUserNameForm(qint64 userId, ViewContext* viewContext, QWidget* parent);

  MTextField* currentNameField() const { return m_currentNameField; }
  MTextField* newNameField() const { return m_newNameField; }
  MButton* saveButton() const { return m_saveButton; }

 signals:
  void done(const SetUserNameResponse& response);

 public slots:
  void adjustControls();
  void onSaveChangesButtonClicked();
  void onEngineEvent(const EngineEvent& event);
  void onResponse(const Response& response);

 private:
  void loadControls();
  void connectControls();

  qint64 m_userId;
  ViewContext* m_viewContext;
  MTextField* m_currentNameField;
  MTextField* m_newNameField;
  MButton* m_saveButton;
};

class ChangeUserNameDialog : public ToolWidget {
  Q_OBJECT

 public:
  ChangeUserNameDialog(qint64 userId, ViewContext* viewContext, QWidget* parent);

  static ChangeUserNameDialog* popup(qint64 userId, ViewContext* viewContext, QWidget* parent);

 public slots:
  void setForm();
  void onResponse(const SetUserNameResponse& response);

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
};

}  // namespace user_actions_impl
