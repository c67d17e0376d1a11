#include "protocol/Response.h"

#include "core/prime/ToStringHelper.h"

QString Response::toString() const {
  ToStringHelper helper(QStringLiteral("Response"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_requestId"), m_requestId);
  helper.append(QStringLiteral("m_error.toString()"), m_error.toString());
  return helper.toString();
}
