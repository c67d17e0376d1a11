/*
 * Stamps a request id with the monotonic time of its construction.
 */
#include "network/RequestInfo.h"

#include "core/time/MonotonicClock.h"

RequestInfo::RequestInfo(int requestId) : m_isNull(false), m_requestId(requestId), m_time(MonotonicClock::nowMillis()) {}
