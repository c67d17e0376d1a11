#pragma once
// A password's strength level with its name, translated display name and colour.
#include <QString>

class PasswordStrength {
 public:
  enum Value : qint32 {
    Unacceptable = 0,
    VeryWeak = 1,
    Weak = 2,
    Reasonable = 3,
    Strong = 4,
    VeryStrong = 5,
  };

  PasswordStrength(Value value);

  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;
  // "#rrggbb"; empty for a value outside the enumeration.
  QString colorName() const;

  // Unacceptable (logged) for a number outside 0 to 5.
  static PasswordStrength fromInt(int value);

  bool operator==(const PasswordStrength& other) const { return m_value == other.m_value; }
  bool operator!=(const PasswordStrength& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
