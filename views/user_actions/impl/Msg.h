#pragma once
// The module's user-visible texts in the display language. Each is built once, on first use.
#include <QString>

namespace user_actions_impl {

class Msg {
 public:
  static const QString& webAPIAccessToken();
  static const QString& renewWebAPIAccessToken();

  // --- Action texts (own account / another account) ---
  static const QString& myUserProfile();
  static const QString& editMyUserPicture();
  static const QString& editUserPicture();
  static const QString& changeMyUserName();
  static const QString& changeUserName();
  static const QString& changeMyUserPassword();
  static const QString& changeUserPassword();
  static const QString& resetUserPassword();
  static const QString& suspendUserAccount();
  static const QString& resumeUserAccount();
  static const QString& enableAdminRole();
  static const QString& disableAdminRole();
  static const QString& deleteUser();
  static const QString& cancelDeletion();
  static const QString& copyLinkToUser();
  static const QString& userAccountSettings();
  static const QString& manageUsers();
  static const QString& createNewUser();
  static const QString& import();
  static const QString& importUsersFromJson();
  static const QString& search();

  // --- Confirmations (%1: the user's display name) ---
  static const QString& suspendConfirmation();
  static const QString& suspendConfirmationText();
  static const QString& resumeConfirmation();
  static const QString& resumeConfirmationText();
  // Rich text: the name must be escaped.
  static const QString& deleteUserConfirmation();
  static const QString& deleteUserConfirmationText();
  static const QString& enableAdminRoleConfirmation();
  static const QString& enableAdminRoleConfirmationText();
  static const QString& disableAdminRoleConfirmation();
  static const QString& disableAdminRoleConfirmationText();

  // --- Import ---
  static const QString& importSendingPageText();
  static const QString& importCompleted();

  // --- Dialogs and their results ---
  static const QString& cannotChangeUserNameTitle();
  static const QString& cannotChangeUserNameText();
  static const QString& userNameChangedTitle();
  static const QString& userNameChangedText();
  static const QString& currentUserName();
  static const QString& newUserName();
  static const QString& cannotChangePasswordTitle();
  static const QString& cannotChangePasswordText();
  static const QString& passwordChangedTitle();
  static const QString& passwordChangedText();
  // Rich text; %1: the user, already escaped.
  static const QString& renewWebApiTokenExplanation();
  static const QString& webApiTokenShownBelow();
  static const QString& webApiTokenNote();
  static const QString& resetPasswordConfirmationTitle();
  static const QString& passwordWillBeReset();
  static const QString& resetPasswordFailureTitle();
  static const QString& cannotResetPasswordText();
  static const QString& passwordSuccessfullyReset();
  static const QString& temporaryLinkShownBelow();
  static const QString& treatLinkAsSecret();
  static const QString& unsavedChanges();
  static const QString& unsavedProfileChanges();
  static const QString& revert();
};

}  // namespace user_actions_impl
