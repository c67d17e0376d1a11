#pragma once
// Catches files opened while one input of a text parser is processed. Other users' text must never
// make the client open a file: Qt's documents, for one, read the style sheets and images an HTML
// or Markdown text names from local paths unless the document type forbids it.
//
// The program that links this file gets its own open(), openat(), fopen() and their 64-bit and
// fortified forms, which pass every call on to the C library. What the program opens while a
// Learning scope lives (fonts, plugins, its own database while it starts and warms up) is allowed
// afterwards; while an Armed scope lives, every other path is reported. The dynamic loader opens
// libraries without these functions, so loading one never counts.
#include <string>
#include <vector>

namespace fuzz_guard {

// Every path opened while one lives is allowed later.
class Learning {
 public:
  Learning();
  ~Learning();
  Learning(const Learning&) = delete;
  Learning& operator=(const Learning&) = delete;
};

enum class Reaction {
  Abort,   // print the path and abort, so that the fuzzer keeps the input with the opener's stack
  Record,  // keep the path for the test that armed the guard
};

// While one lives, opening a path that was not learned is reported.
class Armed {
 public:
  explicit Armed(Reaction reaction);
  ~Armed();
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;

  // The paths opened, in order, that were not allowed (Record only).
  std::vector<std::string> unexpectedOpens() const;
};

// A folder (given with its trailing '/') under which any file may be opened, or a file.
void allow(const std::string& folderOrFile);
// Every path that starts with the prefix (and does not climb out of it with "..").
void allowPathsStartingWith(const std::string& prefix);

// What a program may open at any time because its start cannot load it all: the folders of the
// tests' fonts (tests/support/fonts.conf), whose files the font database opens when a text first
// needs a glyph of them, and libthai's word list, which Qt's line breaking reads at the first Thai
// text.
void allowLazyLoads();

}  // namespace fuzz_guard
