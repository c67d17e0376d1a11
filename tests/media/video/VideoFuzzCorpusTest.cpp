// The saved corpus of the video fuzz targets, replayed as an ordinary test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "VideoFuzzEntries.h"

namespace video_fuzz_corpus_test {

// The check returns an empty string when an input passes and otherwise a text, which the failed
// comparison prints with the file's name.
void replayCorpus(const QString& target, QString (*check)(const QByteArray&)) {
  const QDir dir(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR "/") + target);
  const QStringList names = dir.entryList(QDir::Files, QDir::Name);
  // Without this, a wrong directory or an empty one would pass with nothing checked.
  ASSERT_FALSE(names.isEmpty()) << "no corpus for " << target.toStdString();
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    // A file that cannot be opened ends the replay here, so the entries after it are not run.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(check(file.readAll()), QString()) << name.toStdString();
  }
}

TEST(VideoFuzzCorpus, EncodedVideoFrame) {
  replayCorpus(QStringLiteral("encoded_video_frame"), &video_fuzz::checkEncodedVideoFrameInput);
}

TEST(VideoFuzzCorpus, VideoPacketExtraData) {
  replayCorpus(QStringLiteral("video_packet_extra_data"), &video_fuzz::checkVideoPacketExtraDataInput);
}

}  // namespace video_fuzz_corpus_test
