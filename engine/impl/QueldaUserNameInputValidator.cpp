/*
 * Adds a check against the known users to the base class's rules for a user name, so a name passes
 * only if it is well formed and not yet in use.
 */
#include "engine/QueldaUserNameInputValidator.h"

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "model_types/User.h"

QueldaUserNameInputValidator::QueldaUserNameInputValidator(Engine* engine, QObject* parent)
    : UserNameInputValidator(parent), m_engine(engine) {}

InputValidationResult QueldaUserNameInputValidator::validate(const QString& userName) const {
  const InputValidationResult result = UserNameInputValidator::validate(userName);
  if (!result.isValid())
    return result;
  // Reached only for a name the base rules accept, so a malformed one costs no look-up and keeps
  // its own message.
  if (m_engine->userEngine()->findUserByUserName(userName).isNull())
    return result;
  return InputValidationResult(false, userName,
                               QStringLiteral("The \"") + userName + QStringLiteral("\" username is already taken"),
                               QStringLiteral("#ff0000"));
}

#include "engine/moc_QueldaUserNameInputValidator.cpp"
