#include "DecoderCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace architecture_test {

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// loadFromData(...), QImage::fromData(...), QPixmap::fromData(...); QImageReader, QSvgRenderer or
// QMovie made with something to read ("QImageReader reader;" reads nothing until it is given a
// device).
const std::regex& readerUse() {
  static const std::regex use(R"re(loadFromData\s*\(|\bQ(Image|Pixmap)::fromData\s*\(|)re"
                              R"re(\b(QImageReader|QSvgRenderer|QMovie)\s*(\w+\s*)?\(\s*[^)\s])re");
  return use;
}

// QImage, QPixmap or QIcon made from a path or a file name; a function declared to return one,
// with such a parameter, is none.
const std::regex& pathUse() {
  static const std::regex use(R"re(\bQ(Image|Pixmap|Icon)\s*(\w+\s*)?\(([^;]*)\b\w*([Pp]ath|[Ff]ile|[Nn]ame)\b)re");
  return use;
}

// A picture loaded from anything but the program's own resources (":/...", in the resources'
// own helpers a "prefix" or "resourcePath(...)" before the name); an atomic's load() is none.
const std::regex& loadUse() {
  static const std::regex use(R"re(\.load\s*\(([^;)][^;]*))re");
  return use;
}

bool isDecoderUse(const std::string& code) {
  // The expressions are slow; most lines name none of these.
  static const char* const names[] = {"loadFromData", "fromData", "QImageReader", "QSvgRenderer", "QMovie",
                                      "QImage",       "QPixmap",  "QIcon",        ".load"};
  if (std::none_of(std::begin(names), std::end(names), [&](const char* name) { return contains(code, name); }))
    return false;
  if (std::regex_search(code, readerUse())) return true;
  std::smatch match;
  if (std::regex_search(code, match, pathUse())) {
    const std::string arguments = match[3].str();
    if (!contains(arguments, "const ") && !contains(arguments, "&")) return true;
  }
  if (std::regex_search(code, match, loadUse())) {
    const std::string argument = match[1].str();
    if (!contains(argument, "\":/") && !contains(argument, "resourcePath(") && !contains(argument, "prefix") &&
        !contains(argument, "memory_order"))
      return true;
  }
  return false;
}

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

std::vector<DecoderUse> directDecoderUses(const fs::path& root, const std::vector<std::string>& layers) {
  std::vector<DecoderUse> uses;
  for (const std::string& top : layers) {
    if (!fs::is_directory(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (entry.is_regular_file() && entry.path().extension() == ".cpp") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      const std::string file = fs::relative(path, root).generic_string();
      if (file.rfind("core/safe_picture/", 0) == 0) continue;
      std::ifstream in(path);
      std::string text;
      int line = 0;
      while (std::getline(in, text)) {
        ++line;
        const std::string code = trimmed(text);
        if (code.rfind("//", 0) == 0 || code.rfind("#include", 0) == 0) continue;
        if (isDecoderUse(code)) uses.push_back({file, line, code});
      }
    }
  }
  return uses;
}

}  // namespace architecture_test
