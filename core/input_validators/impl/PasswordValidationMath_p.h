#pragma once
// Estimates a password's entropy from its length and the classes of characters it uses.
#include <QString>

#include "core/input_validators/PasswordStrength.h"

namespace input_validators_impl {

class PasswordValidationMath {
 public:
  PasswordValidationMath() = delete;

  static const QString AsciiDigits;
  static const QString AsciiUppercaseLetters;
  static const QString AsciiLowercaseLetters;
  static const QString AsciiSpecialCharacters;

  // Bits; 0 for an empty text, minus infinity when no unit belongs to any class.
  static double passwordEntropy(const QString& password);
  static PasswordStrength passwordStrength(const QString& password);
  static bool containsOneOrMoreChars(const QString& text, const QString& chars);
};

}  // namespace input_validators_impl
