/*
 * Carries the outcome of one validation as a plain value: validity, replacement text, message and
 * message color. The class does not check that the four fit together, so whoever builds a result
 * keeps them consistent.
 */
#include "core/input_validators/InputValidationResult.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

InputValidationResult::InputValidationResult() = default;

InputValidationResult::InputValidationResult(bool isValid, const QString& autoreplaceText, const QString& message,
                                             const QString& color)
    : m_isValid(isValid), m_autoreplaceText(autoreplaceText), m_message(message), m_color(color) {}

QString InputValidationResult::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  helper.append("m_isValid", m_isValid);
  helper.append("m_autoreplaceText", m_autoreplaceText);
  helper.append("m_message", m_message);
  helper.append("m_color", m_color);
  return helper.toString();
}

// A member added to the class has to be added here too, or results that differ in it compare
// equal.
bool InputValidationResult::operator==(const InputValidationResult& other) const {
  return m_isValid == other.m_isValid && m_autoreplaceText == other.m_autoreplaceText &&
         m_message == other.m_message && m_color == other.m_color;
}
