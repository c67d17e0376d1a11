#pragma once
// A validator of known verdicts for the text field tests: texts shorter than three characters
// are "Too short" in red; a minimum length of 0 makes the field optional.
#include <QString>

#include "core/input_validators/AbstractInputValidator.h"

namespace mtext_field_test {

class ShortTextValidator : public AbstractInputValidator {
 public:
  explicit ShortTextValidator(int minLength = 1, QString requirements = QString())
      : AbstractInputValidator(minLength, 100, nullptr), m_requirements(std::move(requirements)) {}

  InputValidationResult validate(const QString& text) const override {
    if (text.size() < 3) return InputValidationResult(false, text, QStringLiteral("Too short"), QStringLiteral("#ff0000"));
    return InputValidationResult(true, text, QString(), QStringLiteral("#ff0000"));
  }
  QString requirements() const override { return m_requirements; }

 private:
  QString m_requirements;
};

}  // namespace mtext_field_test
