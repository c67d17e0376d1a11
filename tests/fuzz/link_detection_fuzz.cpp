// libFuzzer target: the link detection in plain text on arbitrary text.
#include "LinkFuzzEntries.h"
#include "TextFuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::None, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("link_detection_fuzz", data, size, &link_fuzz::checkLinkDetectionInput);
}
