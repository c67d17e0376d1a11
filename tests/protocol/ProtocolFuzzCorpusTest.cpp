// Replays the saved fuzz corpus of the message factory with the checks of the fuzz target, so that
// every input the fuzzer found interesting stays covered by the ordinary build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/ProtocolFuzzEntries.h"
#include "protocol/NetworkMessage.h"

#include "SampleMessages.h"

namespace {

const QString kCorpusDir = QStringLiteral(QUELDA_FUZZ_CORPUS_DIR "/network_message");

}  // namespace

TEST(ProtocolFuzzCorpus, NetworkMessage) {
  const QDir dir(kCorpusDir);
  const QStringList names = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty()) << "no corpus in " << kCorpusDir.toStdString();
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString error = protocol_fuzz::checkNetworkMessageInput(file.readAll());
    EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
  }
}

TEST(ProtocolFuzzCorpus, SamplesPassTheChecks) {
  for (const auto& sample : protocol_test::connectionMessageSamples()) {
    for (const bool allowCompression : {false, true}) {
      const QString error = protocol_fuzz::checkNetworkMessageInput(sample->toByteArray(allowCompression));
      EXPECT_TRUE(error.isEmpty()) << sample->toString().toStdString() << ": " << error.toStdString();
    }
  }
}

// Writes the seed inputs of the corpus: every sample message in both envelope forms. Run it with
// --gtest_also_run_disabled_tests after adding message classes to the samples.
TEST(ProtocolFuzzCorpus, DISABLED_WriteSeeds) {
  ASSERT_TRUE(QDir().mkpath(kCorpusDir));
  for (const auto& sample : protocol_test::connectionMessageSamples()) {
    const QString base = QStringLiteral("seed_%1_%2").arg(sample->type().name());
    for (const bool allowCompression : {false, true}) {
      const QByteArray envelope = sample->toByteArray(allowCompression);
      if (allowCompression && envelope == sample->toByteArray(false)) {
        continue;
      }
      QFile file(QDir(kCorpusDir).filePath(base.arg(allowCompression ? "compressed" : "plain")));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(envelope);
    }
  }
}
