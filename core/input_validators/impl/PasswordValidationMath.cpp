/*
 * Rates a password in two steps: passwordEntropy computes bits from the collapsed length and the
 * classes present, and passwordStrength cuts them into levels 1 to 5 in steps of 15 bits.
 */
#include "core/input_validators/impl/PasswordValidationMath_p.h"

#include <cmath>

namespace input_validators_impl {

// The four sets share no character, so their sizes add up without double counting: 10 + 26 + 26 +
// 32 = 94.
const QString PasswordValidationMath::AsciiDigits = QStringLiteral("0123456789");
const QString PasswordValidationMath::AsciiUppercaseLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString PasswordValidationMath::AsciiLowercaseLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString PasswordValidationMath::AsciiSpecialCharacters = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");

bool PasswordValidationMath::containsOneOrMoreChars(const QString& text, const QString& chars) {
  for (QChar ch : text) {
    if (chars.contains(ch)) {
      return true;
    }
  }
  return false;
}

double PasswordValidationMath::passwordEntropy(const QString& password) {
  // Runs of one repeated character add hardly anything to guessing effort: count them once.
  QString collapsed;
  collapsed.reserve(password.size());
  for (QChar ch : password) {
    if (collapsed.isEmpty() || collapsed.back() != ch) {
      collapsed += ch;
    }
  }
  int poolSize = 0;
  for (const QString* set : {&AsciiDigits, &AsciiUppercaseLetters, &AsciiLowercaseLetters, &AsciiSpecialCharacters}) {
    if (containsOneOrMoreChars(collapsed, *set)) {
      poolSize += int(set->size());
    }
  }
  // Dividing by ln 2 turns the natural logarithm into bits. An empty text gives pow(0, 0) = 1 and
  // so 0 bits.
  return std::log(std::pow(double(poolSize), double(collapsed.size()))) / 0.6931471805599453;
}

PasswordStrength PasswordValidationMath::passwordStrength(const QString& password) {
  const double quotient = passwordEntropy(password) / 15.0;
  int level;
  // Below 30 bits, minus infinity included, the level is 1. Eight different lowercase letters have
  // about 37.6 bits, a quotient of 2.5 and level 2.
  if (std::isnan(quotient) || quotient < 2.0) {
    level = 1;
  } else if (quotient >= 6.0) {
    // Caps the level: from 90 bits on, the plain cast would give 6 or more.
    level = 5;
  } else {
    level = int(quotient);
  }
  return PasswordStrength::fromInt(level);
}

}  // namespace input_validators_impl
