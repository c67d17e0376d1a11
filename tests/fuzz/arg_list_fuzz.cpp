// libFuzzer target: argument lists, argument maps and the sequential reader on arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SerializationFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString error = serialization_fuzz::checkArgListInput(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "arg_list_fuzz: %s\n", qPrintable(error));
    std::abort();
  }
  return 0;
}
