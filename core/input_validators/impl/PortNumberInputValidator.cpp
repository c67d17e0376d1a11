/*
 * Checks a port number typed as text: length first, then characters, then value. Digits are
 * gathered into the replacement text and other characters dropped, but the result is still invalid
 * if there were any: "80a" offers "80" together with an error message.
 */
#include "core/input_validators/PortNumberInputValidator.h"

#include <QStringList>

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

PortNumberInputValidator::PortNumberInputValidator(QObject* parent) : AbstractInputValidator(1, 5, parent) {}

bool PortNumberInputValidator::isValid(int port) { return port >= 1 && port <= 65535; }

InputValidationResult PortNumberInputValidator::validate(const QString& text) const {
  const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
  if (!lengthResult.isValid()) {
    return lengthResult;
  }
  QStringList problems;
  QString digits;
  bool hasNonDigit = false;
  for (QChar ch : text) {
    const bool isDigit = (ch.unicode() >= '0' && ch.unicode() <= '9') ||
                         (ch.unicode() >= 128 && ch.category() == QChar::Number_DecimalDigit);
    if (isDigit) {
      digits += ch;
    } else {
      hasNonDigit = true;
    }
  }
  if (hasNonDigit) {
    problems.append(Msg::useNumbersOnly());
  }
  bool ok = false;
  // Without any digits toInt fails and ok is false. Leading zeros are accepted: "00080" reads as
  // 80, while the replacement keeps the zeros.
  const int port = digits.toInt(&ok, 10);
  if (!ok || !isValid(port)) {
    problems.append(Msg::portNumberRange());
  }
  // The first problem wins. For an empty list value(0) returns an empty string, so a valid port
  // has no message.
  return InputValidationResult(problems.isEmpty(), digits, problems.value(0), errorColor());
}

#include "core/input_validators/moc_PortNumberInputValidator.cpp"
