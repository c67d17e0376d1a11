#pragma once
// What the libFuzzer targets of text parsers share: the Qt application they need, the files the
// program may open, and the run of one input with the file guard armed. A target's
// LLVMFuzzerInitialize calls initialize() and its LLVMFuzzerTestOneInput calls runInput().
//
// The limits of every run (scripts/fuzz.sh): at most 1 s and 512 MiB for one input, inputs of at
// most 16 KiB; the replay of the saved corpora checks the same where a test can (FuzzCorpusReplay).
// The second is processor time, checked here after each input; the fuzzer's -timeout (wall time)
// only ends inputs that hang.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace text_fuzz_target {

using Check = QString (*)(const QByteArray& input);

enum class Application {
  None,
  Gui,      // QGuiApplication: documents, fonts and painting
  Widgets,  // QApplication: views that make widgets
};

// The application on the offscreen platform with the tests' fonts only and a throw-away home, then
// warmUp (when given), all while the file guard learns what the program opens by itself. Qt's log
// is silenced afterwards.
void initialize(int* argc, char*** argv, Application application, void (*warmUp)());

// Checks one input with the file guard armed; a failed check, an opened file or more than 1 s of
// processor time aborts with the reason on standard error.
int runInput(const char* target, const uint8_t* data, size_t size, Check check);

}  // namespace text_fuzz_target
