// libFuzzer target: reading "quelda:" links, as URL commands and as entity links, from arbitrary text.
#include "EntityUrlFuzzEntries.h"
#include "FuzzCheck.h"
#include "TextFuzzTarget.h"
#include "UrlCommandFuzzEntries.h"

namespace {

QString checkLink(const QByteArray& input) {
  FUZZ_CHECK_NESTED(url_command_fuzz::checkUrlCommandInput(input));
  FUZZ_CHECK_NESTED(entity_url_fuzz::checkEntityUrlInput(input));
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  text_fuzz_target::initialize(argc, argv, text_fuzz_target::Application::None, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return text_fuzz_target::runInput("url_command_fuzz", data, size, &checkLink);
}
