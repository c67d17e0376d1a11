#pragma once
// Where the product's code hands bytes or a file to one of Qt's picture decoders itself (an image
// reader, an image or pixmap made from data or a path, the SVG renderer, a movie) instead of
// through SafePicture, which alone keeps an SVG from reading the files it names. Read from the
// files, as the layer check reads includes.
#include <filesystem>
#include <string>
#include <vector>

namespace architecture_test {

struct DecoderUse {
  std::string file;  // relative to the root, with '/'
  int line = 0;
  std::string text;  // the line, trimmed
};

// Every line of the .cpp files below the top folders `layers` of `root` that makes a decoder of
// Qt read something, outside the folder of SafePicture itself; comment lines aside.
std::vector<DecoderUse> directDecoderUses(const std::filesystem::path& root, const std::vector<std::string>& layers);

}  // namespace architecture_test
