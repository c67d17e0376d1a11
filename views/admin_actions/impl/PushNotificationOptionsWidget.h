#pragma once
// Push notifications for the whole server: the options window with its form and information
// button, the test form that asks the server for a test notification, and the administrator's
// action that opens the window.
#include "model_types/PushNotificationOptions.h"
#include "view_util/InteractiveAction.h"
#include "views/admin_actions/impl/AdminOptionsWindow.h"
#include "widgets/info_button/InfoButton.h"

#include <QWidget>

class MButton;
class MCheckBox;
class ViewContext;

namespace admin_actions_impl {

class PushNotificationOptionsAction : public InteractiveAction {
 public:
  PushNotificationOptionsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class PushNotificationInfoButton : public InfoButton {
 public:
  explicit PushNotificationInfoButton(QWidget* parent);
};

class PushNotificationOptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit PushNotificationOptionsForm(QWidget* parent);

  void loadFrom(const PushNotificationOptions& options);
  PushNotificationOptions toPushNotificationOptions() const;

  MCheckBox* checkBox() const { return m_checkBox; }

 signals:
  void changed();

 private:
  MCheckBox* m_checkBox;
};

extern template class AdminOptionsWindow<PushNotificationOptions, PushNotificationOptionsForm>;

class PushNotificationOptionsWidget : public AdminOptionsWindow<PushNotificationOptions, PushNotificationOptionsForm> {
 public:
  PushNotificationOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
  static QString titleText();
};

class TestPushNotificationsForm : public QWidget {
 public:
  TestPushNotificationsForm(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext, QWidget* opener);

  MButton* myselfButton() const { return m_myselfButton; }
  MButton* allUsersButton() const { return m_allUsersButton; }

 private:
  void onSendToUsersBtnClicked(MButton* clicked);

  ViewContext* m_viewContext;
  MButton* m_myselfButton;
  MButton* m_allUsersButton;
};

}  // namespace admin_actions_impl
