#include "core/input_validators/ExistingFilePathNameValidator.h"

#include <QFileInfo>

#include "core/input_validators/impl/Msg.h"

ExistingFilePathNameValidator::ExistingFilePathNameValidator(QObject* parent)
    : AbstractInputValidator(1, 4096, parent) {}

InputValidationResult ExistingFilePathNameValidator::validate(const QString& text) const {
  if (!text.isEmpty() && QFileInfo(text).isFile()) {
    return InputValidationResult(true, QString(), QString(), errorColor());
  }
  return InputValidationResult(false, QString(), input_validators_impl::Msg::fileNotFoundAtPath(), errorColor());
}

QString ExistingFilePathNameValidator::requirements() const {
  return input_validators_impl::Msg::pathMustPointToExistingFile();
}

#include "core/input_validators/moc_ExistingFilePathNameValidator.cpp"
