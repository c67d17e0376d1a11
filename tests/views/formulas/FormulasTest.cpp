// Formulas of LaTeX messages: a fixed list rendered to pictures, metrics that show the layout
// (scripts above the baseline, delimiters growing with their contents, limits under and over),
// unknown commands in the warning colour, the colour's alpha, ownership, and input that throws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "platform/latex/LaTeX.h"
#include "support/Screenshot.h"
#include "views/formulas/LaTeXParser.h"
#include "views/formulas/LatexRenderer.h"

namespace formulas_test {

namespace {

// Draws through the LatexRenderer wrapper on opaque white, so that black ink can be found by its
// darkness. The image takes the renderer's own size, so anything drawn beyond it is cut off.
QImage renderToImage(const LatexRenderer& renderer) {
  QImage image(renderer.getWidth(), renderer.getHeight(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.draw(&painter);
  return image;
}

// Straight from the typesetter, after the formula layer has set it up with its fonts.
std::unique_ptr<tex::TeXRender> texRender(const QString& formula, float size = 20) {
  // Only the set-up matters here. The returned renderer belongs to the caller and is deleted at
  // once.
  delete LaTeXParser::parse(QStringLiteral("x"), size, Qt::black);
  // A QString holds a character beyond U+FFFF as two units. UTF-32 makes it one element, which is
  // then copied to one wchar_t, so this counts on a wchar_t that is wide enough.
  const std::u32string points = formula.toStdU32String();
  return std::unique_ptr<tex::TeXRender>(
      tex::LaTeX::parse(std::wstring(points.begin(), points.end()), 1000, size, 0, 0xFF000000u));
}

// Rows [first, last] that hold dark ink; {-1, -1} for none.
std::pair<int, int> inkRows(const QImage& image, int fromX = 0, int toX = -1) {
  // Columns run from fromX up to but not including toX; a negative toX stands for the right edge.
  if (toX < 0) toX = image.width();
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = fromX; x < toX; ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        // The first inked row is kept and the last one is overwritten as the scan goes down. One
        // dark pixel settles a row, hence the break. Blank rows in between don't matter: ink in
        // rows 3 and 9 alone gives {3, 9}.
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

// The counterpart of renderToImage for a bare typesetter render, whose baseline can then be
// compared with the rows that inkRows returns.
QImage drawTex(const tex::TeXRender& render) {
  QImage image(render.getWidth(), render.getHeight(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  render.draw(&painter);
  return image;
}

}  // namespace

TEST(FormulasTest, AFixedListRendersToPictures) {
  struct Case {
    // Names the case in failure messages and in the screenshot's file name.
    const char* name;
    const char* formula;
  };
  const Case cases[] = {
      {"fractions", R"(\frac{a+b}{c} = \dfrac{1}{2} + \tfrac{x}{y} - \binom{n}{k})"},
      {"roots", R"(\sqrt{x^2+y^2} \neq \sqrt[3]{\frac{a}{b}})"},
      {"sums", R"(\sum_{i=1}^{n} i^2 = \prod_{k=0}^{\infty} q_k \quad \int_0^1 f(x)\,dx \oint_C \lim_{x \to 0} \frac{\sin x}{x})"},
      {"matrices", R"(A = \begin{pmatrix} 1 & 0 \\ 0 & 1 \end{pmatrix} \begin{bmatrix} a \\ b \end{bmatrix} \det\begin{vmatrix} a & b \\ c & d \end{vmatrix})"},
      {"cases", R"(f(x) = \begin{cases} x & x \geq 0 \\ -x & \text{otherwise} \end{cases})"},
      {"delimiters", R"(\left( \frac{1}{1+\frac{1}{x}} \right) \left[ a \right] \left\{ \frac{p}{q} \right\} \left| x \right| \langle v \rangle)"},
      {"greek", R"(\alpha \beta \gamma \Delta \Omega \pi \theta \lambda \mu \sigma \phi \psi \omega \in \mathbb{R} \subseteq \mathcal{L})"},
      {"accents", R"(\hat{a} \bar{x} \vec{v} \dot{y} \tilde{n} \overline{AB} \underline{cd} \mathbf{F} \mathrm{d}t)"},
      {"aligned", R"(\begin{aligned} a &= b + c \\ &\leq d \end{aligned} \\ x \Rightarrow y \iff z)"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<LatexRenderer> renderer(LaTeXParser::parse(QString::fromUtf8(c.formula), 24, Qt::black));
    // A null renderer ends the whole test, while the checks below it let the remaining cases run.
    ASSERT_NE(renderer, nullptr) << c.name;
    EXPECT_GT(renderer->getWidth(), 30) << c.name;
    EXPECT_GT(renderer->getHeight(), 20) << c.name;
    const QImage image = renderToImage(*renderer);
    EXPECT_NE(inkRows(image).first, -1) << c.name;
    writeScreenshot(image, QStringLiteral("formula_%1").arg(QString::fromUtf8(c.name)));
  }
}

TEST(FormulasTest, ScriptsSitAboveAndBelowTheBaselineAndLimitsUnderAndOver) {
  const auto plain = texRender(QStringLiteral("x"));
  const auto squared = texRender(QStringLiteral("x^2"));
  const auto indexed = texRender(QStringLiteral("x_2"));
  // A superscript raises the top and keeps the depth; a subscript deepens the formula.
  EXPECT_GT(squared->getBaseline(), plain->getBaseline());
  // Height minus baseline is the depth below the baseline; a difference of 1 is tolerated.
  EXPECT_NEAR(squared->getHeight() - squared->getBaseline(), plain->getHeight() - plain->getBaseline(), 1);
  EXPECT_GT(indexed->getHeight() - indexed->getBaseline(), plain->getHeight() - plain->getBaseline());
  // The 2 is inked above the baseline only.
  const QImage image = drawTex(*squared);
  // The width of the lone x tells where the exponent begins. Ink of the x inside this strip would
  // reach down to about the baseline and fail the check below.
  const int xEnd = plain->getWidth() - 2;
  const auto two = inkRows(image, xEnd, image.width());
  // Without this, a strip with no ink would pass the next check, since -1 also lies above the
  // baseline.
  ASSERT_NE(two.first, -1);
  EXPECT_LT(two.second, squared->getBaseline() - 2);

  // A sum in a display formula takes its limits under and over: taller than the side form.
  const auto limits = texRender(QStringLiteral("\\sum_{i=1}^{n} i"));
  // The same symbols with the limits forced to the side, so only their placement can account for
  // the difference in size.
  const auto side = texRender(QStringLiteral("\\sum\\nolimits_{i=1}^{n} i"));
  EXPECT_GT(limits->getHeight(), side->getHeight());
  EXPECT_LT(limits->getWidth(), side->getWidth());
}

TEST(FormulasTest, DelimitersGrowWithWhatTheyEnclose) {
  const auto small = texRender(QStringLiteral("\\left( a \\right)"));
  const auto tall = texRender(QStringLiteral("\\left( \\frac{\\frac{a}{b}}{\\frac{c}{d}} \\right)"));
  EXPECT_GT(tall->getHeight(), small->getHeight() * 2);
  // The opening parenthesis is drawn taller with it.
  const auto parenHeight = [](const tex::TeXRender& render) {
    // The leftmost sixth of the picture stands for the opening parenthesis: at a width of 60,
    // columns 0 to 9. A strip without ink measures 0.
    const QImage image = drawTex(render);
    const auto rows = inkRows(image, 0, image.width() / 6);
    return rows.second - rows.first;
  };
  EXPECT_GT(parenHeight(*tall), parenHeight(*small) * 2);

  // A fraction is wider than its wider part and its bar lies between the parts.
  const auto fraction = texRender(QStringLiteral("\\frac{a}{bbbb}"));
  const auto denominator = texRender(QStringLiteral("bbbb"));
  EXPECT_GT(fraction->getWidth(), denominator->getWidth());
}

TEST(FormulasTest, UnknownCommandsShowTheirSourceInTheWarningColour) {
  // An unknown command is drawn, not thrown as malformed input is.
  const auto render = texRender(QStringLiteral("a + \\foo"));
  const QImage image = drawTex(*render);
  int warm = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Adds 1 for a clearly red pixel. Black ink fails on red and the white ground fails on green
      // and blue.
      warm += c.red() > 150 && c.green() < 110 && c.blue() < 110;
    }
  EXPECT_GT(warm, 5);
  // The command must take up room of its own after "a +", not just tint what is there.
  EXPECT_GT(render->getWidth(), texRender(QStringLiteral("a +"))->getWidth() + 20);
}

TEST(FormulasTest, TheColourAndItsAlphaReachTheDrawing) {
  std::unique_ptr<LatexRenderer> renderer(LaTeXParser::parse(QStringLiteral("\\frac{1}{x}"), 30, QColor(0, 0, 255, 0x80)));
  // A transparent ground, unlike the white of renderToImage, leaves the ink's own alpha readable;
  // on white every pixel would end up opaque.
  QImage image(renderer->getWidth(), renderer->getHeight(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer->draw(&painter);
  painter.end();
  int maxAlpha = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      maxAlpha = std::max(maxAlpha, c.alpha());
      if (c.alpha() > 0) {
        EXPECT_EQ(c.red(), 0);
      }
    }
  // The colour's alpha is 128 and the accepted peak is 112 to 130. Opaque ink (255) fails, and so
  // would two layers of the ink painted over each other, at about 192. Softened edges are fainter
  // and do not affect the maximum.
  EXPECT_GE(maxAlpha, 0x70);
  EXPECT_LE(maxAlpha, 0x82);
}

TEST(FormulasTest, TheTypesetterStartsOnceAndEachRenderIsFreedOnce) {
  // Makes sure the set-up has happened, whether this test runs alone or after others.
  delete LaTeXParser::parse(QStringLiteral("x"), 12, Qt::black);
  const int starts = tex::LaTeX::initCount();
  EXPECT_EQ(starts, 1);
  // Counted relative to this value, so renders alive elsewhere don't disturb the result.
  const int live = tex::TeXRender::liveCount();
  // The second letter lies beyond U+FFFF and takes a surrogate pair in the QString.
  LatexRenderer* renderer = LaTeXParser::parse(QStringLiteral("y + \U0001D465"), 12, Qt::black);
  EXPECT_EQ(tex::TeXRender::liveCount(), live + 1);
  delete renderer;
  EXPECT_EQ(tex::TeXRender::liveCount(), live);
  EXPECT_EQ(tex::LaTeX::initCount(), starts);
}

TEST(FormulasTest, MalformedInputThrows) {
  // The braces balance in both strings, so only the nesting depth differs: 70 levels are refused
  // and 40 accepted.
  const QString deep = QString(70, QLatin1Char('{')) + QLatin1Char('x') + QString(70, QLatin1Char('}'));
  const QString fine = QString(40, QLatin1Char('{')) + QLatin1Char('x') + QString(40, QLatin1Char('}'));
  const QString cases[] = {
      QStringLiteral("{a"),
      QStringLiteral("a}"),
      QStringLiteral("\\frac{a}"),
      QStringLiteral("\\sqrt"),
      QStringLiteral("x^"),
      QStringLiteral("\\left( a"),
      QStringLiteral("a \\right)"),
      QStringLiteral("\\begin{matrix} a & b"),
      QStringLiteral("\\begin{pmatrix} a \\end{bmatrix}"),
      QStringLiteral("\\text{abc"),
      deep,
      QString(20'001, QLatin1Char('x')),
  };
  for (const QString& formula : cases) {
    // If parse throws, the delete is never reached; if it wrongly succeeds, the renderer is still
    // freed. The message shows at most 40 characters because one input is 20,001 long.
    EXPECT_THROW(delete LaTeXParser::parse(formula, 16, Qt::black), std::exception) << formula.left(40).toStdString();
  }
  EXPECT_NO_THROW(delete LaTeXParser::parse(fine, 16, Qt::black));
  // Together with the last case of the list this pins the length limit exactly: 20,000 characters
  // pass and one more throws.
  EXPECT_NO_THROW(delete LaTeXParser::parse(QString(20'000, QLatin1Char('x')), 16, Qt::black));
}

}  // namespace formulas_test
