// libFuzzer target: the TeX formula typesetter of LaTeX messages on arbitrary text.
#include "FormulaFuzzEntries.h"
#include "TextFuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::Gui, &formula_fuzz::warmUp);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("tex_formula_fuzz", data, size, &formula_fuzz::checkFormulaInput);
}
