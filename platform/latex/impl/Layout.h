#pragma once
// A parsed formula to boxes: TeX's styles (display, text, script, scriptscript), spacing between
// atom classes, fractions, roots, scripts and limits, scaled delimiters, accents and matrices.
#include <QColor>

#include <memory>

#include "platform/latex/impl/Boxes.h"
#include "platform/latex/impl/Parser.h"

namespace tex::impl {

// Loads the TeX fonts of the "latex" resource set (":/fonts/tex/"); without them the formulas are
// set in DejaVu Serif. Returns whether the TeX fonts are in use.
bool loadTexFonts();
bool texFontsInUse();

std::unique_ptr<Box> layoutFormula(const Node& formula, double textSize, const QColor& color, double lineSpace);

// The colour unknown commands are drawn in.
QColor warningColor();

}  // namespace tex::impl
