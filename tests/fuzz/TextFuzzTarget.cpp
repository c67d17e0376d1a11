#include "TextFuzzTarget.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileOpenGuard.h"
#include "FuzzLimits.h"

namespace {

// The files the fuzzer writes an input to when it ends one that hangs (from a signal handler,
// while the guard is armed): named after the kind of end, behind -artifact_prefix ("./" unless
// given) or at -exact_artifact_path.
void allowFuzzerArtifacts(int argc, char** argv) {
  std::string prefix = "./";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    for (const std::string option : {"-artifact_prefix=", "-exact_artifact_path="}) {
      if (argument.rfind(option, 0) != 0) continue;
      if (option == "-artifact_prefix=") prefix = argument.substr(option.size());
      else fuzz_guard::allow(argument.substr(option.size()));
    }
  }
  for (const char* kind : {"crash-", "timeout-", "oom-", "leak-", "slow-unit-"}) {
    fuzz_guard::allowPathsStartingWith(prefix + kind);
  }
}

}  // namespace

namespace text_fuzz_target {

void initialize(int* argc, char*** argv, Application application, void (*warmUp)()) {
  const fuzz_guard::Learning learning;
  fuzz_guard::allowLazyLoads();
  allowFuzzerArtifacts(*argc, *argv);
  // Reads Qt's logging rules now rather than at the first line an input makes the code log.
  (void)QLoggingCategory::defaultCategory();
  // Removed when the fuzzer ends normally.
  static const QTemporaryDir home(QDir::tempPath() + "/quelda-fuzz-home-XXXXXX");
  const QByteArray homePath = home.path().toUtf8();
  qputenv("HOME", homePath);
  qputenv("XDG_CONFIG_HOME", homePath + "/.config");
  qputenv("XDG_DATA_HOME", homePath + "/.local/share");
  qputenv("XDG_CACHE_HOME", homePath + "/.cache");
  qputenv("XDG_RUNTIME_DIR", homePath + "/.runtime");
  qputenv("FONTCONFIG_FILE", QUELDA_FUZZ_FONTS_CONF);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  switch (application) {
    case Application::None:
      break;
    case Application::Gui:
      new QGuiApplication(*argc, *argv);
      break;
    case Application::Widgets:
      new QApplication(*argc, *argv);
      break;
  }
  if (warmUp != nullptr) warmUp();
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

int runInput(const char* target, const uint8_t* data, size_t size, Check check) {
  const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QString error;
  const double processorSecondsBefore = fuzz_limits::processorSeconds();
  {
    const fuzz_guard::Armed armed(fuzz_guard::Reaction::Abort);
    error = check(input);
  }
  const double processorSecondsTaken = fuzz_limits::processorSeconds() - processorSecondsBefore;
#if !defined(QUELDA_FUZZ_REPLAY)
  // The slowest input so far, each time there is a new one: the figure that says how close a run
  // came to the limit. (A replay of saved inputs times them itself, against the limit of its build.)
  static double slowestSeconds = 0;
  if (processorSecondsTaken > slowestSeconds) {
    slowestSeconds = processorSecondsTaken;
    std::fprintf(stderr, "%s: slowest input so far: %.3f s of processor time, %zu bytes\n", target, slowestSeconds,
                 size);
  }
  if (error.isEmpty() && processorSecondsTaken > fuzz_limits::kMaxProcessorSecondsPerInput) {
    error = QStringLiteral("the input took %1 s of processor time").arg(processorSecondsTaken, 0, 'f', 2);
  }
#else
  (void)processorSecondsTaken;
#endif
  if (!error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", target, qPrintable(error));
    std::abort();
  }
  return 0;
}

}  // namespace text_fuzz_target
