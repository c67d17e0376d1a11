/*
 * Wraps a password strength level and maps it to a fixed name, a translated text and a color. The
 * mappings are separate switches without a default label, so a new level needs a case in each. A
 * value that is no enumerator falls past them: name logs it and returns the number, displayName
 * hands over to name, and colorName returns a null string.
 */
#include "core/input_validators/PasswordStrength.h"

#include <QDebug>

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

PasswordStrength::PasswordStrength(Value value) : m_value(value) {}

QString PasswordStrength::name() const {
  switch (m_value) {
    case Unacceptable:
      return QStringLiteral("Unacceptable");
    case VeryWeak:
      return QStringLiteral("VeryWeak");
    case Weak:
      return QStringLiteral("Weak");
    case Reasonable:
      return QStringLiteral("Reasonable");
    case Strong:
      return QStringLiteral("Strong");
    case VeryStrong:
      return QStringLiteral("VeryStrong");
  }
  const QString number = QString::number(qint32(m_value));
  qCritical() << "Unexpected m_value:" << number;
  return number;
}

QString PasswordStrength::displayName() const {
  switch (m_value) {
    case Unacceptable:
      return Msg::unacceptable();
    case VeryWeak:
      return Msg::veryWeak();
    case Weak:
      return Msg::weak();
    case Reasonable:
      return Msg::reasonable();
    case Strong:
      return Msg::strong();
    case VeryStrong:
      return Msg::veryStrong();
  }
  return name();
}

QString PasswordStrength::colorName() const {
  switch (m_value) {
    case Unacceptable:
      return QStringLiteral("#ff0000");
    case VeryWeak:
      return QStringLiteral("#ff8000");
    case Weak:
      return QStringLiteral("#ffb000");
    case Reasonable:
      return QStringLiteral("#d8d800");
    case Strong:
      return QStringLiteral("#a8f000");
    case VeryStrong:
      return QStringLiteral("#00e000");
  }
  return QString();
}

// Tests the two ends of the scale alone, so the cast relies on the enumerators having no gaps
// between Unacceptable and VeryStrong. A number out of range is logged and becomes Unacceptable
// instead of an invalid enumerator.
PasswordStrength PasswordStrength::fromInt(int value) {
  if (value < Unacceptable || value > VeryStrong) {
    qCritical() << "Unexpected value:" << value;
    return PasswordStrength(Unacceptable);
  }
  return PasswordStrength(static_cast<Value>(value));
}
