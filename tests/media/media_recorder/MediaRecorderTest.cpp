// Recordings of generated sound and pictures into the catalogue's containers, read back with
// libavformat; refusals and failures of the recorder.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QtEndian>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "media/media_recorder/MediaCatalogue.h"
#include "media/media_recorder/MediaRecorder.h"
#include "media/media_recorder/StreamConfig.h"
#include "media/media_recorder/impl/MediaRecorderPrivate.h"
#include "media/media_recorder/impl/utils/Utils.h"
#include "tests/media/media_recorder/RecordingTestSupport.h"

namespace media_recorder_test {

using namespace media_recorder;
using namespace recording_test_support;

const AudioFormat kIncoming(SampleFormat::SignedInt16, ChannelLayout::Stereo, 48000);

// The encoder threads run at their own pace; a producer that outruns them would see its frames
// dropped by the bounded queues, so the test producer waits (bounded) for room.
void waitForRoom(MediaRecorder* recorder, int streamIndex, int room) {
  auto* impl = dynamic_cast<media_recorder_impl::MediaRecorderPrivate*>(recorder);
  QDeadlineTimer deadline(20000);
  while (impl && impl->queuedFrameCount(streamIndex) > room && !deadline.hasExpired()) QThread::yieldCurrentThread();
}

struct Recording {
  int audioIndex = -1;
  int videoIndex = -1;
};

Recording addStreams(MediaRecorder* recorder, const MuxerInfo& muxer, bool withAudio, bool withVideo,
                     const QSize& pictureSize) {
  Recording result;
  if (withAudio) {
    const AudioCodecInfo codec = muxer.defaultAudioCodec();
    result.audioIndex =
        recorder->addStream(AudioStreamConfig(codec.id(), kIncoming, codec.closestSupportedFormat(kIncoming), 96));
  }
  if (withVideo) {
    result.videoIndex = recorder->addStream(VideoStreamConfig(muxer.defaultVideoCodec().id(), PixelFormat::Format_YUV420P,
                                                              pictureSize, Rational(25, 1), 800, 25));
  }
  return result;
}

// Seconds of a 440 Hz tone in 10 ms blocks and 25 numbered pictures per second.
void feed(MediaRecorder* recorder, const Recording& streams, int seconds, const QSize& pictureSize) {
  for (int tick = 0; tick < seconds * 100; ++tick) {
    if (streams.audioIndex >= 0) {
      recorder->addNextFrame(streams.audioIndex,
                             MediaFramePtr(AudioFrame::create(kIncoming, {sineBlock(440, qint64(tick) * 480, 480)})));
      waitForRoom(recorder, streams.audioIndex, 900);
    }
    if (streams.videoIndex >= 0 && tick % 4 == 0) {
      VideoFrame* picture = VideoFrame::create(numberedPicture(tick / 4, pictureSize), Rational(25, 1));
      picture->setPresentationTime(tick / 4);
      recorder->addNextFrame(streams.videoIndex, MediaFramePtr(picture));
      waitForRoom(recorder, streams.videoIndex, 40);
    }
  }
}

bool hasEncoder(int codecId) { return !media_recorder_impl::MAVCodec::findEncoder(AVCodecID(codecId)).isNull(); }

TEST(MediaRecorderTest, RecordsIntoTheCataloguesContainers) {
  // Matroska and Ogg keep a cluster or page in memory until it is complete, and fragmented MP4 and
  // MOV a fragment until the next key picture; the others write as they go, so their progress
  // always reports bytes.
  const struct {
    MuxerId muxer;
    bool video;
    bool writesAsItGoes;
  } cases[] = {
      {MuxerId::MP4, true, false},  {MuxerId::MOV, true, false}, {MuxerId::Matroska, true, false},
      {MuxerId::WEBM, true, false}, {MuxerId::ADTS, false, true}, {MuxerId::WAV, false, true},
      {MuxerId::FLAC, false, true}, {MuxerId::OGG, false, false}, {MuxerId::MP3, false, true},
  };
  const QSize pictureSize(320, 240);
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const MuxerInfo muxer(c.muxer);
    SCOPED_TRACE(muxer.toString().toStdString());
    if (muxer.isNull() || !hasEncoder(muxer.defaultAudioCodec().id()) ||
        (c.video && !hasEncoder(muxer.defaultVideoCodec().id()))) {
      std::cout << "[ skipped ] no encoder on this FFmpeg for " << c.muxer.toString().toStdString() << "\n";
      continue;
    }
    const QString path = dir.filePath(QStringLiteral("tone.") + muxer.extensions().first());
    QFile file(path);
    std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(muxer, nullptr));
    ASSERT_TRUE(recorder->isValid());
    recorder->setOutputDevice(&file);
    const Recording streams = addStreams(recorder.get(), muxer, true, c.video, pictureSize);
    ASSERT_EQ(streams.audioIndex, 0);
    ASSERT_EQ(streams.videoIndex, c.video ? 1 : -1);
    QSignalSpy progress(recorder.get(), &MediaRecorder::recorderProgressUpdated);
    ASSERT_TRUE(recorder->start());
    feed(recorder.get(), streams, 2, pictureSize);
    recorder->stop();
    EXPECT_FALSE(file.isOpen());

    const FileReadBack read = readBack(path);
    ASSERT_TRUE(read.opened);
    ASSERT_EQ(read.streams.size(), c.video ? 2 : 1);
    const StreamReadBack* audio = streamOfType(read, AVMEDIA_TYPE_AUDIO);
    ASSERT_NE(audio, nullptr);
    EXPECT_NEAR(audio->frequency, 440, 5);
    // The frames still queued at the stop are encoded, not dropped: the end is there.
    EXPECT_NEAR(audio->durationSeconds, 2.0, 0.1);
    if (c.video) {
      const StreamReadBack* video = streamOfType(read, AVMEDIA_TYPE_VIDEO);
      ASSERT_NE(video, nullptr);
      EXPECT_EQ(video->width, 320);
      EXPECT_EQ(video->frames, 50);
      QList<int> expected;
      for (int i = 0; i < 50; ++i) expected.append(i);
      EXPECT_EQ(video->numbers, expected);
      EXPECT_NEAR(video->durationSeconds, 2.0, 0.05);
    }
    // Progress comes from the writer thread: first at 0 s or later, then about once a second.
    ASSERT_GE(progress.size(), 2);
    const auto last = progress.last().at(0).value<RecorderProgressInfo>();
    EXPECT_GE(last.durationMs, 1000);
    EXPECT_LE(last.fileSize, QFileInfo(path).size());
    if (c.writesAsItGoes) {
      EXPECT_GT(last.fileSize, 0);
    }
  }
}

TEST(MediaRecorderTest, PicturesOfOtherSizesAndTimesAreAligned) {
  const MuxerInfo mp4(MuxerId::MP4);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("odd.mp4"));
  QFile file(path);
  std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(mp4, nullptr));
  recorder->setOutputDevice(&file);
  const QSize odd(330, 250);
  const Recording streams = addStreams(recorder.get(), mp4, false, true, odd);
  ASSERT_EQ(streams.videoIndex, 0);
  ASSERT_TRUE(recorder->start());
  // Times that go backwards move up to the next free one.
  const int times[] = {0, 1, 1, 0, 7, 8};
  for (int i = 0; i < 6; ++i) {
    VideoFrame* picture = VideoFrame::create(numberedPicture(i, odd), Rational(25, 1));
    picture->setPresentationTime(times[i]);
    recorder->addNextFrame(streams.videoIndex, MediaFramePtr(picture));
  }
  recorder->stop();
  const FileReadBack read = readBack(path);
  ASSERT_EQ(read.streams.size(), 1);
  EXPECT_EQ(read.streams.first().frames, 6);
  EXPECT_EQ(read.streams.first().numbers, QList<int>({0, 1, 2, 3, 4, 5}));
  EXPECT_NEAR(read.streams.first().durationSeconds, 9 / 25.0, 0.01);
}

TEST(MediaRecorderTest, RefusalsAreReportedAndChangeNothing) {
  std::unique_ptr<MediaRecorder> unknown(MediaRecorder::create(MuxerInfo(), nullptr));
  EXPECT_FALSE(unknown->isValid());
  EXPECT_EQ(unknown->addStream(AudioStreamConfig(AV_CODEC_ID_AAC, kIncoming, kIncoming, 96)), -1);
  EXPECT_FALSE(unknown->start());

  const MuxerInfo adts(MuxerId::ADTS);
  std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(adts, nullptr));
  ASSERT_TRUE(recorder->isValid());
  EXPECT_FALSE(recorder->start());  // no streams yet
  EXPECT_EQ(recorder->addStream(VideoStreamConfig(AV_CODEC_ID_H264, PixelFormat::Format_YUV420P, {64, 64}, {25, 1},
                                                  500, 10)),
            -1);
  // A codec that this FFmpeg can only decode, and a configuration that is not valid.
  EXPECT_EQ(recorder->addStream(AudioStreamConfig(AV_CODEC_ID_ATRAC3, kIncoming, kIncoming, 96)), -1);
  EXPECT_EQ(recorder->addStream(AudioStreamConfig(AV_CODEC_ID_AAC, kIncoming, kIncoming, 0)), -1);
  const Recording streams = addStreams(recorder.get(), adts, true, false, {});
  EXPECT_EQ(streams.audioIndex, 0);
  recorder->addNextFrame(0, MediaFramePtr(AudioFrame::create(kIncoming, 480)));  // before start: dropped
  ASSERT_TRUE(recorder->start());
  EXPECT_TRUE(recorder->start());
  EXPECT_EQ(recorder->addStream(AudioStreamConfig(AV_CODEC_ID_AAC, kIncoming, kIncoming, 96)), -1);
  recorder->addNextFrame(7, MediaFramePtr(AudioFrame::create(kIncoming, 480)));
  // A frame of another format than configured is refused.
  recorder->addNextFrame(0, MediaFramePtr(AudioFrame::create(AudioFormat(SampleFormat::Float, ChannelLayout::Stereo, 48000), 480)));
  recorder->stop();
  recorder->stop();
}

TEST(MediaRecorderTest, AnUnwritableFileFailsTheStart) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("missing/folder/tone.aac")));
  std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(MuxerInfo(MuxerId::ADTS), nullptr));
  recorder->setOutputDevice(&file);
  ASSERT_EQ(addStreams(recorder.get(), MuxerInfo(MuxerId::ADTS), true, false, {}).audioIndex, 0);
  EXPECT_FALSE(recorder->start());
  EXPECT_FALSE(recorder->start());
  EXPECT_FALSE(recorder->isValid());
  EXPECT_FALSE(QFile::exists(file.fileName()));
}

TEST(MediaRecorderTest, DeletingARecordingRecorderCompletesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cut.aac"));
  QFile file(path);
  {
    const MuxerInfo adts(MuxerId::ADTS);
    std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(adts, nullptr));
    recorder->setOutputDevice(&file);
    const Recording streams = addStreams(recorder.get(), adts, true, false, {});
    ASSERT_TRUE(recorder->start());
    feed(recorder.get(), streams, 1, {});
  }
  const FileReadBack read = readBack(path);
  ASSERT_EQ(read.streams.size(), 1);
  EXPECT_NEAR(read.streams.first().durationSeconds, 1.0, 0.1);
}

// The recording runs in a child process whose file size is limited: writes past the limit fail
// as on a full disk.
TEST(MediaRecorderTest, AFullDiskKeepsWhatWasWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("full.mp4"));
  constexpr rlim_t kLimit = 100 * 1024;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    const MuxerInfo mp4(MuxerId::MP4);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    auto* recorder = MediaRecorder::create(mp4, nullptr);
    std::atomic<int> failures{0};
    QObject::connect(recorder, &MediaRecorder::writeFailed, recorder, [&] { ++failures; }, Qt::DirectConnection);
    recorder->setOutputDevice(&file);
    const QSize size(640, 360);
    const Recording streams = addStreams(recorder, mp4, true, true, size);
    if (!recorder->start()) _exit(3);
    feed(recorder, streams, 10, size);
    recorder->stop();
    _exit(failures == 1 ? 0 : 10 + failures);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LE(QFileInfo(path).size(), qint64(kLimit));
  const FileReadBack read = readBack(path);
  ASSERT_TRUE(read.opened);
  const StreamReadBack* video = streamOfType(read, AVMEDIA_TYPE_VIDEO);
  ASSERT_NE(video, nullptr);
  EXPECT_GT(video->frames, 10);
  EXPECT_LT(video->frames, 250);
  for (int i = 0; i < video->numbers.size(); ++i) ASSERT_EQ(video->numbers.at(i), i);
}

// A file that takes writes only up to a byte limit, the last one in part, as a full disk does.
class FullDiskFile : public QFile {
 public:
  FullDiskFile(const QString& name, qint64 limit) : QFile(name), m_limit(limit) {}

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    const qint64 room = m_limit - pos();
    if (length <= room) return QFile::writeData(data, length);
    return room > 0 ? QFile::writeData(data, room) : -1;
  }

 private:
  qint64 m_limit;
};

// Where the boxes of the given type begin at the top level of an MP4 file.
QList<qint64> topLevelBoxStarts(const QString& path, const QByteArray& type) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QList<qint64> starts;
  qint64 offset = 0;
  while (offset + 8 <= bytes.size()) {
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData() + offset);
    const qint64 size = qFromBigEndian<quint32>(header);
    if (bytes.mid(offset + 4, 4) == type) starts.append(offset);
    if (size < 8) break;
    offset += size;
  }
  return starts;
}

// A fragment whose index is cut off makes the whole file unreadable, so a refusal in the middle of
// one takes the part already written off again.
TEST(MediaRecorderTest, ARefusalInsideAFragmentLeavesTheWholeFragmentsBefore) {
  QTemporaryDir dir;
  const MuxerInfo mp4(MuxerId::MP4);
  const QSize size(320, 240);
  std::atomic<int> failures{0};
  const auto record = [&](QFile* file) {
    ASSERT_TRUE(file->open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(mp4, nullptr));
    QObject::connect(recorder.get(), &MediaRecorder::writeFailed, recorder.get(), [&] { ++failures; },
                     Qt::DirectConnection);
    recorder->setOutputDevice(file);
    const Recording streams = addStreams(recorder.get(), mp4, false, true, size);
    ASSERT_TRUE(recorder->start());
    feed(recorder.get(), streams, 4, size);
    recorder->stop();
  };
  // The same pictures make the same bytes: a whole recording shows where the fragments begin.
  const QString wholePath = dir.filePath(QStringLiteral("whole.mp4"));
  QFile whole(wholePath);
  record(&whole);
  ASSERT_EQ(failures, 0);
  const QList<qint64> fragments = topLevelBoxStarts(wholePath, "moof");
  ASSERT_EQ(fragments.size(), 4);  // a key picture every 25 of the 100

  const QString cutPath = dir.filePath(QStringLiteral("cut.mp4"));
  FullDiskFile cut(cutPath, fragments.at(2) + 40);  // the disk fills inside the third fragment's index
  record(&cut);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(QFileInfo(cutPath).size(), fragments.at(2));
  const FileReadBack read = readBack(cutPath);
  ASSERT_TRUE(read.opened);
  ASSERT_EQ(read.streams.size(), 1);
  QList<int> expected;
  for (int i = 0; i < 50; ++i) expected.append(i);
  EXPECT_EQ(read.streams.first().numbers, expected);
}

}  // namespace media_recorder_test

namespace media_recorder_test {

TEST(MediaRecorderTest, WithoutADeviceTheOutputGoesNowhereButIsCounted) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("replaced.aac")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const MuxerInfo adts(MuxerId::ADTS);
  std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(adts, nullptr));
  recorder->setOutputDevice(&file);
  // Replacing the device closes the one it had.
  recorder->setOutputDevice(nullptr);
  EXPECT_FALSE(file.isOpen());
  const Recording streams = addStreams(recorder.get(), adts, true, false, {});
  QSignalSpy progress(recorder.get(), &MediaRecorder::recorderProgressUpdated);
  ASSERT_TRUE(recorder->start());
  feed(recorder.get(), streams, 3, {});
  recorder->stop();
  ASSERT_GE(progress.size(), 3);
  const auto last = progress.last().at(0).value<RecorderProgressInfo>();
  EXPECT_GE(last.durationMs, 2000);
  EXPECT_GT(last.fileSize, 20000);
  EXPECT_EQ(file.size(), 0);
}

}  // namespace media_recorder_test
