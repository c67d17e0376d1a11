// libFuzzer target: the video packet extra data reader on arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "VideoFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString error =
      video_fuzz::checkVideoPacketExtraDataInput(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "video_packet_extra_data_fuzz: %s\n", qPrintable(error));
    std::abort();
  }
  return 0;
}
