#include "core/input_validators/AbstractInputValidator.h"

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

AbstractInputValidator::AbstractInputValidator(int minLength, int maxLength, QObject* parent)
    : QObject(parent), m_minLength(minLength), m_maxLength(maxLength) {}

QString AbstractInputValidator::errorColor() { return QStringLiteral("#ff0000"); }

InputValidationResult AbstractInputValidator::validate(const QString& text) const {
  if (text.size() < m_minLength) {
    return InputValidationResult(false, text, Msg::mustBeMinCharactersLong().arg(m_minLength), errorColor());
  }
  if (text.size() > m_maxLength) {
    return InputValidationResult(false, text, Msg::mustBeMaxCharactersLong().arg(m_maxLength), errorColor());
  }
  return InputValidationResult(true, text, QString(), errorColor());
}

QString AbstractInputValidator::requirements() const {
  return Msg::mustBeFromToCharactersLong().arg(m_minLength).arg(m_maxLength);
}

#include "core/input_validators/moc_AbstractInputValidator.cpp"
