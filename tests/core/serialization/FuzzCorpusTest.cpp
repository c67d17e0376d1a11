// Replays the saved fuzz corpus with the checks of the fuzz targets, so that every input the fuzzer
// found interesting stays covered by the ordinary build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/SerializationFuzzEntries.h"

namespace {

QList<QString> corpusFiles(const QString& target) {
  const QDir dir(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR "/") + target);
  QList<QString> files;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    files.append(dir.filePath(name));
  }
  return files;
}

void replay(const QString& target, QString (*check)(const QByteArray&)) {
  const QList<QString> files = corpusFiles(target);
  ASSERT_FALSE(files.isEmpty()) << "no corpus for " << target.toStdString();
  for (const QString& path : files) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString error = check(file.readAll());
    EXPECT_TRUE(error.isEmpty()) << path.toStdString() << ": " << error.toStdString();
  }
}

TEST(FuzzCorpus, ArgList) { replay("arg_list", &serialization_fuzz::checkArgListInput); }

TEST(FuzzCorpus, DataFrame) { replay("data_frame", &serialization_fuzz::checkDataFrameInput); }

}  // namespace
