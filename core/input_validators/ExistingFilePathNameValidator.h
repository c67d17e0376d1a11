#pragma once
// Accepts the path of an existing regular file.
#include "core/input_validators/AbstractInputValidator.h"

class ExistingFilePathNameValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit ExistingFilePathNameValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;
  QString requirements() const override;
};
