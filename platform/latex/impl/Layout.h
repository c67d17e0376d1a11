#pragma once
// A parsed formula to boxes: TeX's styles (display, text, script, scriptscript), spacing between
// atom classes, fractions, roots, scripts and limits, scaled delimiters, accents and matrices.
#include <QColor>

#include <memory>

#include "platform/latex/impl/Boxes.h"
#include "platform/latex/impl/Parser.h"

namespace tex::impl {

// The family the formulas are set in.
QString formulaFontFamily();

std::unique_ptr<Box> layoutFormula(const Node& formula, double textSize, const QColor& color, double lineSpace);

// The colour unknown commands are drawn in.
QColor warningColor();

}  // namespace tex::impl
