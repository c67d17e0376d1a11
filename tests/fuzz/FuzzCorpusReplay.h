#pragma once
// Replays the saved corpus of a text parser's fuzz target as an ordinary test: every input must
// pass the target's check, open no file, stay within the fuzzer's input length and time for one
// input, and leave the process within its memory limit. The time is processor time, which a busy
// machine does not stretch, against the limit of the fuzz build scaled to the test build
// (FuzzLimits.h); the slowest input is printed with its time. Beside the corpus
// (tests/fuzz/corpus/<target>, what the fuzzer starts from) the inputs of
// tests/fuzz/regressions/<target> are replayed too: inputs that once failed, and long ones that
// the fuzzer, which grows its inputs slowly, would spend its time on.
#include <QByteArray>
#include <QString>

namespace fuzz_corpus {

// The fuzzer's limits for one input of a text parser (scripts/fuzz.sh passes the same).
constexpr qsizetype kMaxInputBytes = 16 * 1024;
constexpr qsizetype kMaxEmoticonInputBytes = 4 * 1024;

// corpusDir: tests/fuzz/corpus; target: the folder under it and under its sibling regressions; warmUp (when given) runs first while the file guard
// learns what the program opens by itself.
void replay(const QString& corpusDir, const QString& target, QString (*check)(const QByteArray&),
            void (*warmUp)() = nullptr, qsizetype maxInputBytes = kMaxInputBytes);

}  // namespace fuzz_corpus
