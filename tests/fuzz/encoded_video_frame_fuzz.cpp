// libFuzzer target: the encoded video frame reader on arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "VideoFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString error =
      video_fuzz::checkEncodedVideoFrameInput(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "encoded_video_frame_fuzz: %s\n", qPrintable(error));
    std::abort();
  }
  return 0;
}
