#include "network/RequestInfo.h"

#include "core/time/UtcClock.h"

RequestInfo::RequestInfo(int requestId) : m_isNull(false), m_requestId(requestId), m_time(UtcClock::nowMillis()) {}
