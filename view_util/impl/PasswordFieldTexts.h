#pragma once
// The texts of the password and e-mail fields and of the password change form.
#include <QString>

namespace view_util_impl {

struct PasswordFieldTexts {
  static const QString& password();
  static const QString& showPassword();
  static const QString& hidePassword();
  static const QString& emailAddress();
  static const QString& currentPassword();
  static const QString& newPassword();
  static const QString& submit();
};

}  // namespace view_util_impl
