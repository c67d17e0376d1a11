#pragma once
// Accepts a host name or an address literal; the corrected text is lower-cased and cleaned.
#include "core/input_validators/AbstractInputValidator.h"

class HostNameInputValidator : public AbstractInputValidator {
  Q_OBJECT

 public:
  explicit HostNameInputValidator(QObject* parent = nullptr);

  InputValidationResult validate(const QString& text) const override;
};
