#include "core/input_validators/EmailAddressInputValidator.h"

#include <QRegularExpression>

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

namespace {

const QRegularExpression& regExp() {
  static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9._-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}$"));
  return pattern;
}

}  // namespace

EmailAddressInputValidator::EmailAddressInputValidator(QObject* parent) : AbstractInputValidator(1, 253, parent) {}

InputValidationResult EmailAddressInputValidator::validate(const QString& text) const {
  // The length limits only go into the requirements text: the pattern alone decides.
  if (!regExp().match(text).hasMatch()) {
    return InputValidationResult(false, text, Msg::invalidEmailAddressFormat(), errorColor());
  }
  return InputValidationResult(true, text, QString(), errorColor());
}

#include "core/input_validators/moc_EmailAddressInputValidator.cpp"
