#include "protocol/ResponseErrorCode.h"

#include <QDebug>

QString ResponseErrorCode::name() const {
  switch (m_value) {
    case NoError:
      return QStringLiteral("NoError");
    case CommonError:
      return QStringLiteral("CommonError");
    case ClientError:
      return QStringLiteral("ClientError");
    case ServerError:
      return QStringLiteral("ServerError");
  }
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

ResponseErrorCode ResponseErrorCode::fromInt(int value) {
  if (value < NoError || value > ServerError) {
    qCritical() << "Unexpected value:" << value;
    return CommonError;
  }
  return Value(value);
}
