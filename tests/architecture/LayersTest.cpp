// The source tree keeps its layers: the check over the real tree, and the check itself shown on a
// small tree that breaks each rule once.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LayerCheck.h"

namespace {

namespace fs = std::filesystem;
using namespace architecture_test;

// One text with a line for each finding, so that comparing it with "" prints all of them when a
// test fails.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(LayersTest, TheOrderPlacesEveryTopFolderOfTheProduct) {
  const std::vector<std::string> layers = splitList(QUELDA_LAYER_ORDER);
  // With an empty order every component would be reported as unplaced; stopping here names the
  // real cause.
  ASSERT_FALSE(layers.empty());
  EXPECT_EQ(joined(unplacedTopFolders(QUELDA_SOURCE_DIR, layers)), "")
      << "place these folders in QUELDA_COMPONENT_DIRS of the top CMakeLists.txt";
}

TEST(LayersTest, EveryTopFolderIncludesOnlyItselfAndTheFoldersBeneathIt) {
  const std::vector<std::string> layers = splitList(QUELDA_LAYER_ORDER);
  const std::vector<IncludeLine> includes = productIncludes(QUELDA_SOURCE_DIR, layers);
  // The walk reads the tree, not an empty folder.
  ASSERT_GT(includes.size(), 1000u);
  EXPECT_EQ(joined(upwardIncludes(includes, layers)), "")
      << "the layer order, bottom first, is QUELDA_COMPONENT_DIRS of the top CMakeLists.txt";
}

TEST(LayersTest, NoComponentIncludesTheImplementationOfAnother) {
  // The layers only say which folders to walk here; their order plays no part in this rule.
  const std::vector<std::string> layers = splitList(QUELDA_LAYER_ORDER);
  const std::vector<IncludeLine> includes = productIncludes(QUELDA_SOURCE_DIR, layers);
  EXPECT_EQ(joined(foreignImplIncludes(QUELDA_SOURCE_DIR, includes)), "")
      << "make what is needed public in the component's headers";
}

// A tree of three layers, low, mid and high, in which mid has a component of its own beneath it.
class LayerCheckFixtureTest : public ::testing::Test {
 protected:
  // The folder is removed together with the fixture, and gtest makes a new fixture for each test,
  // so no files pass from one test to the next.
  QTemporaryDir dir;
  fs::path root;
  const std::vector<std::string> layers = {"low", "mid", "high"};

  void SetUp() override {
    // A fatal failure in SetUp() keeps gtest from running the test body, which would otherwise
    // write below an unusable root.
    ASSERT_TRUE(dir.isValid());
    root = dir.path().toStdString();
    // The empty files make four components out of three layers: mid/part is a component of its own
    // but belongs to the layer mid.
    for (const char* folder : {"low", "mid", "mid/part", "high"}) write(std::string(folder) + "/CMakeLists.txt", "");
  }

  // Creates the missing folders and replaces an existing file. The stream is closed at the end of
  // its statement, so the checks can read the text at once.
  void write(const std::string& relativePath, const std::string& text) {
    const fs::path path = root / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
};

TEST_F(LayerCheckFixtureTest, AnIncludeOfAHigherFolderIsNamedByFileAndLine) {
  struct Case {
    const char* file;
    const char* include;
    const char* finding;  // empty: allowed
  };
  // "Local.h" and "gtest/gtest.h" name no layer and pass. mid/part/Part.h passes because only the
  // top folder counts, and for the same reason the last finding speaks of mid/ rather than
  // mid/part/.
  const Case cases[] = {
      {"mid/impl/Down.cpp", "low/Low.h", ""},
      {"mid/impl/Same.cpp", "mid/part/Part.h", ""},
      {"low/Header.h", "Local.h", ""},
      {"low/impl/Third.cpp", "gtest/gtest.h", ""},
      {"low/impl/Up.cpp", "mid/Mid.h",
       "low/impl/Up.cpp:3: includes \"mid/Mid.h\", of mid/, which lies above low/\n"},
      {"mid/part/impl/Top.cpp", "high/High.h",
       "mid/part/impl/Top.cpp:3: includes \"high/High.h\", of high/, which lies above mid/\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write(c.file, std::string("// x\n\n#include \"") + c.include + "\"\n");
    EXPECT_EQ(joined(upwardIncludes(productIncludes(root, layers), layers)), c.finding);
    // Otherwise the next case would find this include as well.
    fs::remove(root / c.file);
  }
}

TEST_F(LayerCheckFixtureTest, AnIncludeOfAnotherComponentsImplementationIsNamed) {
  struct Case {
    const char* file;
    const char* include;
    const char* finding;
  };
  // The included headers are not created; the folders' CMakeLists.txt files are enough to tell
  // their component. The third case shows that a nested component may not reach into its parent's
  // impl/, although both lie in the layer mid.
  const Case cases[] = {
      {"mid/impl/Own.cpp", "mid/impl/Helper.h", ""},
      {"mid/part/impl/deep/Own.cpp", "mid/part/impl/Helper.h", ""},
      {"mid/part/impl/Parent.cpp", "mid/impl/Helper.h",
       "mid/part/impl/Parent.cpp:1: includes \"mid/impl/Helper.h\", the implementation of mid, from mid/part\n"},
      {"high/impl/Below.cpp", "low/impl/Helper.h",
       "high/impl/Below.cpp:1: includes \"low/impl/Helper.h\", the implementation of low, from high\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write(c.file, std::string("#include \"") + c.include + "\"\n");
    EXPECT_EQ(joined(foreignImplIncludes(root, productIncludes(root, layers))), c.finding);
    fs::remove(root / c.file);
  }
}

TEST_F(LayerCheckFixtureTest, OnlyTheProductFoldersAreReadAndAnUnplacedOneIsNamed) {
  // This include and the next would break a rule if they were read, but tests and bench are not
  // among the layers and so are not walked.
  write("tests/low/UpTest.cpp", "#include \"high/High.h\"\n");
  write("bench/Bench.cpp", "#include \"mid/impl/Helper.h\"\n");
  EXPECT_TRUE(productIncludes(root, layers).empty());

  // Of the three folders made here only extra is reported: tests is excluded by its name and notes
  // has no CMakeLists.txt.
  write("extra/CMakeLists.txt", "");
  write("tests/CMakeLists.txt", "");
  write("notes/Readme.h", "");  // no component here
  EXPECT_EQ(unplacedTopFolders(root, layers), std::vector<std::string>{"extra"});
}

TEST(LayerOrderTest, TheListIsReadFromCMakeOrCommaSeparatedText) {
  EXPECT_EQ(splitList("a;b;c"), (std::vector<std::string>{"a", "b", "c"}));
  // The blank after the first comma and the empty item between the other two both disappear.
  EXPECT_EQ(splitList("a, b,,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(splitList("").empty());
}

}  // namespace
