/*
 * Lets the dialog's pages fetch their wording by name without knowing how translations are stored.
 * The accessors are static and return references, so no Msg object is needed; certificateDetails()
 * still contains placeholders to fill.
 */
#pragma once
// The login dialog's texts in the current display language.
class QString;

namespace user_login_dialog_impl {

class Msg {
 public:
  static const QString& welcomeToQuelda();
  static const QString& loggingIn();
  static const QString& selfRegistration();
  static const QString& registerAccount();
  static const QString& returnToLoginForm();
  static const QString& serverCertificate();
  static const QString& trustCertificate();
  static const QString& doNotTrustCertificate();
  static const QString& trustChangedCertificate();
  static const QString& certificateDetails();
  static const QString& savedPasswordMissing();
};

}  // namespace user_login_dialog_impl
