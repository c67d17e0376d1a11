/*
 * Carries a request id and a crash thread type through an argument list. The type is optional on
 * reading: a list that ends after the id is taken to mean MainThread.
 */
#include "protocol/SimulateServerCrashRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SimulateServerCrashRequest::SimulateServerCrashRequest() : Request(NetworkMessageType::SimulateServerCrashRequest) {}

SimulateServerCrashRequest::SimulateServerCrashRequest(int requestId, CrashThreadType crashThreadType)
    : Request(NetworkMessageType::SimulateServerCrashRequest, requestId), m_crashThreadType(crashThreadType) {}

ArgList SimulateServerCrashRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_crashThreadType);
  return args;
}

SimulateServerCrashRequest SimulateServerCrashRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  // The default keeps one-element lists usable: a list holding just 7 gives request id 7 with
  // MainThread, while a second element, if present, is read as the type.
  const signed char crashThreadType = reader.hasNext() ? reader.nextInt8() : static_cast<signed char>(MainThread);
  return SimulateServerCrashRequest(requestId, CrashThreadType(crashThreadType));
}

QString SimulateServerCrashRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SimulateServerCrashRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  // The cast hands the helper a plain int, so the thread type shows as its number and not as a
  // name.
  helper.append(QStringLiteral("m_crashThreadType"), int(m_crashThreadType));
  return helper.toString();
}
