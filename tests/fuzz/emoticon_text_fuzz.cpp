// libFuzzer target: finding and replacing emoticons in arbitrary text.
#include "EmoticonFuzzEntries.h"
#include "TextFuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::Widgets, &emoticon_fuzz::warmUp);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("emoticon_text_fuzz", data, size, &emoticon_fuzz::checkEmoticonInput);
}
