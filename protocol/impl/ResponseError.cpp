#include "protocol/ResponseError.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

namespace {
const QString kUnreadableErrorText = QStringLiteral("The error of the response cannot be read.");
}  // namespace

ResponseError::ResponseError(const QString& errorText)
    : m_errorCode(ResponseErrorCode::CommonError), m_errorText(errorText) {}

ResponseError::ResponseError(ResponseErrorCode errorCode, const QString& errorText)
    : m_errorCode(errorCode), m_errorText(errorText) {}

QByteArray ResponseError::toByteArray() const {
  if (!hasError()) {
    return QByteArray();
  }
  ArgList args;
  args.appendInt8(m_errorCode.value());
  args.appendString(m_errorText);
  return args.data();
}

ResponseError ResponseError::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty()) {
    return ResponseError();
  }
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Invalid serializedResponseError";
    return ResponseError(kUnreadableErrorText);
  }
  ArgReader reader(args);
  const signed char code = reader.nextInt8();
  const QString text = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args; it=" + reader.toString();
    return ResponseError(kUnreadableErrorText);
  }
  return ResponseError(ResponseErrorCode::fromInt(code), text);
}

QString ResponseError::toString() const {
  ToStringHelper helper(QStringLiteral("ResponseError"));
  helper.append(QStringLiteral("m_errorCode.name()"), m_errorCode.name());
  helper.append(QStringLiteral("m_errorText"), m_errorText);
  return helper.toString();
}
