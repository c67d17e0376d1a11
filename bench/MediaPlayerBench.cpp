// What the media player's video path costs on top of decoding: a 10 s 720p file (made here with
// the ffmpeg tool) decoded frame by frame with AVDecoder::next() alone, against the same decoding
// followed by what the player does with each frame (the copy handed to the surface and its
// conversion to a picture as the drawing does it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

#include "RatioReporter.h"
#include "media/video/AVDecoder.h"
#include "views/media_player/impl/ffmpeg/OpenGLWidget.h"

namespace {

QString& benchVideoPath() {
  static QString path;
  return path;
}

int decodeAll(bool throughPlayerPath) {
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> decoder(
      ffmpeg_toolkit::AVDecoder::openFromUrl(benchVideoPath().toUtf8().constData(), AVMEDIA_TYPE_VIDEO));
  int frames = 0;
  while (AVFrame* frame = decoder ? decoder->next() : nullptr) {
    if (throughPlayerPath) {
      AVFrame* shown = av_frame_clone(frame);
      benchmark::DoNotOptimize(media_player_impl::YuvFrameConverter::toImage(shown));
      av_frame_free(&shown);
    }
    av_frame_free(&frame);
    ++frames;
  }
  return frames;
}

void BM_DecodeOnly(benchmark::State& state) {
  for (auto _ : state) state.counters["frames"] = decodeAll(false);
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayerVideoPath(benchmark::State& state) {
  for (auto _ : state) state.counters["frames"] = decodeAll(true);
}
BENCHMARK(BM_PlayerVideoPath)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir dir;
  benchVideoPath() = dir.filePath("clip.mp4");
  QProcess ffmpeg;
  ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
               {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                "testsrc2=size=1280x720:rate=25:duration=10", "-c:v", "mpeg4", "-q:v", "4", benchVideoPath()});
  if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0) {
    std::fprintf(stderr, "ffmpeg could not make the test video\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double decode = reporter.time("BM_DecodeOnly/iterations:3");
  const double player = reporter.time("BM_PlayerVideoPath/iterations:3");
  if (decode > 0) std::printf("player video path / decoding alone: %.2f\n", player / decode);
  benchmark::Shutdown();
  return 0;
}
