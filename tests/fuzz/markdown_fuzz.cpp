// libFuzzer target: the stored text of a Markdown message, made into its documents and quote
// through the bounds and the document builder that the history uses.
#include <memory>

#include "MessageKitFuzzEntries.h"
#include "TextFuzzTarget.h"

namespace {

std::unique_ptr<message_kit_fuzz::FuzzProfile> profile;

void warmUp() {
  profile = std::make_unique<message_kit_fuzz::FuzzProfile>();
  message_kit_fuzz::warmUp();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::Widgets, &warmUp);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("markdown_fuzz", data, size, &message_kit_fuzz::checkMarkdownInput);
}
