// Frames, the thread-safe queue and the audio re-chunking queue.
#include <gtest/gtest.h>

#include <QImage>
#include <QThread>
#include <QVideoFrame>

extern "C" {
#include <libavutil/frame.h>
}

#include <cmath>

#include "media/media_recorder/MediaFrame.h"
#include "media/media_recorder/impl/utils/AudioQueue.h"
#include "media/media_recorder/impl/utils/ThreadSafeQueue.h"

namespace frames_and_queues_test {

using namespace media_recorder;
namespace impl = media_recorder::media_recorder_impl;

// Interleaved 16-bit stereo keeps both channels in one plane, 4 bytes per sample pair. The planar
// float format has one plane per channel, also with 4 bytes per sample, so the same 1920 bytes
// mean 480 samples in either, but need one plane or two.
const AudioFormat kS16Stereo48k(SampleFormat::SignedInt16, ChannelLayout::Stereo, 48000);
const AudioFormat kFltpStereo48k(SampleFormat::FloatPlanar, ChannelLayout::Stereo, 48000);

// Counts the frames that are deleted.
int g_deletedFrames = 0;
// The counter is shared by the tests in this file, so a test that checks it sets it to zero first.
// It is a plain int: in these tests frames are deleted on the main thread, even where another
// thread took them from the queue.
class CountedFrame : public AudioFrame {
 public:
  CountedFrame() : AudioFrame(kS16Stereo48k, 4) {}
  ~CountedFrame() override { ++g_deletedFrames; }
};

// Interleaved 16-bit stereo whose left sample i is i and right sample is -i.
QByteArray rampBlock(int samples, int first) {
  // Every byte is written below, so the buffer needs no clearing first. The opposite signs tell
  // the channels apart, and blocks with first = 0 and first = 480 join into one unbroken ramp.
  QByteArray bytes(samples * 4, Qt::Uninitialized);
  auto* data = reinterpret_cast<qint16*>(bytes.data());
  for (int i = 0; i < samples; ++i) {
    data[2 * i] = qint16(first + i);
    data[2 * i + 1] = qint16(-(first + i));
  }
  return bytes;
}

// A sample count of 0 marks input that must be refused with null. The number of planes has to fit
// the format, planar planes have to be equally long, and at least one whole sample is needed: 3
// bytes are less than the 4 of one stereo sample.
TEST(MediaFramesTest, AudioFramesFromBytes) {
  const struct {
    AudioFormat format;
    QList<int> planeSizes;
    int samples;
  } cases[] = {
      {kS16Stereo48k, {1920}, 480},      {kS16Stereo48k, {1919}, 479},   {kS16Stereo48k, {1920, 1920}, 0},
      {kS16Stereo48k, {}, 0},            {kS16Stereo48k, {0}, 0},        {kFltpStereo48k, {1920, 1920}, 480},
      {kFltpStereo48k, {1920, 1916}, 0}, {kFltpStereo48k, {1920}, 0},   {kS16Stereo48k, {3}, 0},
  };
  for (const auto& c : cases) {
    QList<QByteArray> planes;
    for (int size : c.planeSizes) planes.append(QByteArray(size, '\x01'));
    std::unique_ptr<AudioFrame> frame(AudioFrame::create(c.format, planes));
    // value(0) gives 0 for the case without planes, where at(0) would be out of range.
    SCOPED_TRACE(c.planeSizes.value(0));
    if (c.samples == 0) {
      EXPECT_EQ(frame, nullptr);
      continue;
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sampleCount(), c.samples);
    EXPECT_EQ(frame->audioFormat(), c.format);
    EXPECT_EQ(frame->planesCount(), c.planeSizes.size());
    // The time base is one sample, 1/48000 s, so a frame's duration in ticks equals its sample
    // count.
    EXPECT_EQ(frame->timeBase().denominator, 48000);
    EXPECT_EQ(frame->presentationDuration(), c.samples);
  }
  std::unique_ptr<AudioFrame> tenMs(AudioFrame::create(kS16Stereo48k, {rampBlock(480, 0)}));
  // 480 samples / 48000 Hz = 10000 microseconds.
  EXPECT_EQ(tenMs->durationMicroSecs(), 10000);
  // The very last value of the block, the right channel of sample 479, shows that the copy runs to
  // the end.
  EXPECT_EQ(static_cast<const qint16*>(tenMs->constPlaneData(0))[2 * 479 + 1], -479);
  // Only whole samples are copied: 479 samples of a 1919-byte block.
  std::unique_ptr<AudioFrame> partial(AudioFrame::create(kS16Stereo48k, {QByteArray(1919, '\x7f')}));
  EXPECT_EQ(partial->sampleCount(), 479);
  std::unique_ptr<AudioFrame> planar(AudioFrame::create(kFltpStereo48k, 480));
  EXPECT_EQ(planar->planeLineSizes().size(), 2);
  EXPECT_EQ(planar->planeLineSizes().at(0), planar->planeLineSizes().at(1));
  // A format that was never filled in and a frame without samples are both refused.
  EXPECT_EQ(AudioFrame::create(AudioFormat(), 480), nullptr);
  EXPECT_EQ(AudioFrame::create(kS16Stereo48k, 0), nullptr);
}

TEST(MediaFramesTest, PicturesAndTheirTimeBase) {
  std::unique_ptr<VideoFrame> frame(VideoFrame::create(VideoFormat(PixelFormat::Format_YUV420P, {1280, 720}, {25, 1})));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->planesCount(), 3);
  EXPECT_EQ(frame->planeLineSizes().size(), 3);
  // The time base is the inverse of the frame rate, 1/25 s, so one picture lasts one tick, or
  // 40000 microseconds.
  EXPECT_EQ(frame->timeBase().denominator, 25);
  EXPECT_EQ(frame->presentationDuration(), 1);
  EXPECT_EQ(frame->durationMicroSecs(), 40000);
  // The ratio is kept as width and height and is not reduced to 16:9.
  EXPECT_EQ(frame->aspectRatio().numerator, 1280);
  EXPECT_EQ(frame->aspectRatio().denominator, 720);
  // A rate of one picture in two seconds is refused.
  EXPECT_EQ(VideoFrame::create(VideoFormat(PixelFormat::Format_YUV420P, {1280, 720}, {1, 2})), nullptr);
  // Hardware formats and values past the linked FFmpeg's formats have no planes to allocate.
  EXPECT_EQ(VideoFrame::create(VideoFormat(PixelFormat::Format_VAAPI, {64, 64}, {25, 1})), nullptr);
  EXPECT_EQ(VideoFrame::create(VideoFormat(PixelFormat(260), {64, 64}, {25, 1})), nullptr);

  // Changing the time base converts the times along with it: 10 ticks of 1/25 s are 0.4 s, or
  // 36000 ticks of 1/90000 s. 2/50 equals 1/25, so nothing changes there. A duration of 1/90000 s
  // is far less than a tick of 1/25 s but stays 1 instead of vanishing. A negative time and a zero
  // duration are left as they are; converted, -5 would be -18000.
  const struct {
    Rational from;
    Rational to;
    qint64 pts;
    qint64 duration;
    qint64 expectedPts;
    qint64 expectedDuration;
  } cases[] = {
      {{1, 25}, {1, 90000}, 10, 1, 36000, 3600},
      {{1, 25}, {2, 50}, 10, 1, 10, 1},
      {{1, 90000}, {1, 25}, 3600, 1, 1, 1},
      {{1, 25}, {1, 90000}, -5, 0, -5, 0},
  };
  for (const auto& c : cases) {
    // The order matters. The times are set after the first time base, so they count in its ticks,
    // and the second change is the conversion under test. Values left from the previous case are
    // overwritten in between.
    frame->setTimeBase(c.from);
    frame->setPresentationTime(c.pts);
    frame->setPresentationDuration(c.duration);
    frame->setTimeBase(c.to);
    EXPECT_EQ(frame->presentationTime(), c.expectedPts);
    EXPECT_EQ(frame->presentationDuration(), c.expectedDuration);
    EXPECT_EQ(frame->timeBase().denominator, c.to.denominator);
  }
}

TEST(MediaFramesTest, CopiesShareBuffersUntilOneIsWritten) {
  std::unique_ptr<AudioFrame> original(AudioFrame::create(kS16Stereo48k, {rampBlock(16, 100)}));
  std::unique_ptr<AudioFrame> copy(original->clone());
  EXPECT_EQ(copy->constPlaneData(0), original->constPlaneData(0));
  // An index outside the planes gives null and must not detach the copy from the shared buffer,
  // which the repeated comparison below confirms.
  EXPECT_EQ(copy->planeData(-1), nullptr);
  EXPECT_EQ(copy->planeData(copy->planesCount()), nullptr);
  EXPECT_EQ(copy->constPlaneData(0), original->constPlaneData(0));
  // Asking for writable planes is what separates the copy: it gets a buffer of its own before the
  // first write, so the original keeps its 100.
  auto* written = static_cast<qint16*>(copy->planesData().at(0));
  EXPECT_NE(static_cast<const void*>(written), original->constPlaneData(0));
  written[0] = 7;
  EXPECT_EQ(static_cast<const qint16*>(original->constPlaneData(0))[0], 100);

  // Copying or assigning an empty pointer must give an empty pointer, not a crash on a missing
  // frame.
  MediaFramePtr empty;
  MediaFramePtr copiedEmpty(empty);
  EXPECT_FALSE(copiedEmpty);
  // Ownership moves from the unique_ptr to the MediaFramePtr; with get() in place of release() the
  // frame would be deleted twice.
  MediaFramePtr held(original.release());
  MediaFramePtr cloned(held);
  EXPECT_TRUE(cloned->isAudioFrame());
  // Copying the smart pointer clones the frame, so each pointer owns a frame object of its own.
  EXPECT_NE(cloned.get(), held.get());
  cloned = empty;
  EXPECT_FALSE(cloned);
  g_deletedFrames = 0;
  held.reset(new CountedFrame);
  // The first reset deletes the plain frame, which isn't counted. The second deletes the first
  // counted frame, so the count is 1.
  held.reset(new CountedFrame);
  EXPECT_EQ(g_deletedFrames, 1);
  // take() hands the frame over without deleting it; the count goes to 2 when the new owner lets
  // it go.
  std::unique_ptr<MediaFrame> taken(held.take());
  EXPECT_FALSE(held);
  taken.reset();
  EXPECT_EQ(g_deletedFrames, 2);
}

TEST(MediaFramesTest, PicturesFromImagesAndConversion) {
  QImage image(64, 48, QImage::Format_ARGB32);
  image.fill(QColor(200, 40, 10));
  std::unique_ptr<VideoFrame> bgra(VideoFrame::create(image, Rational(25, 1)));
  ASSERT_NE(bgra, nullptr);
  EXPECT_EQ(bgra->pixelFormat(), PixelFormat::Format_BGRA);
  // The bytes of a pixel lie in the order blue, green, red, alpha, so index 2 is the red value,
  // 200.
  EXPECT_EQ(static_cast<const quint8*>(bgra->constPlaneData(0))[2], 200);
  EXPECT_FALSE(bgra->isKeyFrame());
  bgra->setTimeBase(Rational(1, 25));
  bgra->setPresentationTime(12);
  bgra->setCropping(QMargins(0, 0, 4, 2));
  // Converting the pixels must carry the presentation time and the cropping over to the new frame.
  std::unique_ptr<VideoFrame> yuv(bgra->toFormat(PixelFormat::Format_YUV420P));
  ASSERT_NE(yuv, nullptr);
  EXPECT_EQ(yuv->frameSize(), QSize(64, 48));
  EXPECT_EQ(yuv->presentationTime(), 12);
  EXPECT_EQ(yuv->cropping(), QMargins(0, 0, 4, 2));
  EXPECT_EQ(yuv->planesCount(), 3);
  // Asking for the format the frame already has copies no pixels: both frames point to the same
  // buffer.
  std::unique_ptr<VideoFrame> same(bgra->toFormat(PixelFormat::Format_BGRA));
  EXPECT_EQ(same->constPlaneData(0), bgra->constPlaneData(0));
  EXPECT_EQ(bgra->toFormat(PixelFormat::Format_None), nullptr);
  // Premultiplied colours are refused rather than taken for plain BGRA, which has the same byte
  // layout but other colour values.
  EXPECT_EQ(VideoFrame::create(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), Rational(25, 1)), nullptr);
  EXPECT_EQ(VideoFrame::create(QImage(), Rational(25, 1)), nullptr);
  QVideoFrame videoFrame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
  ASSERT_TRUE(videoFrame.map(QVideoFrame::WriteOnly));
  // The picture is copied row by row because the video frame may pad its rows; bytesPerLine() can
  // be more than 64 * 4.
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(videoFrame.bits(0) + y * videoFrame.bytesPerLine(0), image.constScanLine(y), 64 * 4);
  // Ends the write mapping before the frame is handed on, since a frame mapped for writing can't
  // be mapped again for reading.
  videoFrame.unmap();
  std::unique_ptr<VideoFrame> fromVideoFrame(VideoFrame::create(videoFrame, Rational(25, 1)));
  ASSERT_NE(fromVideoFrame, nullptr);
  EXPECT_EQ(fromVideoFrame->pixelFormat(), PixelFormat::Format_BGRA);
  EXPECT_EQ(fromVideoFrame->frameSize(), QSize(64, 48));
  EXPECT_EQ(static_cast<const quint8*>(fromVideoFrame->constPlaneData(0))[2], 200);
  EXPECT_EQ(VideoFrame::create(QVideoFrame(), Rational(25, 1)), nullptr);
}

// --- ThreadSafeQueue

TEST(ThreadSafeQueueTest, ABoundedQueueDropsTheNewestItem) {
  g_deletedFrames = 0;
  {
    impl::ThreadSafeQueue<MediaFrame*> queue;
    queue.setMaxSize(50);
    // Keeps the addresses for comparison and owns nothing. The last one dangles after the loop,
    // because the queue has already deleted that frame, so it must not be dereferenced.
    QList<MediaFrame*> frames;
    for (int i = 0; i < 51; ++i) {
      frames.append(new CountedFrame);
      queue.enqueue(frames.last());
    }
    EXPECT_EQ(queue.size(), 50);
    EXPECT_EQ(g_deletedFrames, 1);
    bool ok = false;
    // Items leave in the order they came, and a taken item belongs to the caller, who deletes it.
    MediaFrame* first = queue.waitTake(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(first, frames.first());
    delete first;
    EXPECT_EQ(g_deletedFrames, 2);
  }
  // The queue's destructor releases what it still holds.
  EXPECT_EQ(g_deletedFrames, 51);
}

TEST(ThreadSafeQueueTest, NullItemsAndEmptyTakes) {
  impl::ThreadSafeQueue<AVPacket*> queue;
  // No maximum was set, so the queue takes all 3000 packets.
  for (int i = 0; i < 3000; ++i) queue.enqueue(av_packet_alloc());
  EXPECT_EQ(queue.size(), 3000);
  queue.clear();
  EXPECT_TRUE(queue.takeAll().isEmpty());
  // Null is an item like any other. A consumer has to look at ok and not at the pointer to tell a
  // queued null from a wait that ended without an item.
  queue.enqueue(nullptr);
  bool ok = false;
  EXPECT_EQ(queue.waitTake(&ok), nullptr);
  EXPECT_TRUE(ok);
  queue.enqueue(av_packet_alloc());
  queue.enqueue(nullptr);
  QList<AVPacket*> all = queue.takeAll();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all.at(1), nullptr);
  // takeAll() passes ownership on, so the one real packet must be freed here.
  av_packet_free(&all[0]);
  // A stop that was requested before the wait ends it at once, without an item.
  ok = true;
  EXPECT_EQ(queue.waitTake(&ok, [] { return true; }), nullptr);
  EXPECT_FALSE(ok);
}

TEST(ThreadSafeQueueTest, AWaitingConsumerIsWokenByAnItemAndByAStop) {
  impl::ThreadSafeQueue<MediaFrame*> queue;
  std::atomic<bool> stop{false};
  QList<MediaFrame*> taken;
  std::unique_ptr<QThread> consumer(QThread::create([&] {
    while (!stop) {
      bool ok = false;
      // The stop condition is given to the wait as well as to the loop. Without it a consumer
      // woken by wakeAll() on an empty queue would have no reason to leave the wait.
      MediaFrame* frame = queue.waitTake(&ok, [&] { return stop.load(); });
      if (ok) taken.append(frame);
    }
  }));
  consumer->start();
  auto* frame = new CountedFrame;
  queue.enqueue(frame);
  // The flag is set before the wake-up, so the consumer finds it true when it checks its condition
  // again.
  stop = true;
  queue.wakeAll();
  ASSERT_TRUE(consumer->wait(10000));
  // The consumer may see the stop before it takes the item, and the item then stays in the queue.
  // Both outcomes are right, so the rest is collected before counting; the thread has ended by
  // now, which makes the list free to use here.
  for (MediaFrame* item : queue.takeAll()) taken.append(item);
  ASSERT_EQ(taken.size(), 1);
  EXPECT_EQ(taken.first(), frame);
  delete frame;
}

// A consumer that takes an item only after the queue was closed still gets every item queued
// before the close, in order: a recording that is stopped while its encoding thread has not yet
// come round to the last pictures keeps them. Closing without keeping lets them all go at once.
TEST(ThreadSafeQueueTest, ClosingEndsTheInputButKeepsWhatWasQueued) {
  for (const bool keepQueued : {true, false}) {
    SCOPED_TRACE(keepQueued ? "keep" : "discard");
    g_deletedFrames = 0;
    impl::ThreadSafeQueue<MediaFrame*> queue;
    QList<MediaFrame*> frames;
    for (int i = 0; i < 3; ++i) {
      frames.append(new CountedFrame);
      queue.enqueue(frames.last());
    }
    EXPECT_FALSE(queue.isClosed());
    queue.close(keepQueued);
    EXPECT_TRUE(queue.isClosed());
    queue.enqueue(new CountedFrame);  // after the close: refused and released
    // With keeping, just the late frame has been deleted. Without it the three queued frames have
    // gone too, which makes 4.
    EXPECT_EQ(g_deletedFrames, keepQueued ? 1 : 4);
    QList<MediaFrame*> taken;
    MediaFrame* frame = nullptr;
    while (queue.takeUntilClosed(&frame)) taken.append(frame);
    // takeUntilClosed() returns false once the queue is closed and empty, so the loop ends by
    // itself with the kept frames in their order, or at once with none.
    EXPECT_EQ(taken, keepQueued ? frames : QList<MediaFrame*>());
    qDeleteAll(taken);
    // Both ways end at four deletions: 1 + 3 taken and deleted here, or 4 by the queue and none
    // here.
    EXPECT_EQ(g_deletedFrames, 4);
    // The single waits of the other take end at once on a closed queue too.
    bool ok = true;
    EXPECT_EQ(queue.waitTake(&ok), nullptr);
    EXPECT_FALSE(ok);
  }
}

TEST(ThreadSafeQueueTest, AConsumerWaitingForItemsGetsThemAllBeforeTheClose) {
  impl::ThreadSafeQueue<MediaFrame*> queue;
  QList<MediaFrame*> taken;
  std::unique_ptr<QThread> consumer(QThread::create([&] {
    MediaFrame* frame = nullptr;
    while (queue.takeUntilClosed(&frame)) taken.append(frame);
  }));
  consumer->start();
  QList<MediaFrame*> frames;
  for (int i = 0; i < 6; ++i) {
    frames.append(new CountedFrame);
    queue.enqueue(frames.last());
  }
  // The consumer may be anywhere between the first and the last item when this happens, or may not
  // have begun. It must receive all six in order in each case.
  queue.close(true);
  // The list is filled by the consumer without a lock, so it may be read once that thread has
  // ended.
  ASSERT_TRUE(consumer->wait(10000));
  EXPECT_EQ(taken, frames);
  qDeleteAll(taken);
}

// --- AudioQueue

TEST(AudioQueueTest, EqualFormatsPassSamplesThroughInWholeChunks) {
  impl::AudioQueue queue(kS16Stereo48k, kS16Stereo48k);
  ASSERT_TRUE(queue.isValid());
  // With equal formats there is nothing to convert, and samples go through unchanged.
  EXPECT_FALSE(queue.hasResampler());
  for (int block = 0; block < 2; ++block) {
    std::unique_ptr<AudioFrame> frame(AudioFrame::create(kS16Stereo48k, {rampBlock(480, block * 480)}));
    queue.enqueueAudioFrame(*frame);
  }
  // 960 samples are queued, too few for 1024. The queue hands out a whole chunk or nothing, and
  // the count below shows that a refused request takes nothing away.
  EXPECT_FALSE(queue.takeFrame(1024));
  EXPECT_FALSE(queue.takeFrame(0));
  EXPECT_FALSE(queue.takeFrame(-1));
  EXPECT_EQ(queue.readySamplesCount(), 960);
  std::unique_ptr<AudioFrame> third(AudioFrame::create(kS16Stereo48k, {rampBlock(480, 960)}));
  queue.enqueueAudioFrame(*third);
  MediaFramePtr chunk = queue.takeFrame(1024);
  ASSERT_TRUE(chunk);
  EXPECT_EQ(static_cast<AudioFrame*>(chunk.get())->sampleCount(), 1024);
  // The chunk spans all three blocks, 480 + 480 + 64 samples, and its last left value is 1023, so
  // the joins neither lose nor repeat a sample.
  EXPECT_EQ(static_cast<const qint16*>(chunk->constPlaneData(0))[2 * 1023], 1023);
  // 1440 samples came in and 1024 went out, which leaves 416.
  EXPECT_EQ(queue.readySamplesCount(), 416);
  EXPECT_EQ(queue.bytesForSamples(10), 40);
}

TEST(AudioQueueTest, ResamplesWithoutGapsIntoExactChunks) {
  const AudioFormat input(SampleFormat::SignedInt16, ChannelLayout::Stereo, 44100);
  impl::AudioQueue queue(input, kFltpStereo48k);
  ASSERT_TRUE(queue.isValid());
  EXPECT_TRUE(queue.hasResampler());
  // One second of a 1 kHz tone in blocks of odd sizes.
  const int blockSizes[] = {441, 100, 1, 997, 441};
  int fed = 0;
  int handedOut = 0;
  QList<float> left;
  while (fed < 44100) {
    for (int size : blockSizes) {
      QByteArray bytes(size * 4, Qt::Uninitialized);
      auto* data = reinterpret_cast<qint16*>(bytes.data());
      for (int i = 0; i < size; ++i) {
        // The position counts on across blocks through fed, so the input tone has no jumps of its
        // own and an irregular crossing in the output must come from the queue.
        const auto value = qint16(std::lround(8000 * std::sin(2 * M_PI * 1000 * (fed + i) / 44100.0)));
        data[2 * i] = value;
        data[2 * i + 1] = value;
      }
      fed += size;
      std::unique_ptr<AudioFrame> frame(AudioFrame::create(input, {bytes}));
      queue.enqueueAudioFrame(*frame);
      // Takes every chunk that is ready, so less than one chunk stays behind after each block.
      while (MediaFramePtr chunk = queue.takeFrame(1024)) {
        auto* audio = static_cast<AudioFrame*>(chunk.get());
        ASSERT_EQ(audio->sampleCount(), 1024);
        ASSERT_EQ(audio->audioFormat(), kFltpStereo48k);
        const auto* samples = static_cast<const float*>(audio->constPlaneData(0));
        for (int i = 0; i < 1024; ++i) left.append(samples[i]);
        handedOut += 1024;
      }
    }
  }
  // About 48000 samples for 44100 in, less what the resampler and the last partial chunk keep.
  const int expected = int(qint64(fed) * 48000 / 44100);
  // For 45540 samples in, 49567 are expected at 48000 Hz. The output comes in steps of 1024, so 48
  // chunks, 49152 samples, are the one number that satisfies both this limit and the next.
  EXPECT_GT(handedOut, expected - 1024 - 64);
  EXPECT_LE(handedOut, expected);
  EXPECT_LT(queue.readySamplesCount(), 1024);
  // No gaps: the tone's zero crossings stay evenly spaced at 48000 / 1000 / 2 = 24 samples.
  int crossings = 0;
  // Starts at sample 200 to leave the resampler's start out. A tone crosses zero twice per period,
  // so the period is the length divided by half the crossings, and 1000 Hz at 48000 Hz gives 48
  // samples.
  for (qsizetype i = 200; i < left.size(); ++i) crossings += (left[i - 1] < 0) != (left[i] < 0);
  const double period = double(left.size() - 200) / (crossings / 2.0);
  EXPECT_NEAR(period, 48.0, 0.2);
}

TEST(AudioQueueTest, FifoRefusesFramesOfAnotherFormat) {
  impl::MAudioFifo fifo(AV_SAMPLE_FMT_S16, impl::toMChannelLayout(ChannelLayout::Stereo), 64);
  ASSERT_TRUE(fifo.isValid());
  std::unique_ptr<AudioFrame> mono(
      AudioFrame::create(AudioFormat(SampleFormat::SignedInt16, ChannelLayout::Mono, 48000), 32));
  std::unique_ptr<AudioFrame> floats(AudioFrame::create(kFltpStereo48k, 32));
  std::unique_ptr<AudioFrame> matching(AudioFrame::create(kS16Stereo48k, {rampBlock(32, 0)}));
  // Wrong channel count, wrong sample format and a missing frame are each answered with -1, and
  // the size check afterwards shows that nothing was stored.
  EXPECT_EQ(fifo.writeFrame(mono->avFrame(), -1), -1);
  EXPECT_EQ(fifo.writeFrame(floats->avFrame(), -1), -1);
  EXPECT_EQ(fifo.writeFrame(nullptr, 4), -1);
  EXPECT_EQ(fifo.size(), 0);
  // More samples are asked for than the frame holds, so the count is cut to its 32.
  EXPECT_EQ(fifo.writeFrame(matching->avFrame(), 100), 32);
  EXPECT_EQ(fifo.write(nullptr, 4), -1);
  AVFrame* out = av_frame_alloc();
  // Peeking copies samples without removing them, so the size stays at 32 for the read that
  // follows.
  EXPECT_EQ(fifo.peekFrame(out, 8), 8);
  EXPECT_EQ(fifo.size(), 32);
  // On reading, a count of -1 means everything that is queued.
  EXPECT_EQ(fifo.readFrame(out, -1), 32);
  EXPECT_EQ(reinterpret_cast<const qint16*>(out->data[0])[2 * 31], 31);
  EXPECT_EQ(fifo.size(), 0);
  av_frame_free(&out);
  // The move hands the buffer to the new object. The old one is still asked for its state below,
  // so it must be left reporting itself invalid.
  impl::MAudioFifo moved(std::move(fifo));
  EXPECT_TRUE(moved.isValid());
  EXPECT_FALSE(fifo.isValid());
}

}  // namespace frames_and_queues_test
