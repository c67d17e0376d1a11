#pragma once
// Tells the user, above the profile's views, that the automatic login waits for the saved password
// from the system's keyring (which may wait for the user to unlock it), and offers the login
// dialog instead. Goes away by itself once the configuration has the passwords.
#include "app/main_widget/impl/LoginBanner.h"

class ViewContext;

namespace main_widget_impl {

class PasswordWaitBanner : public LoginBanner {
 public:
  explicit PasswordWaitBanner(ViewContext* viewContext);

  static const QString& waitingText();
  static const QString& logInByHandText();

 protected:
  QColor tint() const override;
};

}  // namespace main_widget_impl
