/*
 * Runs one check over each saved input of a target, first its corpus and then its regressions, as
 * a single GoogleTest body. File opens are learned during the warm-up, then each input runs with
 * the guard armed and its processor time measured. Failed expectations are reported per input and
 * the loop goes on, while a missing corpus or an unreadable file ends the replay.
 */
#include "FuzzCorpusReplay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <string>

#include "FileOpenGuard.h"
#include "FuzzLimits.h"

namespace fuzz_corpus {

namespace {

std::string joined(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& path : paths) text += (text.empty() ? "" : ", ") + path;
  return text;
}

}  // namespace

void replay(const QString& corpusDir, const QString& target, QString (*check)(const QByteArray&), void (*warmUp)(),
            qsizetype maxInputBytes) {
  const QDir dir(corpusDir + QLatin1Char('/') + target);
  // Without this an empty or misnamed folder would pass with nothing checked. The regressions
  // folder may be missing; it then adds no paths.
  ASSERT_FALSE(dir.entryList(QDir::Files).isEmpty()) << "no corpus in " << dir.path().toStdString();
  QStringList paths;
  for (const QDir& inputs : {dir, QDir(corpusDir + QStringLiteral("/../regressions/") + target)}) {
    for (const QString& name : inputs.entryList(QDir::Files, QDir::Name)) paths.append(inputs.filePath(name));
  }
  fuzz_guard::allowLazyLoads();
  {
    // The default logging category is touched inside this scope, so files that Qt's logging setup
    // reads at first use are learned and not blamed on an input.
    const fuzz_guard::Learning learning;
    (void)QLoggingCategory::defaultCategory();
    if (warmUp != nullptr) warmUp();
  }
  // Taken after the warm-up, so what that loads is not counted. It is taken once, so growth adds
  // up over the inputs.
  const long rssBefore = fuzz_limits::maxRssKiB();
  // Below any measured time, so the first input becomes the slowest even at 0 s.
  double slowestSeconds = -1;
  QString slowest;
  for (const QString& path : paths) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray input = file.readAll();
    EXPECT_LE(input.size(), maxInputBytes) << name.toStdString() << " is longer than the fuzzer's inputs";
    QString error;
    std::vector<std::string> opened;
    double seconds = 0;
    {
      // Armed only after the input file was opened and read, since that open would be reported
      // too. The block ends before the expectations build their messages.
      const fuzz_guard::Armed armed(fuzz_guard::Reaction::Record);
      const double before = fuzz_limits::processorSeconds();
      error = check(input);
      seconds = fuzz_limits::processorSeconds() - before;
      opened = armed.unexpectedOpens();
    }
    if (seconds > slowestSeconds) {
      slowestSeconds = seconds;
      slowest = name;
    }
    EXPECT_LE(seconds, fuzz_limits::kMaxReplayProcessorSecondsPerInput)
        << target.toStdString() << "/" << name.toStdString() << " took " << QString::number(seconds, 'f', 3).toStdString()
        << " s of processor time, over the fuzzer's limit for one input";
    EXPECT_TRUE(error.isEmpty()) << target.toStdString() << "/" << name.toStdString() << ": " << error.toStdString();
    EXPECT_TRUE(opened.empty()) << target.toStdString() << "/" << name.toStdString() << " opened " << joined(opened);
    EXPECT_LE(fuzz_limits::maxRssKiB() - rssBefore, fuzz_limits::kMaxRssGrowthKiB)
        << target.toStdString() << "/" << name.toStdString() << " took more memory than the fuzzer allows";
  }
  // The margin to the time limit, in the log of every run.
  std::printf("%s: %lld inputs; the slowest %s took %.3f s of processor time (limit %.3f s)\n",
              qPrintable(target), static_cast<long long>(paths.size()), qPrintable(slowest), slowestSeconds,
              fuzz_limits::kMaxReplayProcessorSecondsPerInput);
}

}  // namespace fuzz_corpus
