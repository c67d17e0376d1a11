// libFuzzer target: the transport frame reader on an arbitrary TCP stream.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SerializationFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString error = serialization_fuzz::checkDataFrameInput(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "data_frame_fuzz: %s\n", qPrintable(error));
    std::abort();
  }
  return 0;
}
