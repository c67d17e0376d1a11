/*
 * Reads the quoted includes out of the source files as plain text and judges them by a layer
 * order, bottom first, and by the folders that hold a CMakeLists.txt. The list from
 * productIncludes() feeds both upwardIncludes() and foreignImplIncludes(), which return printable
 * findings and leave it to the caller to fail. The first compares top folder names alone; the
 * second needs the root too, since componentOf() looks on disk. unplacedTopFolders() closes the
 * gap that a folder missing from the order would not be walked at all.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace architecture_test {

std::vector<std::string> splitList(const std::string& list) {
  std::vector<std::string> items;
  std::string item;
  // The added ';' ends the last item, so nothing is left to push after the loop. Blanks are
  // dropped wherever they stand: "a, b,,c" gives a, b and c.
  for (char c : list + ';') {
    if (c == ';' || c == ',') {
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else if (c != ' ') {
      item += c;
    }
  }
  return items;
}

std::vector<IncludeLine> productIncludes(const fs::path& root, const std::vector<std::string>& layers) {
  // Anchored at the start of the line, so an include behind "//" does not match, nor does one in
  // angle brackets.
  static const std::regex quotedInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<IncludeLine> includes;
  for (const std::string& top : layers) {
    // The directory iterator throws for a folder that does not exist.
    if (!fs::is_directory(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& path = entry.path();
      if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) files.push_back(path);
    }
    // Directories are walked in no specified order; sorting keeps the findings in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      std::ifstream in(path);
      std::string text;
      int line = 0;
      while (std::getline(in, text)) {
        ++line;
        std::smatch match;
        // The plain search spares most lines the slow expression.
        if (text.find("include") != std::string::npos && std::regex_search(text, match, quotedInclude)) {
          includes.push_back({fs::relative(path, root).generic_string(), line, match[1].str()});
        }
      }
    }
  }
  return includes;
}

namespace {

// "mid/part/Part.h" gives "mid"; "Local.h", without a folder, gives an empty string.
std::string topFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string located(const IncludeLine& include) {
  return include.file + ":" + std::to_string(include.line) + ": includes \"" + include.path + "\"";
}

}  // namespace

std::vector<std::string> upwardIncludes(const std::vector<IncludeLine>& includes, const std::vector<std::string>& layers) {
  // The index in the order, or layers.size() for a name that is not in it.
  auto layerOf = [&](const std::string& top) {
    return int(std::find(layers.begin(), layers.end(), top) - layers.begin());
  };
  std::vector<std::string> findings;
  for (const IncludeLine& include : includes) {
    const std::string own = topFolder(include.file);
    const std::string named = topFolder(include.path);
    const int ownLayer = layerOf(own);
    const int namedLayer = layerOf(named);
    // A header beside the file or of a third party names no layer.
    if (namedLayer == int(layers.size())) continue;
    if (namedLayer > ownLayer) {
      findings.push_back(located(include) + ", of " + named + "/, which lies above " + own + "/");
    }
  }
  return findings;
}

// Climbs from the file's folder: "mid/part/impl/deep/Own.cpp" tries mid/part/impl/deep, then
// mid/part/impl, then stops at mid/part. The file itself need not exist. The path must be
// relative, as the loop ends when no parent is left; the root's own CMakeLists.txt is not
// considered.
std::string componentOf(const fs::path& root, const std::string& relativePath) {
  fs::path folder = fs::path(relativePath).parent_path();
  while (!folder.empty()) {
    if (fs::exists(root / folder / "CMakeLists.txt")) return folder.generic_string();
    folder = folder.parent_path();
  }
  return {};
}

std::vector<std::string> foreignImplIncludes(const fs::path& root, const std::vector<IncludeLine>& includes) {
  std::vector<std::string> findings;
  for (const IncludeLine& include : includes) {
    // A header written as "impl/Helper.h" has no folder before impl/ and is passed over.
    if (include.path.find("/impl/") == std::string::npos) continue;
    const std::string own = componentOf(root, include.file);
    const std::string named = componentOf(root, include.path);
    if (named != own) {
      findings.push_back(located(include) + ", the implementation of " + named + ", from " + own);
    }
  }
  return findings;
}

std::vector<std::string> unplacedTopFolders(const fs::path& root, const std::vector<std::string>& layers) {
  static const std::set<std::string> notProduct = {"tests", "bench", "cmake", "scripts", "build"};
  std::vector<std::string> unplaced;
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.front() == '.' || notProduct.count(name)) continue;
    if (!fs::exists(entry.path() / "CMakeLists.txt")) continue;
    if (std::find(layers.begin(), layers.end(), name) == layers.end()) unplaced.push_back(name);
  }
  std::sort(unplaced.begin(), unplaced.end());
  return unplaced;
}

}  // namespace architecture_test
