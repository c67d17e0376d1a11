#include "core/input_validators/ExistingFilePathNameValidator.h"

#include <QFileInfo>

ExistingFilePathNameValidator::ExistingFilePathNameValidator(QObject* parent)
    : AbstractInputValidator(1, 4096, parent) {}

InputValidationResult ExistingFilePathNameValidator::validate(const QString& text) const {
  if (!text.isEmpty() && QFileInfo(text).isFile()) {
    return InputValidationResult(true, QString(), QString(), errorColor());
  }
  return InputValidationResult(false, QString(), QStringLiteral("File not found at specified path"), errorColor());
}

QString ExistingFilePathNameValidator::requirements() const {
  return QStringLiteral("The path must point to an existing file.");
}

#include "core/input_validators/moc_ExistingFilePathNameValidator.cpp"
