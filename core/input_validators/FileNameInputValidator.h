#pragma once
// Accepts a file name without path separators or characters that file systems refuse.
#include "core/input_validators/AbstractInputValidator.h"

class FileNameInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit FileNameInputValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;
  QString requirements() const override;
};
