// Every picture from outside reaches Qt's decoders through SafePicture: the check over the real
// tree, with the few decoders that read only the program's own pictures, and the check itself on
// a small tree.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DecoderCheck.h"
#include "LayerCheck.h"

namespace {

namespace fs = std::filesystem;
using namespace architecture_test;

// An entry excuses a line when the file is the same and the text occurs anywhere in it. The entry
// therefore survives the line moving within its file, but not a renamed file or a rewrite of the
// quoted part.
struct Allowed {
  const char* file;
  const char* text;  // a part of the line
  const char* why;
};

// Decoders that never see a picture from outside, or see only what SafePicture made of one.
const Allowed kAllowed[] = {
    {"media/video/impl/av_media_kit/AvVideoFrame.cpp", "image.loadFromData(planes[0]",
     "JPEG frames of this computer's camera"},
    {"look/impl/ImageResource.cpp", "const QImage image(path)", "the program's resources, checked to be one"},
    {"look/impl/SvgIcon.cpp", "QSvgRenderer renderer(", "the program's drawings"},
    {"look/impl/SvgIconEngine.cpp", "new QSvgRenderer(svg)", "the program's drawings"},
    {"look/impl/TagDrawer.cpp", "QSvgRenderer renderer(svgData)", "the program's drawings"},
    {"look/mstyle/impl/MStyleImpl.cpp", "QImageReader reader(QStringLiteral(\":/", "Qt's own resources"},
    {"widgets/mtext_field/impl/MTextFieldOverlay.cpp", "QSvgRenderer renderer(Glyphs::", "the program's drawings"},
    {"views/emoticons/impl/EmoticonRendererImpl.cpp", "new QSvgRenderer(path)", "the program's emoticons"},
    {"controller/impl/MediaFileMetadataParser.cpp", "QSvgRenderer renderer(svg)", "SafePicture's rewrite"},
    {"views/attachment_widget/impl/AttachmentWidgetImpl.cpp", "new QMovie(device.get(), picture.format()",
     "SafePicture's device"},
};

// The file must equal the path as directDecoderUses() gives it, relative to the root and with '/'.
// The text is only searched for, so one entry can cover several lines of a file.
bool isAllowed(const DecoderUse& use) {
  for (const Allowed& allowed : kAllowed)
    if (use.file == allowed.file && use.text.find(allowed.text) != std::string::npos) return true;
  return false;
}

TEST(DecodersTest, EveryPictureFromOutsideReachesTheDecodersThroughSafePicture) {
  // Both names are macros that the build has to define: the root of the tree and the layer order
  // as one string, which splitList() takes apart.
  const std::vector<DecoderUse> uses = directDecoderUses(QUELDA_SOURCE_DIR, splitList(QUELDA_LAYER_ORDER));
  // The walk reads the tree: the allowed ones are found.
  ASSERT_GE(uses.size(), std::size(kAllowed));
  // The uses left over are collected in one string, so a failure prints every offending line with
  // its place instead of stopping at the first.
  std::string bypasses;
  for (const DecoderUse& use : uses)
    if (!isAllowed(use)) bypasses += use.file + ":" + std::to_string(use.line) + ": " + use.text + "\n";
  EXPECT_EQ(bypasses, "") << "read pictures from outside with SafePicture (core/safe_picture); a decoder of the "
                             "program's own pictures goes into the list of this test";
}

TEST(DecodersTest, TheCheckFindsEachWayIntoADecoder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root = dir.path().toStdString();
  // The false cases stay close to the true ones. "QImageReader reader;" has no argument list,
  // "QImage image(size, ...)" names no path, file or name, and "QImage imageOf(const QString&
  // name) {" does match the path expression but is dropped for the "const " and "&" of a
  // declaration.
  const struct {
    const char* line;
    bool found;
  } cases[] = {
      {"image.loadFromData(bytes);", true},
      {"const QImage image = QImage::fromData(bytes);", true},
      {"QPixmap pixmap = QPixmap::fromData(bytes, \"PNG\");", true},
      {"QImageReader reader(path);", true},
      {"return QImageReader(&buffer).read();", true},
      {"auto* renderer = new QSvgRenderer(fileName, this);", true},
      {"QSvgRenderer renderer(bytes);", true},
      {"auto* movie = new QMovie(task.filePathName(), QByteArray(), this);", true},
      {"clipboard->setImage(QImage(task.filePathName()));", true},
      {"const QPixmap pixmap(path);", true},
      {"image.load(url.toLocalFile());", true},
      {"QImageReader reader;", false},
      {"const QByteArrayList formats = QImageReader::supportedImageFormats();", false},
      {"QSvgRenderer* renderer = rendererOf(name);", false},
      {"QImage image(size, QImage::Format_ARGB32);", false},
      {"QImage imageOf(const QString& name) {", false},
      {"icon.load(QStringLiteral(\":/icons/a.svg\"));", false},
      {"const int value = g_value.load(std::memory_order_relaxed);", false},
      {"// QImageReader reader(path);", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    fs::create_directories(root / "low/impl");
    std::ofstream(root / "low/impl/Code.cpp") << "#include <QImageReader>\n\n  " << c.line << "\n";
    // The same line in a header adds no second use, since only .cpp files are read.
    std::ofstream(root / "low/impl/Code.h") << c.line << "\n";
    const std::vector<DecoderUse> uses = directDecoderUses(root, {"low"});
    // Fatal, because uses[0] below needs an element.
    ASSERT_EQ(uses.size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_EQ(uses[0].file, "low/impl/Code.cpp");
      EXPECT_EQ(uses[0].line, 3);
      EXPECT_EQ(uses[0].text, c.line);
    }
  }
  // SafePicture itself reads with Qt's decoders.
  fs::create_directories(root / "core/safe_picture/impl");
  // Anywhere else this line would be a use, as the case "QImageReader reader(path);" shows; here
  // the folder alone excuses it.
  std::ofstream(root / "core/safe_picture/impl/SafePicture.cpp") << "QImageReader reader(path);\n";
  EXPECT_TRUE(directDecoderUses(root, {"core"}).empty());
}

}  // namespace
