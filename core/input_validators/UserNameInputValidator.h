#pragma once
// Accepts a user name of printable ASCII characters; the corrected text is lower-cased.
#include "core/input_validators/AbstractInputValidator.h"

class UserNameInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit UserNameInputValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;
  QString requirements() const override;
};
