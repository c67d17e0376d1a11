#pragma once
// Turns a formula's text into a rendered formula at a text size and colour. The typesetter is
// initialised on the first formula of the process and released at exit. Throws tex::ex_parse (a
// std::exception) for a formula it cannot parse. GUI thread only.
#include <QColor>
#include <QString>

class LatexRenderer;

class LaTeXParser {
 public:
  LaTeXParser() = delete;

  // The caller owns the result.
  static LatexRenderer* parse(const QString& latex, float textSize, const QColor& color);
};
