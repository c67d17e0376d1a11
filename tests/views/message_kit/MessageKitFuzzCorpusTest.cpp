// The saved fuzz corpora of Markdown messages, of message documents in every markup and of entity
// links, replayed with the fuzz targets' checks; and the file guard of the replays and the fuzz
// targets, which must see the files that Qt's documents read by themselves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

#include "EntityUrlFuzzEntries.h"
#include "FileOpenGuard.h"
#include "FuzzCorpusReplay.h"
#include "MessageKitFuzzEntries.h"
#include "views/message_kit/TextDocument.h"

namespace message_kit_fuzz_corpus_test {

// Replays saved inputs through the check functions of the fuzz targets, and tests the guard that
// records file opens. A replay hands over the corpus directory, a corpus name and a check
// function, and the two message corpora also pass a warm-up function. The guard tests write real
// files into a temporary directory first, then arm the guard in recording mode, open files and
// compare the recorded paths. The order matters: opens made by the preparation must come before an
// Armed object exists.
const QString kCorpusDir = QStringLiteral(QUELDA_FUZZ_CORPUS_DIR);

class MessageKitFuzzCorpus : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the profile exists before the replay
  // calls the warm-up or a check and lives until the test ends.
  message_kit_fuzz::FuzzProfile m_profile;
};

TEST_F(MessageKitFuzzCorpus, Markdown) {
  fuzz_corpus::replay(kCorpusDir, QStringLiteral("markdown"), &message_kit_fuzz::checkMarkdownInput,
                      &message_kit_fuzz::warmUp);
}

TEST_F(MessageKitFuzzCorpus, MessageMarkup) {
  fuzz_corpus::replay(kCorpusDir, QStringLiteral("message_markup"), &message_kit_fuzz::checkMessageMarkupInput,
                      &message_kit_fuzz::warmUp);
}

TEST(EntityUrlFuzzCorpus, EveryLinkPassesTheChecks) {
  fuzz_corpus::replay(kCorpusDir, QStringLiteral("url_command"), &entity_url_fuzz::checkEntityUrlInput);
}

class FileOpenGuardTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  // Returns the path as std::string, the type in which the guard reports opens. The local QFile
  // closes on return, so the content is flushed before a caller reads it. A failed open is an
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  std::string write(const QString& name, const QByteArray& content) {
    QFile file(m_dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return m_dir.filePath(name).toStdString();
  }

  QTemporaryDir m_dir;
};

TEST_F(FileOpenGuardTest, SeesTheStyleSheetThatAPlainDocumentReadsAndNoneForTheMessageDocument) {
  const std::string css = write(QStringLiteral("evil.css"), "p { color: #00ff00 }");
  const QString html = QStringLiteral("<style>@import url('%1');</style><p>x</p>").arg(QString::fromStdString(css));
  {
    // The block ends this guard before the next one is built, so the two documents are judged
    // apart. The plain document is the control: it shows that the guard does see an @import being
    // read.
    const fuzz_guard::Armed armed(fuzz_guard::Reaction::Record);
    QTextDocument plain;
    plain.setHtml(html);
    EXPECT_EQ(armed.unexpectedOpens(), std::vector<std::string>{css});
  }
  {
    const fuzz_guard::Armed armed(fuzz_guard::Reaction::Record);
    text_message_view_kit::TextDocument message;
    message.setHtml(html);
    EXPECT_TRUE(armed.unexpectedOpens().empty());
  }
}

TEST_F(FileOpenGuardTest, AllowsWhatWasLearnedOrAllowedAndNothingBeside) {
  const std::string learned = write(QStringLiteral("learned"), "a");
  const std::string other = write(QStringLiteral("other"), "b");
  // QFile::open does not create missing directories, so the directory must exist before the file
  // in it is written.
  ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("allowed")));
  const std::string inAllowed = write(QStringLiteral("allowed/file"), "c");
  fuzz_guard::allow(m_dir.filePath(QStringLiteral("allowed/")).toStdString());
  {
    const fuzz_guard::Learning learning;
    QFile file(QString::fromStdString(learned));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  }
  // This path begins with the allowed directory but leads to "other", so a bare comparison of
  // prefixes would let it through. The guard must report it, spelled as it was opened.
  const std::string escaping = m_dir.filePath(QStringLiteral("allowed/../other")).toStdString();
  const fuzz_guard::Armed armed(fuzz_guard::Reaction::Record);
  for (const std::string& path : {learned, inAllowed, other, escaping}) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  }
  // Opens the file through the C library instead of QFile, which the guard must notice as well.
  if (FILE* stream = std::fopen(other.c_str(), "r")) std::fclose(stream);
  // Opens are listed in order and repeats are kept: "other" by QFile, the escaping path, then
  // "other" again by fopen. The learned and the allowed file are absent.
  EXPECT_EQ(armed.unexpectedOpens(), (std::vector<std::string>{other, escaping, other}));
}

}  // namespace message_kit_fuzz_corpus_test
