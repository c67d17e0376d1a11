// What recording a meeting costs: one minute of 720p pictures at 25 fps and 48 kHz stereo call
// audio through the media recorder (AAC and H.264 into MP4, the meeting recorder's settings), as a
// fraction of the minute it stands for and as a ratio to converting and encoding the same frames
// with libavcodec directly on one thread.
#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "RatioReporter.h"
#include "SyntheticPictures.h"
#include "media/media_recorder/MediaCatalogue.h"
#include "media/media_recorder/MediaRecorder.h"
#include "media/media_recorder/StreamConfig.h"
#include "media/media_recorder/impl/MediaRecorderPrivate.h"

namespace {

using namespace media_recorder;

const QSize kSize(1280, 720);
constexpr int kSeconds = 60;
constexpr int kFps = 25;
constexpr int kDistinctPictures = 25;
const AudioFormat kIncoming(SampleFormat::SignedInt16, ChannelLayout::Stereo, 48000);

// Built once, on the first call, and shared by both benchmarks so that they encode the same
// pictures. The ARGB32 conversion matters to the direct path: on a little-endian machine that
// format lies in memory as B, G, R, A, which is the order its scaler is told to read.
const std::vector<QImage>& pictures() {
  static const std::vector<QImage> images = [] {
    std::vector<QImage> list;
    for (int i = 0; i < kDistinctPictures; ++i)
      list.push_back(syntheticPicture(kSize, i).convertToFormat(QImage::Format_ARGB32));
    return list;
  }();
  return images;
}

// One second of a 440 Hz tone cut into 100 blocks of 10 ms: 480 samples of two 16-bit channels,
// hence 480 * 4 bytes. A second holds exactly 440 cycles, so block 99 runs into block 0 without a
// jump, and index 250 can simply reuse block 50.
const QByteArray& toneBlock(int index) {
  static const std::vector<QByteArray> blocks = [] {
    std::vector<QByteArray> list;
    for (int b = 0; b < 100; ++b) {
      QByteArray bytes(480 * 4, Qt::Uninitialized);
      auto* data = reinterpret_cast<qint16*>(bytes.data());
      for (int i = 0; i < 480; ++i) {
        const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * (b * 480 + i) / 48000.0));
        data[2 * i] = value;
        data[2 * i + 1] = value;
      }
      list.push_back(bytes);
    }
    return list;
  }();
  return blocks[index % blocks.size()];
}

// Here room is the number of frames that may stay queued, not the number of free places. The call
// polls, yielding the thread, until the stream's queue has shrunk to it, and returns after 60
// seconds even if it has not. The cast relies on MediaRecorder::create() returning a
// MediaRecorderPrivate.
void waitForRoom(MediaRecorder* recorder, int streamIndex, int room) {
  auto* impl = static_cast<media_recorder_impl::MediaRecorderPrivate*>(recorder);
  QDeadlineTimer deadline(60000);
  while (impl->queuedFrameCount(streamIndex) > room && !deadline.hasExpired()) QThread::yieldCurrentThread();
}

void RecorderMp4(benchmark::State& state) {
  // Makes the pictures before the timed loop, so that drawing them is not counted as recording.
  pictures();
  for (auto _ : state) {
    const MuxerInfo mp4(MuxerId::MP4);
    std::unique_ptr<MediaRecorder> recorder(MediaRecorder::create(mp4, nullptr));
    const AudioCodecInfo aac = mp4.defaultAudioCodec();
    const int audio = recorder->addStream(AudioStreamConfig(aac.id(), kIncoming, aac.closestSupportedFormat(kIncoming), 96));
    const int video = recorder->addStream(
        VideoStreamConfig(mp4.defaultVideoCodec().id(), PixelFormat::Format_YUV420P, kSize, Rational(kFps, 1), 1500, 100));
    // A negative index means the stream was not added. Once SkipWithError has been called the
    // benchmark loop must not go on, hence the return.
    if (audio < 0 || video < 0 || !recorder->start()) {
      state.SkipWithError("recorder did not start");
      return;
    }
    // One tick is 10 ms of sound, so 6000 ticks make the minute. Nothing sleeps between ticks:
    // frames are offered as fast as they are taken, and only waitForRoom() holds the loop back, at
    // 900 queued sound blocks (9 s) or 40 pictures (1.6 s).
    for (int tick = 0; tick < kSeconds * 100; ++tick) {
      recorder->addNextFrame(audio, MediaFramePtr(AudioFrame::create(kIncoming, {toneBlock(tick)})));
      waitForRoom(recorder.get(), audio, 900);
      // Every fourth tick, 40 ms apart, also carries a picture, which gives 25 a second and 1500
      // in all.
      if (tick % 4 != 0) continue;
      VideoFrame* frame = VideoFrame::create(pictures()[(tick / 4) % kDistinctPictures], Rational(kFps, 1));
      // The time counts pictures, not milliseconds: tick 104 gives 26, which at 25 fps is 1.04 s,
      // and shows picture 26 % 25 = 1.
      frame->setPresentationTime(tick / 4);
      recorder->addNextFrame(video, MediaFramePtr(frame));
      waitForRoom(recorder.get(), video, 40);
    }
    // Stopping, and the recorder's destruction at the end of the loop body, fall inside the timed
    // iteration.
    recorder->stop();
  }
}
// Wall time is measured because the CPU time of this thread would miss work done on others.
// Iterations(1) and UseRealTime() also become part of the benchmark's name, which main() looks up.
BENCHMARK(RecorderMp4)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Takes packets until the encoder returns anything but 0, be it a need for more input, the end of
// the stream after a flush, or an error. Only the sizes are kept.
void drainPackets(AVCodecContext* context, AVPacket* packet, size_t* bytes) {
  while (avcodec_receive_packet(context, packet) == 0) {
    *bytes += size_t(packet->size);
    av_packet_unref(packet);
  }
}

// The same frames converted and encoded with libavcodec on this thread, nothing written.
void DirectLibavcodec(benchmark::State& state) {
  pictures();
  size_t bytes = 0;
  for (auto _ : state) {
    const AVCodec* x264 = avcodec_find_encoder(AV_CODEC_ID_H264);
    AVCodecContext* video = avcodec_alloc_context3(x264);
    video->width = kSize.width();
    video->height = kSize.height();
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    // One unit is one picture, so tick / 4 serves directly as the pts below.
    video->time_base = AVRational{1, kFps};
    video->bit_rate = 1'500'000;
    video->gop_size = 100;
    // Asks for four encoder threads, so the wall time of this benchmark is not the work of a
    // single core.
    video->thread_count = 4;
    video->flags = AV_CODEC_FLAG_LOW_DELAY;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "ultrafast", 0);
    av_dict_set(&options, "tune", "zerolatency", 0);
    avcodec_open2(video, x264, &options);
    // avcodec_open2() leaves the options it did not recognise in the dictionary, which remains the
    // caller's to free.
    av_dict_free(&options);
    const AVCodec* aacCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    AVCodecContext* audio = avcodec_alloc_context3(aacCodec);
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = 48000;
    audio->bit_rate = 96'000;
    av_channel_layout_default(&audio->ch_layout, 2);
    audio->time_base = AVRational{1, 48000};
    avcodec_open2(audio, aacCodec, nullptr);
    SwrContext* resampler = nullptr;
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    // Layout and rate are the same on both sides, so this only turns interleaved 16-bit samples
    // into the planar floats set as the AAC encoder's sample_fmt.
    swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLTP, 48000, &stereo, AV_SAMPLE_FMT_S16, 48000, 0, nullptr);
    swr_init(resampler);
    SwsContext* scaler = sws_getContext(kSize.width(), kSize.height(), AV_PIX_FMT_BGRA, kSize.width(), kSize.height(),
                                        AV_PIX_FMT_YUV420P, 0, nullptr, nullptr, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    AVFrame* sound = av_frame_alloc();
    std::vector<float> left(1024), right(1024);
    int buffered = 0;
    qint64 audioPts = 0;
    for (int tick = 0; tick < kSeconds * 100; ++tick) {
      const uint8_t* in[] = {reinterpret_cast<const uint8_t*>(toneBlock(tick).constData())};
      uint8_t* out[] = {reinterpret_cast<uint8_t*>(left.data() + buffered), reinterpret_cast<uint8_t*>(right.data() + buffered)};
      const int take = std::min(480, 1024 - buffered);
      buffered += swr_convert(resampler, out, take, in, take);
      if (buffered == 1024) {
        // The encoder may still hold a reference to the previous buffer. Dropping ours and
        // allocating a new one keeps that data from being overwritten. Unref also resets the
        // fields, so format, sample count and layout must be set again before
        // av_frame_get_buffer(), which sizes the planes from them.
        av_frame_unref(sound);
        sound->format = AV_SAMPLE_FMT_FLTP;
        sound->nb_samples = 1024;
        av_channel_layout_default(&sound->ch_layout, 2);
        av_frame_get_buffer(sound, 0);
        std::copy(left.begin(), left.end(), reinterpret_cast<float*>(sound->data[0]));
        std::copy(right.begin(), right.end(), reinterpret_cast<float*>(sound->data[1]));
        // Counted in samples, to match the 1/48000 time base: 0, 1024, 2048 and so on.
        sound->pts = audioPts;
        audioPts += 1024;
        avcodec_send_frame(audio, sound);
        drainPackets(audio, packet, &bytes);
        buffered = 0;
      }
      if (tick % 4 != 0) continue;
      const QImage& image = pictures()[(tick / 4) % kDistinctPictures];
      // As with the sound frame, a new buffer for each picture, with format and size set before it
      // is allocated.
      av_frame_unref(picture);
      picture->format = AV_PIX_FMT_YUV420P;
      picture->width = kSize.width();
      picture->height = kSize.height();
      av_frame_get_buffer(picture, 0);
      const uint8_t* source[] = {image.constBits()};
      const int sourceStride[] = {int(image.bytesPerLine())};
      sws_scale(scaler, source, sourceStride, 0, kSize.height(), picture->data, picture->linesize);
      picture->pts = tick / 4;
      avcodec_send_frame(video, picture);
      drainPackets(video, packet, &bytes);
    }
    // A null frame tells the encoder that no more input comes, so the drain after it also collects
    // the packets held back until then. No frame may be sent to this context afterwards.
    avcodec_send_frame(video, nullptr);
    drainPackets(video, packet, &bytes);
    avcodec_send_frame(audio, nullptr);
    drainPackets(audio, packet, &bytes);
    av_frame_free(&sound);
    av_frame_free(&picture);
    av_packet_free(&packet);
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_channel_layout_uninit(&stereo);
    avcodec_free_context(&audio);
    avcodec_free_context(&video);
  }
  // Uses the total, so the compiler cannot treat the summing as dead code.
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(DirectLibavcodec)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform plugin when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names must match the registrations to the letter, suffixes included; changing the
  // iteration count or the clock there means changing these strings too.
  const double recorder = reporter.time("RecorderMp4/iterations:1/real_time");
  const double direct = reporter.time("DirectLibavcodec/iterations:1/real_time");
  // Without a positive time for both, for instance when a filter ran only one, there is no ratio
  // to print and nothing is divided. The times are in milliseconds: 3000 ms for the 60 s prints as
  // 0.050 of real time.
  if (recorder > 0 && direct > 0) {
    std::printf("\nOne minute of 720p %d fps pictures with stereo audio into MP4:\n", kFps);
    std::printf("  media recorder         %8.0f ms = %.3f of real time\n", recorder, recorder / (kSeconds * 1000.0));
    std::printf("  libavcodec directly    %8.0f ms = %.3f of real time\n", direct, direct / (kSeconds * 1000.0));
    std::printf("  recorder / direct      %8.2f\n", recorder / direct);
  }
  benchmark::Shutdown();
  return 0;
}
