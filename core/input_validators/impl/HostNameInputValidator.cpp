#include "core/input_validators/HostNameInputValidator.h"

#include <QStringList>

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

namespace {

bool isAsciiLetterOrDigit(QChar ch) {
  const char16_t u = ch.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

}  // namespace

HostNameInputValidator::HostNameInputValidator(QObject* parent) : AbstractInputValidator(1, 253, parent) {}

InputValidationResult HostNameInputValidator::validate(const QString& text) const {
  const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
  if (!lengthResult.isValid()) {
    return lengthResult;
  }
  QStringList problems;
  QString corrected;
  QChar previous;  // null at the start
  for (QChar unit : text) {
    const QChar ch = unit.toLower();
    const bool isWideLetterOrDigit =
        ch.unicode() >= 128 && (ch.isLetter() || ch.category() == QChar::Number_DecimalDigit);
    if (isAsciiLetterOrDigit(ch) || ch == QLatin1Char('-') || ch == QLatin1Char(':') || isWideLetterOrDigit) {
      corrected += ch;
    } else if (ch == QLatin1Char('.')) {
      if (previous == QLatin1Char('.')) {
        problems.append(Msg::multipleConsecutiveDots());
      } else {
        corrected += ch;
      }
    } else {
      problems.append(Msg::useOnlyHostNameCharacters());
    }
    previous = ch;
  }
  if (corrected.startsWith(QLatin1Char('.'))) {
    problems.append(Msg::noDotsAtHostNameBeginning());
  }
  if (corrected.endsWith(QLatin1Char('.'))) {
    problems.append(Msg::noDotsAtHostNameEnd());
  }
  return InputValidationResult(problems.isEmpty(), corrected, problems.value(0), errorColor());
}

#include "core/input_validators/moc_HostNameInputValidator.cpp"
