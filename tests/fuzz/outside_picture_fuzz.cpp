// libFuzzer target: a picture from outside on arbitrary bytes, read and drawn as the client does.
#include "PictureFuzzEntries.h"
#include "TextFuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::Gui, &picture_fuzz::warmUp);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("outside_picture_fuzz", data, size, &picture_fuzz::checkOutsidePictureInput);
}
