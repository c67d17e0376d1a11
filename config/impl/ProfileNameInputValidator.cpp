#include "config/ProfileNameInputValidator.h"

#include <QStringList>

#include "config/ApplicationConfig.h"
#include "config/impl/Msg.h"

using namespace application_config_core_impl;

ProfileNameInputValidator::ProfileNameInputValidator(QObject* parent) : AbstractInputValidator(1, 32, parent) {}

InputValidationResult ProfileNameInputValidator::validate(const QString& text) const {
  const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
  if (!lengthResult.isValid()) {
    return lengthResult;
  }
  QStringList messages;
  // From the blank up to and including DEL (127): the settings store escapes DEL in a group name
  // and the cache folder's name escapes it as well.
  for (QChar ch : text) {
    if (ch.unicode() < 32 || ch.unicode() > 127) {
      messages.append(Msg::useEnglishLetters());
      break;
    }
  }
  const QString singleBlanks = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
  if (singleBlanks.size() != text.size()) {
    messages.append(Msg::removeExtraSpaces());
  }
  // The name is a group of the settings store and must not reach another one.
  if (!Profile::isSafeProfileName(text)) {
    messages.append(Msg::profileNameCannotBeAPath());
  }
  if (!messages.isEmpty()) {
    return InputValidationResult(false, text, messages.first(), errorColor());
  }
  if (ApplicationConfig::global()->findProfile(text)) {
    return InputValidationResult(false, text, Msg::thisProfileNameIsAlreadyTaken(), errorColor());
  }
  return InputValidationResult(true, text, QString(), errorColor());
}

QString ProfileNameInputValidator::requirements() const {
  return Msg::profileNameMustBeUnique().arg(minLength()).arg(maxLength());
}

#include "config/moc_ProfileNameInputValidator.cpp"
