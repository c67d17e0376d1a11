#pragma once
// Whether people may register their own accounts, and whether their e-mail address is confirmed
// first: the administrator's action, the window and its form with a link to the SMTP settings.
#include "model_types/UserSelfRegistrationOptions.h"
#include "view_util/InteractiveAction.h"
#include "views/admin_actions/impl/AdminOptionsWindow.h"

#include <QWidget>

class MCheckBox;
class QLabel;
class ViewContext;

namespace admin_actions_impl {

class UserSelfRegistrationOptionsAction : public InteractiveAction {
 public:
  UserSelfRegistrationOptionsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class UserSelfRegistrationOptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit UserSelfRegistrationOptionsForm(QWidget* parent);

  void loadFrom(const UserSelfRegistrationOptions& options);
  UserSelfRegistrationOptions toUserSelfRegistrationOptions() const;

  MCheckBox* enabledCheckBox() const { return m_enabledCheckBox; }
  MCheckBox* emailCheckBox() const { return m_emailCheckBox; }
  QLabel* smtpHint() const { return m_smtpHint; }

 signals:
  void changed();
  void showServerSmtpOptions();

 public slots:
  void onChanged();
  void adjustControls();
  void openServerSmtpOptionsForm(const QString& link);

 private:
  MCheckBox* m_enabledCheckBox;
  MCheckBox* m_emailCheckBox;
  QLabel* m_smtpHint;
};

extern template class AdminOptionsWindow<UserSelfRegistrationOptions, UserSelfRegistrationOptionsForm>;

class UserSelfRegistrationOptionsWidget
    : public AdminOptionsWindow<UserSelfRegistrationOptions, UserSelfRegistrationOptionsForm> {
 public:
  UserSelfRegistrationOptionsWidget(ViewContext* viewContext, QWidget* parent);

  // The title is the window's caption.
  static void popup(const QString& title, ViewContext* viewContext);
};

}  // namespace admin_actions_impl
