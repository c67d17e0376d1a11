// The editor's work at the largest crop area on a 72 dpi screen (312 pixels): the edited picture
// recomputed with every adjustment set and the sepia filter, as the GUI thread does on each change,
// and one round of the five filter previews, as the worker thread does. The baseline copies the
// same scaled picture's pixels. Prints each as a ratio to the baseline.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "views/user_picture_editor/impl/AdjustmentsEngine.h"
#include "views/user_picture_editor/impl/FiltersEngine.h"
#include "views/user_picture_editor/impl/FiltersTask.h"

namespace {

constexpr int kCropSide = 312;

// A 4:3 photo-like picture scaled to cover the crop area, as the model keeps it.
QImage scaledPicture() {
  QImage image(kCropSide * 4 / 3, kCropSide, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, image.width(), image.height());
  gradient.setColorAt(0, QColor(220, 180, 140));
  gradient.setColorAt(0.5, QColor(40, 90, 160));
  gradient.setColorAt(1, QColor(20, 140, 60));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(QPen(Qt::white, 5));
  painter.drawEllipse(image.rect().adjusted(40, 30, -40, -30));
  return image;
}

void CopyOfTheScaledPicture(benchmark::State& state) {
  const QImage source = scaledPicture();
  for (auto _ : state) {
    QImage copy = source.copy();
    benchmark::DoNotOptimize(copy.bits());
  }
}

void EditedPictureWithEveryAdjustmentAndAFilter(benchmark::State& state) {
  using namespace user_picture_editor_impl;
  const QImage source = scaledPicture();
  for (auto _ : state) {
    QImage edited = source.copy();
    FiltersEngine::applyFilter(&edited, FilterId::Sepia);
    AdjustmentsEngine::rotateImage(&edited, 10);
    AdjustmentsEngine::zoomImage(&edited, 120);
    AdjustmentsEngine::adjustBrightness(&edited, 30);
    AdjustmentsEngine::adjustContrast(&edited, 20);
    AdjustmentsEngine::adjustSaturation(&edited, -40);
    AdjustmentsEngine::adjustLightness(&edited, 10);
    AdjustmentsEngine::adjustHue(&edited, 45);
    benchmark::DoNotOptimize(edited.bits());
  }
}

void PreviewRoundOfTheFiveFilters(benchmark::State& state) {
  using namespace user_picture_editor_impl;
  const QImage source = scaledPicture();
  for (auto _ : state) {
    FiltersTask task(source, QSize(80, 80), QRect(20, 20, kCropSide, kCropSide), 10, 120);
    task.doTask();
  }
}

BENCHMARK(CopyOfTheScaledPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditedPictureWithEveryAdjustmentAndAFilter)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreviewRoundOfTheFiveFilters)->Unit(benchmark::kMicrosecond);

// Remembers the time per iteration of each benchmark so that main can print the ratios.
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double baseline = reporter.time("CopyOfTheScaledPicture");
  std::printf("\nPicture editor work at a %d-pixel crop area, as a ratio to a copy of the same pixels:\n", kCropSide);
  for (const char* name : {"EditedPictureWithEveryAdjustmentAndAFilter", "PreviewRoundOfTheFiveFilters"}) {
    const double time = reporter.time(name);
    if (baseline > 0 && time > 0) std::printf("  %s: %8.1f x\n", name, time / baseline);
  }
  benchmark::Shutdown();
  return 0;
}
