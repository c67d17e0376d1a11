#pragma once
// Checks a typed password: only its length when it already exists, and its characters and
// strength when it is being chosen.
#include "core/input_validators/AbstractInputValidator.h"

class PasswordInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  enum ValidationMode : qint32 {
    ExistingPassword = 0,
    NewPassword = 1,
  };

  explicit PasswordInputValidator(ValidationMode mode = ExistingPassword, QObject* parent = nullptr);

  ValidationMode validationMode() const { return m_validationMode; }

  InputValidationResult validate(const QString& text) const override;
  QString requirements() const override;

 private:
  ValidationMode m_validationMode;
};
