#pragma once
// Formula text to a tree of math nodes. Throws ex_parse for malformed input.
#include <QString>

#include <vector>

namespace tex::impl {

// TeX's atom classes, which decide the spaces between neighbours.
enum class AtomClass { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

enum class FontKind { Default, Roman, Bold, Italic, Calligraphic, Blackboard, Fraktur, Text };

struct Node {
  enum Kind {
    Symbol,     // text: one symbol; upright: drawn upright even as a letter
    List,       // kids: in order
    Fraction,   // kids: numerator, denominator; style: 0 as is, 1 display, 2 text; binom: in parentheses
    Root,       // kids: body[, index]
    Scripts,    // kids: base, superscript, subscript (empty lists when absent)
    BigOperator,  // text: symbol or name; named: a word such as lim; limits: under and over
    Delimited,  // text: left delimiter, text2: right delimiter; kids: body
    Accent,     // text: accent command; kids: body
    Font,       // font: kind; kids: body
    Text,       // text: as written
    Space,      // amount: in mu (1/18 em)
    Matrix,     // text: environment; kids: rows, each a List of cell Lists
    Unknown,    // text: the command's source
    Lines,      // kids: one List per line
  };

  Kind kind = List;
  QString text;
  QString text2;
  AtomClass atomClass = AtomClass::Ord;
  bool upright = false;
  bool named = false;
  bool limits = false;
  bool binom = false;
  int style = 0;
  double amount = 0;
  FontKind font = FontKind::Default;
  std::vector<Node> kids;
};

Node parseFormula(const QString& formula);

}  // namespace tex::impl
