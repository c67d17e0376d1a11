#pragma once
// Non-null messages of every picture, presence, session, account change, user creation and
// self-registration class, with every field away from its default and the secrets below inside
// them, for the tests that must hold for every message of these families.
#include <QString>
#include <QStringList>
#include <vector>

#include "MessageTableChecks.h"

namespace protocol_test {

// Values that no debug text or log line may ever show, in any form.
struct UserAccountSecrets {
  static QString initialPassword();
  static QString currentPassword();
  static QString newPassword();
  static QString temporaryPassword();
  static QString importedPassword();
  static QString registrationPassword();
  static QString verificationCode();
  // Each secret as text and as the hexadecimal and Base64 forms of its UTF-8 bytes.
  static QStringList forms();
};

// One sample per class, with the leading elements its reader needs. DeleteUserSessionRequest logs
// the reader's own error text instead of "Wrong args:", so its damaged lists are checked apart.
std::vector<MessageSample> userAccountMessageSamples();

}  // namespace protocol_test
