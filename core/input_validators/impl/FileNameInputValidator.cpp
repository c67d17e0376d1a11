#include "core/input_validators/FileNameInputValidator.h"

#include <QRegularExpression>

#include "core/input_validators/impl/Msg.h"

using namespace input_validators_impl;

namespace {

// Control code units and the characters that file systems or shells refuse in a name.
const QRegularExpression& invalidSymbolsRegExp() {
  static const QRegularExpression pattern(QStringLiteral("[\\x{0000}-\\x{001f}\\x{007f}\\\\/:*?\"<>|]"));
  return pattern;
}

}  // namespace

FileNameInputValidator::FileNameInputValidator(QObject* parent) : AbstractInputValidator(1, 4096, parent) {}

InputValidationResult FileNameInputValidator::validate(const QString& text) const {
  const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
  if (!lengthResult.isValid()) {
    return lengthResult;
  }
  const QString name = text.trimmed();
  if (name.isEmpty()) {
    return InputValidationResult(false, QString(),
                                 QStringLiteral("File name must contain at least one printable character"),
                                 errorColor());
  }
  if (name.contains(invalidSymbolsRegExp())) {
    QString cleaned = name;
    cleaned.remove(invalidSymbolsRegExp());
    return InputValidationResult(
        false, cleaned,
        QStringLiteral("File name cannot contain following characters \\/:*?\"<>| or control characters"),
        errorColor());
  }
  if (name.endsWith(QLatin1Char('.'))) {
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1) == QLatin1Char('.')) {
      --end;
    }
    return InputValidationResult(false, name.left(end), QStringLiteral("File name can not end with a dot"),
                                 errorColor());
  }
  return InputValidationResult(true, name, QString(), errorColor());
}

QString FileNameInputValidator::requirements() const {
  return Msg::fileNameRequirements().arg(minLength()).arg(maxLength());
}

#include "core/input_validators/moc_FileNameInputValidator.cpp"
