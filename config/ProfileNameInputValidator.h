#pragma once
// Checks a profile name typed by the user: printable ASCII, no extra blanks, nothing that would
// reach another settings group, and not the name of an existing profile (ignoring case).
#include "core/input_validators/AbstractInputValidator.h"

class ProfileNameInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit ProfileNameInputValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;
  QString requirements() const override;
};
