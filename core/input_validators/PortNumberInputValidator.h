#pragma once
// Accepts a port number from 1 to 65535.
#include "core/input_validators/AbstractInputValidator.h"

class PortNumberInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit PortNumberInputValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;

  static bool isValid(int port);
};
