/*
 * Checks a password's length and, unless the mode is ExistingPassword, its characters, then
 * reports the estimated strength as message and color. The base class checks the length first, and
 * a failure there ends the validation.
 */
#include "core/input_validators/PasswordInputValidator.h"

#include <algorithm>

#include "core/input_validators/PasswordStrength.h"
#include "core/input_validators/impl/Msg.h"
#include "core/input_validators/impl/PasswordValidationMath_p.h"

using namespace input_validators_impl;

PasswordInputValidator::PasswordInputValidator(ValidationMode mode, QObject* parent)
    : AbstractInputValidator(1, 128, parent), m_validationMode(mode) {}

InputValidationResult PasswordInputValidator::validate(const QString& text) const {
  const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
  // An existing password is judged by the base class alone, so its characters are not examined and
  // no strength is shown.
  if (!lengthResult.isValid() || m_validationMode == ExistingPassword) {
    return lengthResult;
  }
  // The range 33 to 126 is exactly the four classes of PasswordValidationMath together, so the
  // entropy estimate below meets no character without a class.
  const bool hasUnusableUnit =
      std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 33 || ch.unicode() > 126; });
  if (hasUnusableUnit) {
    return InputValidationResult(false, text, Msg::useLatinLettersNumbersAndSpecialCharacters(), errorColor());
  }
  const PasswordStrength strength = PasswordValidationMath::passwordStrength(text);
  // Valid at any strength, even the lowest.
  return InputValidationResult(true, text, Msg::strength() + QStringLiteral(": ") + strength.displayName(),
                               strength.colorName());
}

QString PasswordInputValidator::requirements() const {
  return Msg::passwordRequirements().arg(minLength()).arg(maxLength());
}

#include "core/input_validators/moc_PasswordInputValidator.cpp"
