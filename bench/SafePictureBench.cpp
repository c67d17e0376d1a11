// SVGs from outside decoded as the client decodes them (SafePicture::fromData, then read()): SVGs
// made to cost seconds or gigabytes, small on the wire (many elements, or a few shapes far larger
// than the canvas), and shapes that fill a large canvas, against an ordinary illustration of
// 20,000 shapes, as ratios to it in the same run. Refused ones cost what telling takes; the rest
// are drawn within the bound.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "RatioReporter.h"
#include "core/safe_picture/SafePicture.h"
#include "tests/core/safe_picture/SafePictureTestSupport.h"
#include "tests/support/Gzip.h"
#include "tests/support/HostilePictures.h"

namespace {

struct Kind {
  const char* name;
  QByteArray (*make)();
};

constexpr qsizetype kEightMiB = 8 * 1024 * 1024 - 1024;
constexpr qsizetype kThirtyTwoMiB = 32 * 1024 * 1024 - 1024;

const Kind kKinds[] = {
    {"ordinary_illustration", [] { return safe_picture_test_support::ordinaryIllustration(); }},
    {"empty_groups_gzip_8MiB", [] { return gzipped(hostile_pictures::svgOfEmptyGroups(kEightMiB), 9); }},
    {"empty_groups_gzip_32MiB", [] { return gzipped(hostile_pictures::svgOfEmptyGroups(kThirtyTwoMiB), 9); }},
    {"small_rectangles_8MiB", [] { return hostile_pictures::svgOfSmallRectangles(kEightMiB); }},
    {"nested_100000_deep", [] { return hostile_pictures::svgNested(100000); }},
    {"attributes_10000_on_one", [] { return hostile_pictures::svgWithAttributesOnOneElement(10000); }},
    {"entity_of_elements", [] { return hostile_pictures::svgOfEntityElements(1000); }},
    {"use_fan_out_27M", [] { return hostile_pictures::svgOfUseFanOut(3, 300); }},
    {"huge_circles_gzip", [] { return gzipped(hostile_pictures::svgOfHugeCircles(1000, 1e5), 9); }},
    {"zigzag_past_the_canvas", [] { return hostile_pictures::svgOfZigzagPastTheCanvas(64, 1e5); }},
    {"shapes_filling_2048", [] { return safe_picture_test_support::canvasFillingShapes(); }},
    // One entity reference whose name runs on to the end, through every part the text is looked at in.
    {"reference_name_gzip_8MiB",
     [] {
       const QByteArray opening = hostile_pictures::svgOpening() + "&";
       return gzipped(opening + QByteArray(kEightMiB - opening.size(), 'a'), 9);
     }},
};

std::string nameOf(const Kind& kind) { return std::string("Decode/") + kind.name; }

void Decode(benchmark::State& state, const QByteArray* bytes) {
  bool refused = false;
  for (auto _ : state) {
    const SafePicture picture = SafePicture::fromData(*bytes);
    refused = picture.isNull();
    benchmark::DoNotOptimize(picture.read());
  }
  state.counters["refused"] = refused ? 1 : 0;
  state.counters["wire_bytes"] = double(bytes->size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  std::vector<QByteArray> inputs;
  inputs.reserve(std::size(kKinds));
  for (const Kind& kind : kKinds) inputs.push_back(kind.make());
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    benchmark::RegisterBenchmark(nameOf(kKinds[i]).c_str(), &Decode, &inputs[i])->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double baseline = reporter.time(nameOf(kKinds[0]));
  std::printf("\nSVGs from outside decoded through SafePicture, as a ratio to an ordinary illustration of 20,000 shapes:\n");
  for (size_t i = 1; i < std::size(kKinds); ++i) {
    const double time = reporter.time(nameOf(kKinds[i]));
    if (baseline > 0 && time > 0)
      std::printf("  %-26s %9lld bytes: %8.3f x\n", kKinds[i].name, static_cast<long long>(inputs[i].size()), time / baseline);
  }
  benchmark::Shutdown();
  return 0;
}
