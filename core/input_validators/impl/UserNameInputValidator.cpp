/*
 * Checks a user name and proposes a corrected one, in lower case and without units outside 33 to
 * 126. Upper case alone is no error: "Alice" is valid with the replacement "alice", while "Al ice"
 * is invalid with the same replacement.
 */
#include "core/input_validators/UserNameInputValidator.h"

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

UserNameInputValidator::UserNameInputValidator(QObject* parent) : AbstractInputValidator(1, 128, parent) {}

InputValidationResult UserNameInputValidator::validate(const QString& text) const {
  const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
  if (!lengthResult.isValid()) {
    return lengthResult;
  }
  QString corrected;
  bool hasUnprintable = false;
  for (QChar ch : text) {
    if (ch.unicode() >= 33 && ch.unicode() <= 126) {
      corrected += ch.toLower();
    } else {
      hasUnprintable = true;
    }
  }
  // A valid result can still differ from the input in case, so a caller that wants the lowercase
  // name must take the replacement text.
  return InputValidationResult(!hasUnprintable, corrected,
                               hasUnprintable ? Msg::useAsciiPrintableCharactersOnly() : QString(), errorColor());
}

QString UserNameInputValidator::requirements() const {
  return Msg::userNameRequirements().arg(minLength()).arg(maxLength());
}

#include "core/input_validators/moc_UserNameInputValidator.cpp"
