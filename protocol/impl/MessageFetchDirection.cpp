#include "protocol/MessageFetchDirection.h"

QString MessageFetchDirection::name() const {
  return m_value == Next ? QStringLiteral("Next") : QStringLiteral("Previous");
}
