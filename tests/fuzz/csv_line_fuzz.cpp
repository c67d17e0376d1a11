// libFuzzer target: the CSV line reader on arbitrary text.
#include "CsvFuzzEntries.h"
#include "TextFuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::None, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("csv_line_fuzz", data, size, &csv_fuzz::checkCsvInput);
}
