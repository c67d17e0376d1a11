// 1,000 icons at 16 and 32 dips: each made with SvgIcon::toIcon over a palette and painted, so
// rendered and tinted; the baseline renders the same SVG bytes with a fresh QSvgRenderer into an
// image and paints that. Prints the cost of the icon path as a ratio to the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/SvgIcon.h"

namespace {

constexpr int kIconCount = 1000;

// A typical one-colour glyph of the icon set: a speech bubble with three dots.
const QByteArray kGlyph = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
    "<path fill=\"#7f7f7f\" d=\"M2 2h12a1 1 0 0 1 1 1v8a1 1 0 0 1-1 1H6l-3 3v-3H2a1 1 0 0 1-1-1V3a1 1 0 0 1 1-1z\"/>"
    "<circle cx=\"5\" cy=\"7\" r=\"1\" fill=\"#ffffff\"/><circle cx=\"8\" cy=\"7\" r=\"1\" fill=\"#ffffff\"/>"
    "<circle cx=\"11\" cy=\"7\" r=\"1\" fill=\"#ffffff\"/></svg>");

QImage canvasFor(int side) {
  QImage canvas(QSize(side, side) * 10, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  return canvas;
}

QRect cell(int i, int side) { return QRect((i % 10) * side, ((i / 10) % 10) * side, side, side); }

void TintedIconsThroughSvgIcon(benchmark::State& state) {
  const int side = DpiInfo().dipToLogicalX(int(state.range(0)));
  const SvgIcon svg = SvgIcon::fromData(kGlyph);
  MPalette palette;
  QImage canvas = canvasFor(side);
  for (auto _ : state) {
    QPainter painter(&canvas);
    for (int i = 0; i < kIconCount; ++i) {
      const QIcon icon = svg.toIcon(&palette);
      icon.paint(&painter, cell(i, side), Qt::AlignCenter, i % 2 ? QIcon::Normal : QIcon::Disabled);
    }
  }
  state.SetItemsProcessed(state.iterations() * kIconCount);
}

void RenderedImagesThroughQSvgRenderer(benchmark::State& state) {
  const int side = DpiInfo().dipToLogicalX(int(state.range(0)));
  QImage canvas = canvasFor(side);
  for (auto _ : state) {
    QPainter painter(&canvas);
    for (int i = 0; i < kIconCount; ++i) {
      QSvgRenderer renderer(kGlyph);
      QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter imagePainter(&image);
      renderer.render(&imagePainter);
      imagePainter.end();
      painter.drawImage(cell(i, side), image);
    }
  }
  state.SetItemsProcessed(state.iterations() * kIconCount);
}

BENCHMARK(RenderedImagesThroughQSvgRenderer)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(TintedIconsThroughSvgIcon)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// Remembers the time per iteration of each benchmark so that main can print the ratios.
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%d palette-tinted icons drawn through SvgIcon::toIcon, as a ratio to QSvgRenderer into images:\n",
              kIconCount);
  for (const char* side : {"16", "32"}) {
    const double baseline = reporter.time(std::string("RenderedImagesThroughQSvgRenderer/") + side);
    const double icons = reporter.time(std::string("TintedIconsThroughSvgIcon/") + side);
    if (baseline > 0 && icons > 0) std::printf("  %s dip: %6.2f x\n", side, icons / baseline);
  }
  benchmark::Shutdown();
  return 0;
}
