#pragma once
// The user name validator of the forms that create or rename a user: the general name rules, and
// a name no stored user has.
#include "core/input_validators/UserNameInputValidator.h"

class Engine;

class QueldaUserNameInputValidator : public UserNameInputValidator {
  Q_OBJECT

 public:
  QueldaUserNameInputValidator(Engine* engine, QObject* parent);

  InputValidationResult validate(const QString& userName) const override;

 private:
  Engine* m_engine;
};
