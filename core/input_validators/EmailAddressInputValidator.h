#pragma once
// Accepts an e-mail address of the usual local@domain.tld form.
#include "core/input_validators/AbstractInputValidator.h"

class EmailAddressInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit EmailAddressInputValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;
};
