#pragma once
// Base of the validators of typed texts. They never block typing: a text field shows the result's
// message under itself and asks the result whether the text is acceptable.
#include <QObject>
#include <QString>

#include "core/input_validators/InputValidationResult.h"

class AbstractInputValidator : public QObject {
  Q_OBJECT

 public:
  // Lengths in UTF-16 code units.
  AbstractInputValidator(int minLength, int maxLength, QObject* parent);

  int minLength() const { return m_minLength; }
  int maxLength() const { return m_maxLength; }

  // The length check; subclasses run it first where their own rules build on it.
  virtual InputValidationResult validate(const QString& text) const;
  virtual QString requirements() const;

  // The colour of every message but the password strength line.
  static QString errorColor();

 private:
  int m_minLength;
  int m_maxLength;
};
