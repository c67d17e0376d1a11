/*
 * Checks the estimate behind the password strength line: the character sets, the entropy computed
 * from them, the level chosen for that entropy, and each level's name and colour. Entropy is the
 * counted length times log2 of the size of the sets in use, so nine digits give 9 * log2(10) =
 * 29.897 bits. The last test captures the log, as values outside the enum must be reported there
 * and still give a usable result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/input_validators/PasswordStrength.h"
#include "core/input_validators/impl/PasswordValidationMath_p.h"
#include "support/LogCapture.h"

using input_validators_impl::PasswordValidationMath;

TEST(PasswordValidationMath, CharacterSetsCoverPrintableAscii) {
  const QString all = PasswordValidationMath::AsciiDigits + PasswordValidationMath::AsciiUppercaseLetters +
                      PasswordValidationMath::AsciiLowercaseLetters + PasswordValidationMath::AsciiSpecialCharacters;
  // 94 is the number of codes from 33 to 126. With exactly that size and every code found below,
  // the sets can hold no duplicate, no space and nothing outside the range.
  ASSERT_EQ(all.size(), 94);
  for (char16_t u = 33; u <= 126; ++u) {
    EXPECT_TRUE(all.contains(QChar(u))) << int(u);
  }
  EXPECT_FALSE(PasswordValidationMath::containsOneOrMoreChars("abc", "xyz"));
  EXPECT_TRUE(PasswordValidationMath::containsOneOrMoreChars("abz", "xyz"));
  EXPECT_FALSE(PasswordValidationMath::containsOneOrMoreChars("", "xyz"));
}

TEST(PasswordValidationMath, EntropyAndLevels) {
  EXPECT_NEAR(PasswordValidationMath::passwordEntropy("123456789"), 29.897, 0.001);
  // Twenty equal letters count as one, log2(26) = 4.700, while the alternating "abababab" counts
  // all eight. Repeating one key therefore adds no strength.
  EXPECT_NEAR(PasswordValidationMath::passwordEntropy("aaaaaaaaaaaaaaaaaaaa"), 4.700, 0.001);
  EXPECT_NEAR(PasswordValidationMath::passwordEntropy("abababab"), 8 * std::log2(26.0), 1e-9);
  EXPECT_EQ(PasswordValidationMath::passwordEntropy(""), 0.0);
  // The space is in none of the sets, so the logarithm is taken of an empty pool and the result is
  // infinite instead of 0. isinf() accepts either sign; the table below rates such a password
  // VeryWeak.
  EXPECT_TRUE(std::isinf(PasswordValidationMath::passwordEntropy("   ")));

  // The rows sit close to the level borders. Nine digits (29.9 bits) are VeryWeak, and six special
  // characters from a set of 32 (6 * 5 = 30 bits) are already Weak.
  const struct {
    const char* password;
    PasswordStrength::Value expected;
  } cases[] = {
      {"123456789", PasswordStrength::VeryWeak},      {"1234567890", PasswordStrength::Weak},
      {"aaaaaaaaaaaaaaaaaaaa", PasswordStrength::VeryWeak},
      {"abcdefg", PasswordStrength::Weak},             {"abcdef", PasswordStrength::VeryWeak},
      {"!@#$%^", PasswordStrength::Weak},              {"!@#$%^&*(", PasswordStrength::Reasonable},
      {"aB1#c", PasswordStrength::Weak},               {"aB1#cD2", PasswordStrength::Reasonable},
      {"aB1#cD2$eF", PasswordStrength::Strong},        {"aB1#cD2$eF3%", PasswordStrength::VeryStrong},
      {"", PasswordStrength::VeryWeak},                {"   ", PasswordStrength::VeryWeak},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PasswordValidationMath::passwordStrength(c.password).value(), c.expected) << c.password;
  }
  // Far past the top level: an infinite entropy still rates as the strongest.
  EXPECT_EQ(PasswordValidationMath::passwordStrength(QString(200, 'a') + "B1#").value(), PasswordStrength::VeryWeak);
  // Cycles through all 94 characters, so no two neighbours are equal and all 200 count, about 1311
  // bits. The 200 equal letters above stay VeryWeak despite their length.
  QString huge;
  for (int i = 0; i < 200; ++i) {
    huge += QChar(33 + (i % 94));
  }
  EXPECT_EQ(PasswordValidationMath::passwordStrength(huge).value(), PasswordStrength::VeryStrong);
}

TEST(PasswordStrength, NamesColoursAndFromInt) {
  const struct {
    PasswordStrength::Value value;
    const char* name;
    const char* displayName;
    const char* color;
  } table[] = {{PasswordStrength::Unacceptable, "Unacceptable", "Unacceptable", "#ff0000"},
               {PasswordStrength::VeryWeak, "VeryWeak", "Very weak", "#ff8000"},
               {PasswordStrength::Weak, "Weak", "Weak", "#ffb000"},
               {PasswordStrength::Reasonable, "Reasonable", "Reasonable", "#d8d800"},
               {PasswordStrength::Strong, "Strong", "Strong", "#a8f000"},
               {PasswordStrength::VeryStrong, "VeryStrong", "Very strong", "#00e000"}};
  // Covers the whole table: looking up known values must log nothing.
  LogCapture log;
  for (const auto& row : table) {
    const PasswordStrength strength(row.value);
    EXPECT_EQ(strength.name(), row.name);
    EXPECT_EQ(strength.displayName(), row.displayName);
    EXPECT_EQ(strength.colorName(), row.color);
    EXPECT_EQ(PasswordStrength::fromInt(int(row.value)), strength);
  }
  EXPECT_EQ(log.count(), 0);

  // The nearest numbers outside the enum on both sides. Each pass has its own capture, so the
  // entry of one cannot satisfy the check of the other.
  for (int bad : {6, -1}) {
    LogCapture badLog;
    EXPECT_EQ(PasswordStrength::fromInt(bad).value(), PasswordStrength::Unacceptable);
    EXPECT_TRUE(badLog.contains(QtCriticalMsg, QString("Unexpected value: %1").arg(bad)));
  }

  LogCapture unexpected;
  // The cast gets past fromInt(), which would have turned 7 into Unacceptable.
  const PasswordStrength odd(static_cast<PasswordStrength::Value>(7));
  EXPECT_TRUE(odd.colorName().isEmpty());
  // Must stay before the call to name(): colorName() returns an empty text silently, while name()
  // writes the log entry checked next.
  EXPECT_EQ(unexpected.count(), 0);
  EXPECT_EQ(odd.name(), "7");
  EXPECT_TRUE(unexpected.contains(QtCriticalMsg, "Unexpected m_value: \"7\""));
  EXPECT_EQ(odd.displayName(), "7");
}
