// What one picture of a 720p 30 fps stream costs, as a fraction of the 33.3 ms it stands for and
// as a ratio to FFmpeg's own codec doing the same work in the same run: VP9 through the stream
// kit (libvpx, one layer) against FFmpeg's libvpx-vp9 and vp9, H.264 through the media kit
// against libx264 and h264 driven directly.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <libyuv.h>

#include "SyntheticPictures.h"
#include "media/video/AvVideoCodec.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/impl/VideoFramesDecoder.h"
#include "media/video/impl/VpxDecoder.h"
#include "media/video/impl/VpxEncoder.h"

namespace {

// Shared by the encoders, the pictures and the image that decodeLoop converts into, so no decoded
// frame may be larger than this. Both sides are even, which gives I420 chroma planes of exactly
// 640 x 360.
const QSize kSize(1280, 720);
// The warm-ups index the first five pictures without a modulo, so this must stay at 5 or more.
constexpr int kPictures = 30;
constexpr int kFps = 30;
// FFmpeg takes bits per second (2,500,000); the media kit's config takes units of 8192 bits, see
// h264Config.
constexpr unsigned kBitrateKbps = 2500;

// Drawn once, on the first call, and kept for the whole process. The encode benchmarks first call
// it in set-up or warm-up, so the drawing is never timed.
const std::vector<QImage>& pictures() {
  static const std::vector<QImage> images = [] {
    std::vector<QImage> list;
    for (int i = 0; i < kPictures; ++i) list.push_back(syntheticPicture(kSize, i));
    return list;
  }();
  return images;
}

void reportRealTime(benchmark::State& state) {
  // The inverted rate is time / (iterations / 30): 10 ms a picture gives 0.3, and anything above 1
  // can't keep up. Without UseRealTime the library takes the benchmark thread's CPU time here,
  // while RatioReporter prints wall time, so the two differ when codec threads share the work.
  state.counters["fraction_of_real_time"] =
      benchmark::Counter(1.0 / kFps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// --- FFmpeg driven directly: the baselines

AVCodecContext* openFFmpeg(const char* name, bool encoder) {
  const AVCodec* codec = encoder ? avcodec_find_encoder_by_name(name) : avcodec_find_decoder_by_name(name);
  if (!codec) return nullptr;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  // A decoder learns its size and pixel format from the stream; an encoder must have them before
  // it is opened.
  if (encoder) {
    context->width = kSize.width();
    context->height = kSize.height();
    context->time_base = AVRational{1, kFps};
    context->framerate = AVRational{kFps, 1};
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->bit_rate = kBitrateKbps * 1000;
    // Without B-frames no picture waits for a later one, so packets come out in picture order.
    context->max_b_frames = 0;
  }
  // Returned unopened, because the callers still set options that only count before avcodec_open2.
  // The caller frees it with avcodec_free_context.
  return context;
}

// Makes a new frame for each call, which the caller frees. The image must have 32-bit pixels, blue
// byte first in memory, which is what libyuv calls ARGB.
AVFrame* i420Of(const QImage& image) {
  AVFrame* frame = av_frame_alloc();
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = image.width();
  frame->height = image.height();
  // Needs format, width and height set first. With 0 FFmpeg picks the alignment, so rows may be
  // longer than the picture is wide and the conversion has to go by linesize.
  av_frame_get_buffer(frame, 0);
  libyuv::ARGBToI420(image.constBits(), int(image.bytesPerLine()), frame->data[0], frame->linesize[0], frame->data[1],
                     frame->linesize[1], frame->data[2], frame->linesize[2], image.width(), image.height());
  return frame;
}

// Takes an opened encoder context and leaves freeing it to the caller.
void encodeLoop(benchmark::State& state, AVCodecContext* context) {
  AVPacket* packet = av_packet_alloc();
  // Counts in time_base units, one per picture. It keeps growing while the pictures repeat: pts 30
  // carries picture 0 again, since an encoder expects rising timestamps.
  int64_t pts = 0;
  const auto encodeNext = [&] {
    AVFrame* frame = i420Of(pictures()[size_t(pts % kPictures)]);
    frame->pts = pts++;
    avcodec_send_frame(context, frame);
    av_frame_free(&frame);
    while (avcodec_receive_packet(context, packet) == 0) av_packet_unref(packet);
  };
  // Keeps the encoder's set-up and first key frame out of the measurement, with the same five
  // pictures as the kit benchmarks use.
  for (int i = 0; i < 5; ++i) encodeNext();
  for (auto _ : state) {
    // The conversion to I420 is timed on purpose: the kits are handed RGB pictures too.
    AVFrame* frame = i420Of(pictures()[size_t(pts % kPictures)]);
    frame->pts = pts++;
    avcodec_send_frame(context, frame);
    // Drops only this reference; the encoder holds its own to the frame's buffers for as long as
    // it needs them.
    av_frame_free(&frame);
    while (avcodec_receive_packet(context, packet) == 0) av_packet_unref(packet);
  }
  av_packet_free(&packet);
  reportRealTime(state);
}

void decodeLoop(benchmark::State& state, AVCodecContext* context, const std::vector<QByteArray>& packets) {
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  QImage image(kSize, QImage::Format_RGB32);
  size_t index = 0;
  for (auto _ : state) {
    // The stream starts with a key frame, so it simply plays again.
    if (index == packets.size()) index = 0;
    // Allocates the zeroed padding that FFmpeg's decoders may read past the end of the data; a
    // QByteArray's own buffer does not promise it.
    av_new_packet(packet, int(packets[index].size()));
    memcpy(packet->data, packets[index].constData(), size_t(packets[index].size()));
    ++index;
    avcodec_send_packet(context, packet);
    av_packet_unref(packet);
    // Takes every frame that is ready, since a decoder whose output isn't collected may refuse the
    // next packet.
    while (avcodec_receive_frame(context, frame) == 0) {
      libyuv::I420ToARGB(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1], frame->data[2],
                         frame->linesize[2], image.bits(), int(image.bytesPerLine()), frame->width, frame->height);
      av_frame_unref(frame);
    }
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  reportRealTime(state);
}

// --- VP9: the stream kit against FFmpeg's libvpx-vp9 and vp9

video_stream_kit_impl::VideoFramesEncoderConfig vp9Config() {
  // Used for the encode benchmark and for vp9Stream, so the decoders are measured on a stream made
  // with the same settings.
  return video_stream_kit_impl::VideoFramesEncoderConfig(
      VideoCodecType::VP9, kSize, video_stream_kit_impl::FrameRate(kFps, 1), kBitrateKbps,
      video_stream_kit_impl::VideoFramesEncoderConfig::NoFixedKeyFrameDistance, false, false);
}

AVCodecContext* openLibvpxLikeTheKit() {
  AVCodecContext* context = openFFmpeg("libvpx-vp9", true);
  if (!context) return nullptr;
  // The kit's settings: one-pass CBR real time, speed 9, no look-ahead, error resilient.
  context->rc_min_rate = context->rc_max_rate = context->bit_rate;
  // In bits: one second of the stream.
  context->rc_buffer_size = int(context->bit_rate);
  context->qmin = 4;
  context->qmax = 48;
  // At 30 fps this is more than a year of pictures, so in practice only the first is a key frame
  // by distance.
  context->gop_size = 1 << 30;
  // Leaves four cores free from seven up: 8 cores give 4 threads, 7 give 3, and fewer than 7 give
  // 2.
  context->thread_count = QThread::idealThreadCount() >= 7 ? QThread::idealThreadCount() - 4 : 2;
  av_opt_set(context->priv_data, "deadline", "realtime", 0);
  // FFmpeg takes speeds up to 8; the kit runs libvpx at 9.
  av_opt_set_int(context->priv_data, "cpu-used", 8, 0);
  av_opt_set_int(context->priv_data, "lag-in-frames", 0, 0);
  av_opt_set(context->priv_data, "error-resilient", "default", 0);
  // Both tile options are base-2 logarithms. 4 asks for 16 columns, but VP9 tiles are at least 256
  // pixels wide, so a 1280-pixel picture gets 4; 1 means two rows.
  av_opt_set_int(context->priv_data, "tile-columns", 4, 0);
  av_opt_set_int(context->priv_data, "tile-rows", 1, 0);
  av_opt_set_int(context->priv_data, "row-mt", 1, 0);
  avcodec_open2(context, context->codec, nullptr);
  return context;
}

void StreamKitVp9Encode(benchmark::State& state) {
  video_stream_kit_impl::VpxEncoder encoder;
  encoder.configure(vp9Config());
  // The warm-up sends frame numbers 1 to 5 and the timed loop goes on from 6, so the encoder sees
  // one unbroken sequence.
  unsigned number = 0;
  QList<EncodedVideoFrame> out;
  // The first pictures set libvpx up (buffers, threads, the key frame): not part of the stream.
  for (; number < 5; ++number) encoder.encodeFrame(VideoFrame(number + 1, pictures()[number]), &out);
  for (auto _ : state) {
    ++number;
    encoder.encodeFrame(VideoFrame(number, pictures()[number % kPictures]), &out);
  }
  reportRealTime(state);
}

void FFmpegVp9Encode(benchmark::State& state) {
  AVCodecContext* context = openLibvpxLikeTheKit();
  if (!context) {
    // A skipped benchmark reports no iterations, so RatioReporter stores nothing for it and leaves
    // the pair out.
    state.SkipWithError("no libvpx-vp9 in this FFmpeg");
    return;
  }
  encodeLoop(state, context);
  avcodec_free_context(&context);
}

std::vector<EncodedVideoFrame> vp9Stream() {
  video_stream_kit_impl::VpxEncoder encoder;
  encoder.configure(vp9Config());
  std::vector<EncodedVideoFrame> frames;
  QList<EncodedVideoFrame> out;
  for (int i = 0; i < kPictures; ++i) {
    encoder.encodeFrame(VideoFrame(unsigned(i + 1), pictures()[size_t(i)]), &out);
    // Takes out as the result of this call alone: it relies on encodeFrame replacing the list, not
    // adding to it.
    for (const EncodedVideoFrame& frame : out) frames.push_back(frame);
  }
  return frames;
}

void StreamKitVp9Decode(benchmark::State& state) {
  const std::vector<EncodedVideoFrame> frames = vp9Stream();
  auto decoder = std::make_unique<video_stream_kit_impl::VpxDecoder>();
  size_t index = 0;
  QList<VideoFrame> out;
  for (auto _ : state) {
    // Frame 0 comes from a fresh encoder and is a key frame, so the decoder can start over from
    // it.
    if (index == frames.size()) index = 0;
    decoder->decodeFrame(frames[index++], &out);
  }
  reportRealTime(state);
}

void FFmpegVp9Decode(benchmark::State& state) {
  std::vector<QByteArray> packets;
  // The stream has one layer, so the first layer's data is the whole picture.
  for (const EncodedVideoFrame& frame : vp9Stream()) packets.push_back(frame.layers().first().data());
  AVCodecContext* context = openFFmpeg("vp9", false);
  // One thread also means no frame threading, which would hold pictures back.
  context->thread_count = 1;
  avcodec_open2(context, context->codec, nullptr);
  decodeLoop(state, context, packets);
  avcodec_free_context(&context);
}

// --- H.264: the media kit against libx264 and h264

av_media_kit::VideoEncoderConfig h264Config() {
  // The integer division gives 2,500,000 / 8192 = 305.
  return av_media_kit::VideoEncoderConfig(kFps, kSize, av_media_kit::VideoFrameFormat::RGB32, kBitrateKbps * 1000 / 8192,
                                          0, kFps);
}

AVCodecContext* openX264LikeTheKit() {
  AVCodecContext* context = openFFmpeg("libx264", true);
  if (!context) return nullptr;
  // Scales back from the kit's units: 305 * 8192 = 2,498,560 bits per second on average and at
  // most. The minimum rate and the buffer are half of that, so the buffer holds half a second.
  const long long rate = h264Config().averageBitRate();
  context->bit_rate = context->rc_max_rate = rate * 8192;
  context->rc_min_rate = rate * 4096;
  context->rc_buffer_size = int(rate * 4096);
  context->gop_size = kFps;
  context->profile = FF_PROFILE_H264_BASELINE;
  av_opt_set(context->priv_data, "preset", "ultrafast", 0);
  // Turns off look-ahead and frame threading, so each picture's packet is ready right after it is
  // sent.
  av_opt_set(context->priv_data, "tune", "zerolatency", 0);
  avcodec_open2(context, context->codec, nullptr);
  return context;
}

// Copies the pictures into the kit's frame type ahead of the timed loops, so that this cost isn't
// counted as encoding.
std::vector<av_media_kit::VideoFrame> mediaKitPictures() {
  std::vector<av_media_kit::VideoFrame> frames;
  for (int i = 0; i < kPictures; ++i)
    frames.emplace_back(av_media_kit::VideoFrameData::createFrom(pictures()[size_t(i)]), i, false);
  return frames;
}

void MediaKitH264Encode(benchmark::State& state) {
  const std::vector<av_media_kit::VideoFrame> frames = mediaKitPictures();
  std::unique_ptr<av_media_kit::VideoEncoder> encoder(av_media_kit::VideoEncoder::createImpl(av_media_kit::CodecType::H264, h264Config()));
  long long pts = 0;
  std::vector<av_media_kit::VideoPacket> packets;
  // Wraps the same picture data in a new frame each time, because the stored timestamps run from 0
  // to 29 and would jump back when the pictures repeat.
  for (; pts < 5; ++pts) encoder->encode(av_media_kit::VideoFrame(frames[size_t(pts)].videoFrameData(), pts, false), &packets);
  for (auto _ : state) {
    const av_media_kit::VideoFrame& picture = frames[size_t(pts % kPictures)];
    encoder->encode(av_media_kit::VideoFrame(picture.videoFrameData(), pts++, false), &packets);
    // Keeps the vector from growing with the number of iterations.
    packets.clear();
  }
  reportRealTime(state);
}

void FFmpegH264Encode(benchmark::State& state) {
  AVCodecContext* context = openX264LikeTheKit();
  if (!context) {
    state.SkipWithError("no libx264 in this FFmpeg");
    return;
  }
  encodeLoop(state, context);
  avcodec_free_context(&context);
}

std::vector<av_media_kit::VideoPacket> h264Stream() {
  std::unique_ptr<av_media_kit::VideoEncoder> encoder(av_media_kit::VideoEncoder::createImpl(av_media_kit::CodecType::H264, h264Config()));
  std::vector<av_media_kit::VideoPacket> packets;
  for (const av_media_kit::VideoFrame& frame : mediaKitPictures()) encoder->encode(frame, &packets);
  encoder->encode(av_media_kit::VideoFrame(), &packets);
  return packets;
}

void MediaKitH264Decode(benchmark::State& state) {
  const std::vector<av_media_kit::VideoPacket> packets = h264Stream();
  std::unique_ptr<av_media_kit::VideoDecoder> decoder(av_media_kit::VideoDecoder::createImpl(av_media_kit::CodecType::H264));
  size_t index = 0;
  std::vector<av_media_kit::VideoFrame> frames;
  for (auto _ : state) {
    if (index == packets.size()) index = 0;
    decoder->decode(packets[index++], &frames);
    frames.clear();
  }
  reportRealTime(state);
}

void FFmpegH264Decode(benchmark::State& state) {
  std::vector<QByteArray> packets;
  // Both H.264 decoders get the stream of the kit's encoder, so their times differ by the decoder
  // and not by the input.
  for (const av_media_kit::VideoPacket& packet : h264Stream()) packets.push_back(packet.data());
  AVCodecContext* context = openFFmpeg("h264", false);
  avcodec_open2(context, context->codec, nullptr);
  decodeLoop(state, context, packets);
  avcodec_free_context(&context);
}

// Keeps each benchmark's real time per iteration and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // real_accumulated_time is in seconds over all iterations: 0.5 s for 100 iterations is stored
    // as 5,000,000 ns. A later run of the same name replaces the earlier one.
    for (const Run& run : runs)
      if (run.iterations > 0) m_nanos[run.benchmark_name()] = run.real_accumulated_time * 1e9 / double(run.iterations);
  }
  // The library calls this after the last benchmark, when both halves of each pair have had their
  // turn.
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double frameNanos = 1e9 / kFps;
    for (const auto& [ours, theirs] : {std::pair{"StreamKitVp9Encode", "FFmpegVp9Encode"},
                                       std::pair{"StreamKitVp9Decode", "FFmpegVp9Decode"},
                                       std::pair{"MediaKitH264Encode", "FFmpegH264Encode"},
                                       std::pair{"MediaKitH264Decode", "FFmpegH264Decode"}}) {
      const auto a = m_nanos.find(ours);
      const auto b = m_nanos.find(theirs);
      // A command-line filter or a skipped benchmark can leave half a pair, which has no ratio.
      if (a == m_nanos.end() || b == m_nanos.end()) continue;
      // With 5 ms against 4 ms this prints 0.150 of real time and 1.25 x.
      std::printf("%-20s %6.3f of real time, %5.2f x %s\n", ours, a->second / frameNanos, a->second / b->second, theirs);
    }
  }

 private:
  std::map<std::string, double> m_nanos;
};

}  // namespace

// The function names are the keys that Finalize looks up. Options such as UseRealTime or Arg add a
// suffix to the reported name, and the pair would then silently drop out.
BENCHMARK(StreamKitVp9Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(FFmpegVp9Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(StreamKitVp9Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(FFmpegVp9Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(MediaKitH264Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(FFmpegH264Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(MediaKitH264Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(FFmpegH264Decode)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The attribute and the platform variable are read while the application is constructed, so both
  // must be set before it.
  QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Comes before benchmark::Initialize and removes Qt's own options from argv.
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
