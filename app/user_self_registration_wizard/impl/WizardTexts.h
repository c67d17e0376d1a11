/*
 * Declares static getters that need no instance and return references, so reading a text copies
 * nothing unless the caller stores it by value.
 */
#pragma once
#include <QString>

namespace user_self_registration_wizard_impl {

// The wizard's own texts in the display language.
class WizardTexts {
 public:
  static const QString& serverPage();
  static const QString& userNamePage();
  static const QString& userNameTaken();
  static const QString& emailPage();
  static const QString& codePage();
  static const QString& codeLabel();
  static const QString& invalidCode();
  static const QString& passwordPage();
  // Two markers to fill: %1 is the user, %2 the server.
  static const QString& successPage();
  static const QString& loginToTheServer();
  static const QString& registrationDisabled();
};

}  // namespace user_self_registration_wizard_impl
