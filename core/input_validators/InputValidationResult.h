#pragma once
// What a validator says about a typed text: validity, a corrected text, a message and its colour.
#include <QString>

class InputValidationResult {
 public:
  InputValidationResult();
  InputValidationResult(bool isValid, const QString& autoreplaceText, const QString& message, const QString& color);

  bool isValid() const { return m_isValid; }
  const QString& autoreplaceText() const { return m_autoreplaceText; }
  const QString& message() const { return m_message; }
  // "#rrggbb"
  const QString& color() const { return m_color; }

  QString toString() const;

  bool operator==(const InputValidationResult& other) const;
  bool operator!=(const InputValidationResult& other) const { return !(*this == other); }

 private:
  bool m_isValid = false;
  QString m_autoreplaceText;
  QString m_message;
  QString m_color;
};
