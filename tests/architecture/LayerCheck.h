#pragma once
// The layers of the source tree as the code draws them: each top folder includes only itself and
// the folders beneath it in the layer order, and no component includes the implementation (impl/)
// of another component. Read from the files themselves, so that a new include is judged the moment
// it is written, before any build links it.
#include <filesystem>
#include <string>
#include <vector>

namespace architecture_test {

// "a;b;c" or "a,b,c" as a list, empty items dropped.
std::vector<std::string> splitList(const std::string& list);

struct IncludeLine {
  std::string file;  // relative to the root, with '/'
  int line = 0;
  std::string path;  // as written between the quotes
};

// Every quoted include of every .h and .cpp below the top folders `layers` of `root`.
std::vector<IncludeLine> productIncludes(const std::filesystem::path& root, const std::vector<std::string>& layers);

// "file:line: includes "path", ..." for each include of a top folder above the file's own; `layers`
// bottom first.
std::vector<std::string> upwardIncludes(const std::vector<IncludeLine>& includes, const std::vector<std::string>& layers);

// The component of a file or header: the deepest folder on its path with a CMakeLists.txt.
std::string componentOf(const std::filesystem::path& root, const std::string& relativePath);

// "file:line: includes "path", ..." for each include of the impl/ of a component other than the
// file's own.
std::vector<std::string> foreignImplIncludes(const std::filesystem::path& root, const std::vector<IncludeLine>& includes);

// Top folders of `root` that hold a CMakeLists.txt and that the order does not place (the tests,
// benchmarks, CMake helpers, scripts and build folders aside).
std::vector<std::string> unplacedTopFolders(const std::filesystem::path& root, const std::vector<std::string>& layers);

}  // namespace architecture_test
