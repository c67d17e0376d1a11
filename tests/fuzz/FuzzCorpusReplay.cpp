#include "FuzzCorpusReplay.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <string>

#include "FileOpenGuard.h"

namespace fuzz_corpus {

namespace {

long maxRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

std::string joined(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& path : paths) text += (text.empty() ? "" : ", ") + path;
  return text;
}

}  // namespace

void replay(const QString& corpusDir, const QString& target, QString (*check)(const QByteArray&), void (*warmUp)(),
            qsizetype maxInputBytes) {
  const QDir dir(corpusDir + QLatin1Char('/') + target);
  ASSERT_FALSE(dir.entryList(QDir::Files).isEmpty()) << "no corpus in " << dir.path().toStdString();
  QStringList paths;
  for (const QDir& inputs : {dir, QDir(corpusDir + QStringLiteral("/../regressions/") + target)}) {
    for (const QString& name : inputs.entryList(QDir::Files, QDir::Name)) paths.append(inputs.filePath(name));
  }
  fuzz_guard::allowLazyLoads();
  {
    const fuzz_guard::Learning learning;
    (void)QLoggingCategory::defaultCategory();
    if (warmUp != nullptr) warmUp();
  }
  const long rssBefore = maxRssKiB();
  for (const QString& path : paths) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray input = file.readAll();
    EXPECT_LE(input.size(), maxInputBytes) << name.toStdString() << " is longer than the fuzzer's inputs";
    QString error;
    std::vector<std::string> opened;
    {
      const fuzz_guard::Armed armed(fuzz_guard::Reaction::Record);
      error = check(input);
      opened = armed.unexpectedOpens();
    }
    EXPECT_TRUE(error.isEmpty()) << target.toStdString() << "/" << name.toStdString() << ": " << error.toStdString();
    EXPECT_TRUE(opened.empty()) << target.toStdString() << "/" << name.toStdString() << " opened " << joined(opened);
    EXPECT_LE(maxRssKiB() - rssBefore, kMaxRssGrowthKiB) << target.toStdString() << "/" << name.toStdString()
                                                         << " took more memory than the fuzzer allows";
  }
}

}  // namespace fuzz_corpus
