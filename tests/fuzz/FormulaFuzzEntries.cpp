/*
 * Parses an input as a formula, measures it and paints it into a small picture, comparing the
 * count of live renders before and after. A parse error is an accepted outcome, but it too must
 * leave the count unchanged. The warm-up sends a few fixed formulas down the same path.
 */
#include "FormulaFuzzEntries.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <exception>
#include <memory>

#include "FuzzCheck.h"
#include "platform/latex/LaTeX.h"
#include "views/formulas/LaTeXParser.h"
#include "views/formulas/LatexRenderer.h"

namespace formula_fuzz {

namespace {

// The size of a widget's font in the message history.
constexpr float kTextSize = 13;
// QWidget's largest size.
constexpr int kMaxWidgetSide = 16777215;
// Caps the picture, not the formula: one of 5000 by 40 is painted into 256 by 40 pixels and
// clipped, so a huge size costs no huge image.
constexpr int kPictureSide = 256;

}  // namespace

QString checkFormulaInput(const QByteArray& input) {
  const QString text = fuzz_text::textOf(input);
  const int liveBefore = tex::TeXRender::liveCount();
  std::unique_ptr<LatexRenderer> formula;
  try {
    formula.reset(LaTeXParser::parse(text, kTextSize, QColor(0x20, 0x20, 0x20)));
  } catch (const tex::ex_parse&) {
    FUZZ_CHECK(tex::TeXRender::liveCount() == liveBefore, "a refused formula left a render behind");
    return {};
  } catch (const std::exception& e) {
    // Any other standard exception is a failure, reported as a message so that the caller can name
    // the input.
    return QStringLiteral("the typesetter threw something other than its parse error: %1").arg(e.what());
  }
  FUZZ_CHECK(formula != nullptr, "no formula and no error");
  const int width = formula->getWidth();
  const int height = formula->getHeight();
  FUZZ_CHECK(width > 0 && height > 0, "a formula of no size");
  FUZZ_CHECK(width <= kMaxWidgetSide && height <= kMaxWidgetSide, "a formula larger than any widget");
  QImage picture(qMin(width, kPictureSide), qMin(height, kPictureSide), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    formula->draw(&painter);
  }
  // Deleted by hand because the pointer would otherwise free the formula only on return, after the
  // count is compared.
  formula.reset();
  FUZZ_CHECK(tex::TeXRender::liveCount() == liveBefore, "a deleted formula left its render behind");
  return {};
}

void warmUp() {
  for (const char* text : {"x^2+\\frac{a}{\\sqrt[3]{b}}", "\\sum_{i=0}^n \\int_a^b \\mathbb{R}\\mathcal{L}\\mathfrak{g}",
                           "\\left(\\begin{pmatrix}1&2\\\\3&4\\end{pmatrix}\\right) \\text{bold \\textbf{x}} \\alpha",
                           "\\hat{x}\\vec{v}\\unknown"}) {
    (void)checkFormulaInput(QByteArray(text));
  }
}

}  // namespace formula_fuzz
