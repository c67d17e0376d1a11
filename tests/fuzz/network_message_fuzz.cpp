// libFuzzer target: the message factory on arbitrary received envelopes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ProtocolFuzzEntries.h"

// The byte array wraps the fuzzer's buffer without copying it, so it must not be used after this
// call. Aborting is how a failed property reaches libFuzzer as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString error = protocol_fuzz::checkNetworkMessageInput(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "network_message_fuzz: %s\n", qPrintable(error));
    std::abort();
  }
  return 0;
}
