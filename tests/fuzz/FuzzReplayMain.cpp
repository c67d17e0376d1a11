// The main of a fuzz target in the test build: runs the target's entry over saved inputs, as
// libFuzzer runs it over its corpus, so that the entry and its checks build with the libraries of
// the client and every saved input passes them again.
//
//   <name>_fuzz_replay <file or folder>...
//
// A failed check aborts in the entry, as under the fuzzer. Each input is timed in processor time
// against the target's limit for one input (FuzzLimits.h), the slowest is named at the end, and
// the process may grow by no more than the fuzzer's memory limit.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The files named, and those of the folders named, each folder's in the order of their names.
std::vector<std::filesystem::path> inputPaths(int argc, char** argv) {
  std::vector<std::filesystem::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (!std::filesystem::is_directory(path)) {
      paths.push_back(path);
      continue;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    paths.insert(paths.end(), files.begin(), files.end());
  }
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  const std::vector<std::filesystem::path> paths = inputPaths(argc, argv);
  if (paths.empty()) {
    std::fprintf(stderr, "%s: no inputs\n", program.c_str());
    return 2;
  }
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  const long rssBefore = fuzz_limits::maxRssKiB();
  double slowestSeconds = -1;
  std::string slowest;
  int overLimit = 0;
  for (const std::filesystem::path& path : paths) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "%s: cannot read %s\n", program.c_str(), path.c_str());
      return 2;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const double before = fuzz_limits::processorSeconds();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const double seconds = fuzz_limits::processorSeconds() - before;
    if (seconds > slowestSeconds) {
      slowestSeconds = seconds;
      slowest = path.string();
    }
    if (seconds > fuzz_limits::kMaxReplayProcessorSecondsPerInput) {
      ++overLimit;
      std::fprintf(stderr, "%s: %s took %.3f s of processor time, over the limit of %.3f s\n", program.c_str(),
                   path.c_str(), seconds, fuzz_limits::kMaxReplayProcessorSecondsPerInput);
    }
  }
  const long rssGrowthKiB = fuzz_limits::maxRssKiB() - rssBefore;
  std::printf("%s: %zu inputs; the slowest %s took %.3f s of processor time (limit %.3f s); the process grew by %ld MiB\n",
              program.c_str(), paths.size(), slowest.c_str(), slowestSeconds,
              fuzz_limits::kMaxReplayProcessorSecondsPerInput, rssGrowthKiB / 1024);
  if (rssGrowthKiB > fuzz_limits::kMaxRssGrowthKiB) {
    std::fprintf(stderr, "%s: the inputs took more memory than the fuzzer allows\n", program.c_str());
    return 1;
  }
  return overLimit > 0 ? 1 : 0;
}
