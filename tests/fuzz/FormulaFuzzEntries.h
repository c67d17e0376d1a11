#pragma once
// Checks of the TeX formula typesetter on arbitrary text, shared by the libFuzzer target and by the
// test that replays its saved corpus. Returns an empty text when every property held.
#include <QByteArray>
#include <QString>

namespace formula_fuzz {

// Typesets the text as a LaTeX message's formula and paints it. A formula either throws the
// typesetter's parse error or measures a positive size that fits a widget, and every rendered
// formula is freed.
QString checkFormulaInput(const QByteArray& input);

// Typesets a few formulas, so that the fonts and tables load.
void warmUp();

}  // namespace formula_fuzz
