#pragma once

#include "protocol/ResponseErrorCode.h"

#include <QByteArray>
#include <QString>

// The outcome that a response carries: NoError for success, otherwise a code and a text for the
// user or the log.
class ResponseError {
 public:
  ResponseError() = default;
  // A CommonError with the text.
  explicit ResponseError(const QString& errorText);
  ResponseError(ResponseErrorCode errorCode, const QString& errorText);

  ResponseErrorCode errorCode() const { return m_errorCode; }
  const QString& errorText() const { return m_errorText; }
  // The test every handler of a response uses to tell success from failure.
  bool hasError() const { return m_errorCode != ResponseErrorCode::NoError; }

  // The error element of a response's argument list: no bytes for NoError (its text is dropped),
  // otherwise an argument list of the code (Int8) and the text (String).
  QByteArray toByteArray() const;
  // No bytes give NoError. Bytes that cannot be read give a CommonError, so that a damaged error
  // never passes for success.
  static ResponseError fromByteArray(const QByteArray& bytes);

  QString toString() const;

  friend bool operator==(const ResponseError& a, const ResponseError& b) {
    return a.m_errorCode == b.m_errorCode && a.m_errorText == b.m_errorText;
  }
  friend bool operator!=(const ResponseError& a, const ResponseError& b) { return !(a == b); }

 private:
  ResponseErrorCode m_errorCode = ResponseErrorCode::NoError;
  QString m_errorText;
};
