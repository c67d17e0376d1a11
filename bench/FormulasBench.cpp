// 1,000 formulas of the kinds messages hold (fractions, roots, sums with limits, matrices,
// delimiters, Greek), each parsed and drawn into an image; the baseline draws the same source
// texts with QPainter::drawText in the same font size. Prints the cost as a ratio to the baseline.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>

#include "RatioReporter.h"
#include "views/formulas/LaTeXParser.h"
#include "views/formulas/LatexRenderer.h"

namespace {

constexpr int kFormulaCount = 1000;

const char* const kFormulas[] = {
    R"(\frac{a+b}{c} = \dfrac{1}{2})",
    R"(\sqrt{x^2+y^2} \leq \sqrt[3]{z})",
    R"(\sum_{i=1}^{n} i^2 = \frac{n(n+1)(2n+1)}{6})",
    R"(\int_0^1 f(x)\,dx)",
    R"(\begin{pmatrix} a & b \\ c & d \end{pmatrix})",
    R"(\left( \frac{1}{1+x} \right)^2)",
    R"(\alpha + \beta \to \gamma \in \mathbb{R})",
    R"(\lim_{x \to 0} \frac{\sin x}{x} = 1)",
};
// Counted from the array, so a formula added above joins the rotation by itself. With eight kinds,
// each is taken 1,000 / 8 = 125 times per iteration.
constexpr int kKinds = sizeof(kFormulas) / sizeof(kFormulas[0]);

QImage canvas() {
  QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// The canvas is filled once, outside the timed loop, so later iterations draw over earlier ones
// and clearing costs nothing in the result.
void ParsedAndDrawnFormulas(benchmark::State& state) {
  QImage image = canvas();
  for (auto _ : state) {
    QPainter painter(&image);
    for (int i = 0; i < kFormulaCount; ++i) {
      // The renderer lives for one pass of the loop, so its destruction is timed along with the
      // parse and the drawing. Size 16 matches the baseline's pixel size; change both together.
      std::unique_ptr<LatexRenderer> renderer(
          LaTeXParser::parse(QString::fromUtf8(kFormulas[i % kKinds]), 16, Qt::black));
      renderer->draw(&painter);
    }
  }
  state.SetItemsProcessed(state.iterations() * kFormulaCount);
}

void SourceTextsThroughDrawText(benchmark::State& state) {
  QImage image = canvas();
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(16);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setFont(font);
    // The conversion from UTF-8 stays inside the loop because the formula loop pays for it too.
    for (int i = 0; i < kFormulaCount; ++i) painter.drawText(QPointF(2, 40), QString::fromUtf8(kFormulas[i % kKinds]));
  }
  state.SetItemsProcessed(state.iterations() * kFormulaCount);
}

BENCHMARK(SourceTextsThroughDrawText)->Unit(benchmark::kMillisecond);
BENCHMARK(ParsedAndDrawnFormulas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize takes out the arguments it knows, so what is left is a mistyped option and ends the
  // run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Both names must match the functions registered above.
  const double baseline = reporter.time("SourceTextsThroughDrawText");
  const double formulas = reporter.time("ParsedAndDrawnFormulas");
  // The ratio is printed when both have a time above zero, which also guards the division: 50 ms
  // against 10 ms prints 5.00 x.
  if (baseline > 0 && formulas > 0)
    std::printf("\n%d formulas parsed and drawn, as a ratio to drawText of their sources: %6.2f x\n", kFormulaCount,
                formulas / baseline);
  benchmark::Shutdown();
  return 0;
}
