/*
 * Converts a parsed Node tree into positioned boxes. layoutFormula() starts in display style, and
 * Typesetter::layout() dispatches on the node kind; the methods lay out the kids first, then
 * measure them and place them around a baseline at y = 0. Y grows downwards while ascent and
 * descent are distances from the baseline, so raising a box means a negative shift. Style, font
 * kind and colour travel down in a Context that is copied when changed. The texFonts flag picks
 * the font families, so loadTexFonts() has to run before a layout that should use them.
 */
#include "platform/latex/impl/Layout.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace tex::impl {

namespace {
// Set only by loadTexFonts(); layouts made while it is false use DejaVu Serif and scaled glyphs
// instead of the MathJax families.
bool texFonts = false;
}  // namespace

bool loadTexFonts() {
  if (texFonts) return true;
  QDirIterator fonts(QStringLiteral(":/fonts/tex"), {QStringLiteral("*.otf")}, QDir::Files);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
  // Success is judged by the two basic families, not by the registration results, so a missing
  // size or alphabet font still gives true. While the flag is false, the next call scans the
  // resources again.
  texFonts = QFontDatabase::hasFamily(QStringLiteral("MathJax_Main")) &&
             QFontDatabase::hasFamily(QStringLiteral("MathJax_Math"));
  return texFonts;
}

bool texFontsInUse() { return texFonts; }

QColor warningColor() { return QColor(0xD0, 0x30, 0x20); }

namespace {

// Ordered from the largest style to the smallest: fractionPart() adds one to step down and
// isScript() compares with >=, so the numeric order matters.
enum Style { Display = 0, TextStyle = 1, Script = 2, ScriptScript = 3 };

// Settings handed down the tree by const reference. A change is made on a copy, so a new style or
// font ends with its subtree and siblings do not see it.
struct Context {
  int style = TextStyle;
  double baseSize = 16;
  QColor color;
  // layoutFormula() leaves this at Default; after that only a Font node changes it.
  FontKind fontKind = FontKind::Default;
  // Extra distance between the lines of a formula, added in lines(); matrix rows do not use it.
  double lineSpace = 0;

  // Script sizes are shares of the base size, not of the parent's size, so shrinking stops at
  // half: base 20 gives 14 for Script and 10 for ScriptScript.
  double size() const {
    switch (style) {
      case Script:
        return baseSize * 0.7;
      case ScriptScript:
        return baseSize * 0.5;
      default:
        return baseSize;
    }
  }
  // TeX's math unit, one eighteenth of the current size, so the 18 units of a quad make exactly
  // one em in whichever style is active.
  double mu() const { return size() / 18.0; }
  bool isScript() const { return style >= Script; }

  Context with(int newStyle) const {
    Context c = *this;
    c.style = newStyle;
    return c;
  }
  // Steps down one style and stops at ScriptScript. Fractions nested in numerators at base 20
  // therefore have parts of 20, 14, 10 and again 10 pixels.
  Context fractionPart() const { return with(style == Display ? TextStyle : std::min(style + 1, 3)); }
  // Display and text both go straight to Script, and smaller styles to ScriptScript, so in
  // x^{y^{z^w}} the z and the w have the same size.
  Context scriptPart() const { return with(style <= TextStyle ? Script : ScriptScript); }

  // family: one of the TeX fonts' families, used when they are loaded.
  QFont qfont(bool italic, bool bold = false, double scale = 1.0, const QString& family = QString()) const {
    QString chosen = QStringLiteral("DejaVu Serif");
    if (texFonts) {
      chosen = !family.isEmpty() ? family : italic ? QStringLiteral("MathJax_Math") : QStringLiteral("MathJax_Main");
    }
    QFont f(chosen);
    // Pixel sizes are whole and never below 4: at base 6 a ScriptScript size of 3 becomes 4.
    // Spacing goes on using the unrounded size().
    f.setPixelSize(std::max(4, int(std::lround(size() * scale))));
    f.setItalic(italic);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
  }
  // Height above the baseline on which fraction bars, big operators, drawn delimiters and matrices
  // are centred, taken from the strike-out position of the upright font. It is a positive
  // distance, hence the minus sign wherever it becomes a y coordinate.
  double axis() const { return QFontMetricsF(qfont(false)).strikeOutPos(); }
  // Stroke thickness. The 5 % share would drop under one pixel below size 20, so it is held at 1
  // there.
  double rule() const { return std::max(1.0, size() * 0.05); }
};

// The math alphabets of the font commands, where Unicode has them.
QString mapAlphabet(const QString& text, FontKind kind) {
  // The remaining kinds are expressed through font flags in symbol(), so their text passes
  // unchanged.
  if (kind != FontKind::Blackboard && kind != FontKind::Calligraphic && kind != FontKind::Fraktur) return text;
  // Letters that Unicode encodes outside the contiguous math alphabets, where their slots are
  // reserved. The lookup must therefore come before the base-plus-offset arithmetic in the loop.
  static const QHash<QChar, char32_t> blackboard{{'C', 0x2102}, {'H', 0x210D}, {'N', 0x2115}, {'P', 0x2119},
                                                  {'Q', 0x211A}, {'R', 0x211D}, {'Z', 0x2124}};
  static const QHash<QChar, char32_t> script{{'B', 0x212C}, {'E', 0x2130}, {'F', 0x2131}, {'H', 0x210B},
                                              {'I', 0x2110}, {'L', 0x2112}, {'M', 0x2133}, {'R', 0x211B},
                                              {'e', 0x212F}, {'g', 0x210A}, {'o', 0x2134}};
  static const QHash<QChar, char32_t> fraktur{
      {'C', 0x212D}, {'H', 0x210C}, {'I', 0x2111}, {'R', 0x211C}, {'Z', 0x2128}};
  const QHash<QChar, char32_t>& exceptions =
      kind == FontKind::Blackboard ? blackboard : kind == FontKind::Calligraphic ? script : fraktur;
  // Code point of the capital A in each alphabet; other letters add their distance from A.
  // Blackboard D is 0x1D538 + 3 = 0x1D53B.
  const char32_t upperBase = kind == FontKind::Blackboard ? 0x1D538 : kind == FontKind::Calligraphic ? 0x1D49C : 0x1D504;
  const char32_t lowerBase = kind == FontKind::Blackboard ? 0x1D552 : kind == FontKind::Calligraphic ? 0x1D4B6 : 0x1D51E;
  QString result;
  for (const QChar c : text) {
    char32_t code = c.unicode();
    if (const auto found = exceptions.constFind(c); found != exceptions.constEnd())
      code = *found;
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
      code = upperBase + (c.unicode() - 'A');
    else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      code = lowerBase + (c.unicode() - 'a');
    else if (kind == FontKind::Blackboard && c.isDigit())
      code = 0x1D7D8 + (c.unicode() - '0');
    // Codes above 0xFFFF become surrogate pairs, so the result can hold more QChars than the
    // input.
    result += QString::fromUcs4(&code, 1);
  }
  return result;
}

// Symbols from commands arrive marked upright. This range check lets symbol() set lower-case Greek
// in italics all the same, while capitals such as Γ (U+0393) fall outside it and stay upright.
bool isLowerGreek(const QString& text) {
  return text.size() == 1 && text.at(0).unicode() >= 0x3B1 && text.at(0).unicode() <= 0x3F6;
}

// TeX's spacing between atom classes: 1 thin, 2 medium, 3 thick; negative only outside scripts.
int spacingBetween(AtomClass left, AtomClass right) {
  // Rows are the left atom and columns the right one, indexed by the numeric value of AtomClass,
  // so the enum has to keep the order of the labels. In a = b the pair Ord, Rel gives -3: a thick
  // space in display and text style, nothing in scripts.
  static const int table[8][8] = {
      // Ord Op Bin Rel Open Close Punct Inner
      {0, 1, -2, -3, 0, 0, 0, -1},     // Ord
      {1, 1, 0, -3, 0, 0, 0, -1},      // Op
      {-2, -2, 0, 0, -2, 0, 0, -2},    // Bin
      {-3, -3, 0, 0, -3, 0, 0, -3},    // Rel
      {0, 0, 0, 0, 0, 0, 0, 0},        // Open
      {0, 1, -2, -3, 0, 0, 0, -1},     // Close
      {-1, -1, 0, -1, -1, -1, -1, -1},  // Punct
      {-1, 1, -2, -3, -1, 0, -1, -1},  // Inner
  };
  return table[int(left)][int(right)];
}

// Holds no data of its own: what a method needs comes in through the node and the Context, and
// ownership of the finished box goes up to the caller.
class Typesetter {
 public:
  // The methods call back into this dispatch for their kids, so recursion follows the tree, whose
  // depth the parser limits with DepthGuard.
  std::unique_ptr<Box> layout(const Node& node, const Context& ctx) {
    switch (node.kind) {
      case Node::Symbol:
        return symbol(node, ctx);
      case Node::List:
        return list(node, ctx);
      case Node::Fraction:
        return fraction(node, ctx);
      case Node::Root:
        return root(node, ctx);
      case Node::Scripts:
        return scripts(node, ctx);
      case Node::BigOperator:
        return bigOperator(node, ctx);
      case Node::Delimited:
        return delimited(node, ctx);
      case Node::Accent:
        return accent(node, ctx);
      // The new kind replaces the inherited one instead of combining with it, so
      // \mathbf{\mathit{x}} comes out italic but not bold.
      case Node::Font: {
        Context inner = ctx;
        inner.fontKind = node.font;
        return layout(node.kids.front(), inner);
      }
      case Node::Text:
        // Text nodes carry their own font and ignore the math font around them; the colour and the
        // size still come from the context.
        return std::make_unique<GlyphBox>(node.text,
                                          ctx.qfont(node.font == FontKind::Italic, node.font == FontKind::Bold),
                                          ctx.color);
      case Node::Space:
        // Amounts are in math units and may be negative: \! has -3, which at size 18 is a width of
        // -3 pixels.
        return std::make_unique<SpaceBox>(node.amount * ctx.mu());
      case Node::Matrix:
        return matrix(node, ctx);
      case Node::Unknown:
        return std::make_unique<GlyphBox>(node.text, ctx.qfont(false), warningColor());
      case Node::Lines:
        return lines(node, ctx);
    }
    return std::make_unique<SpaceBox>(0);
  }

 private:
  // The class a node shows to its neighbours. Scripts take the class of their base, so a relation
  // with a subscript keeps its spacing. A braced list, a font change or text counts as Ord
  // whatever it holds, so {=} gets no relation spacing.
  static AtomClass classOf(const Node& node) {
    switch (node.kind) {
      case Node::Symbol:
        return node.atomClass;
      case Node::BigOperator:
        return AtomClass::Op;
      case Node::Fraction:
      case Node::Delimited:
        return AtomClass::Inner;
      case Node::Scripts:
        return node.kids.empty() ? AtomClass::Ord : classOf(node.kids.front());
      default:
        return AtomClass::Ord;
    }
  }

  std::unique_ptr<Box> symbol(const Node& node, const Context& ctx) {
    const FontKind kind = ctx.fontKind;
    const bool letter = node.text.size() >= 1 && node.text.at(0).isLetter();
    bool italic = false;
    bool bold = false;
    switch (kind) {
      case FontKind::Default:
        // The default math look: letters typed directly are italic, while digits, signs and
        // symbols from commands stay upright, except for lower-case Greek.
        italic = (letter && !node.upright) || isLowerGreek(node.text);
        break;
      case FontKind::Italic:
        italic = letter;
        break;
      case FontKind::Bold:
        // Bold covers digits and signs too, whereas the italic kind is kept to letters.
        bold = true;
        break;
      default:
        break;
    }
    if (texFonts) {
      // With the TeX fonts, a single ASCII character keeps its plain code and gets its shape from
      // the alphabet's family. Other text falls through to mapAlphabet(), which needs Unicode math
      // letters in the chosen font.
      static const QHash<FontKind, QString> alphabetFamilies{{FontKind::Calligraphic, QStringLiteral("MathJax_Caligraphic")},
                                                             {FontKind::Blackboard, QStringLiteral("MathJax_AMS")},
                                                             {FontKind::Fraktur, QStringLiteral("MathJax_Fraktur")}};
      const auto family = alphabetFamilies.constFind(kind);
      if (family != alphabetFamilies.constEnd() && node.text.size() == 1 && node.text.at(0).unicode() < 0x80)
        return std::make_unique<GlyphBox>(node.text, ctx.qfont(false, false, 1.0, *family), ctx.color);
    }
    return std::make_unique<GlyphBox>(mapAlphabet(node.text, kind), ctx.qfont(italic, bold), ctx.color);
  }

  // Works in three passes: collect the classes, turn binary operators without two operands into
  // Ord, then append the boxes with the spacing between them. The second pass must be finished
  // first because spacing looks at corrected classes.
  std::unique_ptr<ListBox> list(const Node& node, const Context& ctx) {
    auto box = std::make_unique<ListBox>();
    // Classes after TeX's rule that a binary operator without operands on both sides is ordinary.
    std::vector<int> classes;
    // Explicit spaces get -1, which later passes step over, so a space between two atoms does not
    // hide them from each other.
    for (size_t i = 0; i < node.kids.size(); ++i)
      classes.push_back(node.kids[i].kind == Node::Space ? -1 : int(classOf(node.kids[i])));
    int previous = -1;
    for (size_t i = 0; i < classes.size(); ++i) {
      if (classes[i] != int(AtomClass::Bin)) {
        if (classes[i] >= 0) previous = classes[i];
        continue;
      }
      // previous holds the corrected class of the atom before. In a + - b the plus stays binary,
      // and the minus after it becomes Ord, thus a sign set close to b. At the start of a list
      // previous is -1, which makes a leading minus a sign as well.
      const bool badLeft = previous < 0 || previous == int(AtomClass::Bin) || previous == int(AtomClass::Op) ||
                           previous == int(AtomClass::Rel) || previous == int(AtomClass::Open) ||
                           previous == int(AtomClass::Punct);
      int next = -1;
      // Steps over the -1 of explicit spaces to the next real atom; next stays -1 when there is
      // none.
      for (size_t j = i + 1; j < classes.size() && next < 0; ++j) next = classes[j];
      const bool badRight = next < 0 || next == int(AtomClass::Rel) || next == int(AtomClass::Close) ||
                            next == int(AtomClass::Punct);
      if (badLeft || badRight) classes[i] = int(AtomClass::Ord);
      previous = classes[i];
    }
    int last = -1;
    for (size_t i = 0; i < node.kids.size(); ++i) {
      if (classes[i] >= 0 && last >= 0) {
        const int space = spacingBetween(AtomClass(last), AtomClass(classes[i]));
        // Negative entries apply only outside script styles, so the a+b in x^{a+b} is set tight,
        // while the thin space next to an operator name remains.
        if (space > 0 || (space < 0 && !ctx.isScript())) {
          static const double muOf[] = {0, 3, 4, 5};
          box->append(std::make_unique<SpaceBox>(muOf[std::abs(space)] * ctx.mu()));
        }
      }
      // An explicit space leaves last alone, so it adds to the automatic spacing instead of
      // replacing it.
      if (classes[i] >= 0) last = classes[i];
      box->append(layout(node.kids[i], ctx));
    }
    return box;
  }

  std::unique_ptr<Box> fraction(const Node& node, const Context& ctx) {
    Context outer = ctx;
    // Style 1 and 2 come from the d and t forms of the commands and replace the inherited style
    // for bar, gaps and parts alike; 0 keeps the context.
    if (node.style == 1) outer = ctx.with(Display);
    if (node.style == 2) outer = ctx.with(TextStyle);
    const Context part = outer.fractionPart();
    std::unique_ptr<Box> numerator = layout(node.kids[0], part);
    std::unique_ptr<Box> denominator = layout(node.kids[1], part);
    const double rule = outer.rule();
    const double axis = outer.axis();
    const double gap = outer.style == Display ? 3 * rule : rule * 1.5;
    const double pad = outer.size() * 0.12;
    const double width = std::max(numerator->width, denominator->width) + 2 * pad;
    auto box = std::make_unique<ListBox>();
    // Puts the lower edge of the numerator one gap above the bar. With axis 5, rule 1, gap 3 and
    // descent 4 the baseline goes to -12.5, so the edge is at -8.5 and the top of the bar at -5.5.
    const double numeratorShift = -(axis + rule / 2 + gap + numerator->descent);
    const double denominatorShift = -axis + rule / 2 + gap + denominator->ascent;
    // Both x positions are worked out before the boxes are moved, because the pointers are null
    // afterwards.
    const double numeratorX = (width - numerator->width) / 2;
    const double denominatorX = (width - denominator->width) / 2;
    box->place(std::move(numerator), numeratorX, numeratorShift);
    box->place(std::move(denominator), denominatorX, denominatorShift);
    if (!node.binom) {
      // The bar lies wholly above the baseline, so its descent is negative: axis 5 and rule 1 give
      // an ascent of 5.5 and a descent of -4.5.
      box->place(std::make_unique<RuleBox>(width, axis + rule / 2, -(axis - rule / 2), ctx.color), 0, 0);
      return box;
    }
    // A binomial keeps the gaps of a fraction without drawing the bar; its parentheses use the
    // style of the whole, not that of the smaller parts.
    return wrapInDelimiters(std::move(box), QStringLiteral("("), QStringLiteral(")"), outer);
  }

  std::unique_ptr<Box> root(const Node& node, const Context& ctx) {
    std::unique_ptr<Box> body = layout(node.kids[0], ctx);
    const double rule = ctx.rule();
    const double gap = ctx.style == Display ? rule + ctx.axis() / 2 : rule * 2.5;
    const double top = body->ascent + gap + rule;
    const double bottom = body->descent;
    const double height = top + bottom;
    // The sign widens with tall bodies: at size 20 it is 11 wide until the height passes 44.
    const double signWidth = std::max(ctx.size() * 0.55, height * 0.25);
    auto sign = std::make_unique<PathBox>();
    sign->color = ctx.color;
    sign->penWidth = rule;
    QPainterPath& path = sign->path;
    // A short upstroke, a fall to the bottom of the body, the long rise and then the bar. The bar
    // runs half a rule below the top, so a stroke of that thickness ends exactly at the ascent.
    path.moveTo(0, -height * 0.35 + bottom);
    path.lineTo(signWidth * 0.25, -height * 0.45 + bottom);
    path.lineTo(signWidth * 0.55, bottom);
    path.lineTo(signWidth, -top + rule / 2);
    path.lineTo(signWidth + body->width + rule, -top + rule / 2);
    sign->width = signWidth + body->width + rule * 2;
    sign->ascent = top;
    sign->descent = bottom;

    auto box = std::make_unique<ListBox>();
    double x = 0;
    if (node.kids.size() > 1) {
      std::unique_ptr<Box> index = layout(node.kids[1], ctx.with(ScriptScript));
      const double indexX = 0;
      // The index may lie over the left 35 % of the sign, and only the excess pushes the root to
      // the right: an index 10 wide and a sign 12 wide give 10 - 4.2 = 5.8.
      x = std::max(0.0, index->width - signWidth * 0.35);
      // Sets the lower edge of the index 55 % of the total height above the bottom of the root;
      // adding its descent turns that edge into a baseline.
      const double lift = height * 0.55 - bottom + index->descent;
      box->place(std::move(index), indexX, -lift);
    }
    box->place(std::move(sign), x, 0);
    box->place(std::move(body), x + signWidth + rule, 0);
    return box;
  }

  // Places superscript and subscript beside a base box.
  std::unique_ptr<Box> attachSideScripts(std::unique_ptr<Box> base, const Node* sup, const Node* sub,
                                         const Context& ctx, double supExtra = 0) {
    const Context scriptCtx = ctx.scriptPart();
    const double xHeight = QFontMetricsF(ctx.qfont(false)).xHeight();
    const double rule = ctx.rule();
    auto box = std::make_unique<ListBox>();
    const double baseWidth = base->width;
    const double baseAscent = base->ascent;
    const double baseDescent = base->descent;
    // Has to be read before base is moved away. On a plain glyph the edges of the base are
    // ignored, so scripts on neighbouring letters line up; a taller construct such as a fraction
    // pushes them towards its own top and bottom.
    const bool glyphBase = dynamic_cast<GlyphBox*>(base.get()) != nullptr;
    box->place(std::move(base), 0, 0);
    const double x = baseWidth + ctx.size() * 0.03;
    std::unique_ptr<Box> supBox = sup ? layout(*sup, scriptCtx) : nullptr;
    std::unique_ptr<Box> subBox = sub ? layout(*sub, scriptCtx) : nullptr;
    double supShift = 0;
    double subShift = 0;
    if (supBox) {
      const double fromBase = glyphBase ? 0 : baseAscent - scriptCtx.size() * 0.35;
      // The last term keeps the lower edge of the superscript at least a quarter x-height above
      // the baseline. With x-height 9 and descent 3 the terms are 6.75 and 5.25, so the shift on a
      // glyph is 6.75.
      supShift = std::max({fromBase, xHeight * 0.75, supBox->descent + xHeight / 4}) + supExtra;
    }
    if (subBox) {
      const double fromBase = glyphBase ? 0 : baseDescent + scriptCtx.size() * 0.2;
      // The last term keeps the upper edge of the subscript no higher than 0.8 x-height above the
      // baseline.
      subShift = std::max({fromBase, xHeight * 0.3, subBox->ascent - xHeight * 0.8});
    }
    if (supBox && subBox) {
      // Vertical distance between the two scripts, negative when they overlap. Only the subscript
      // gives way: with rule 1 and a clearance of 1.5 it moves down by a further 2.5.
      const double clearance = (supShift - supBox->descent) - (subBox->ascent - subShift);
      if (clearance < 4 * rule) subShift += 4 * rule - clearance;
    }
    if (supBox) box->place(std::move(supBox), x, -supShift);
    if (subBox) box->place(std::move(subBox), x, subShift);
    // A little blank after the scripts keeps the next atom from touching them.
    box->width += ctx.size() * 0.05;
    return box;
  }

  // A script slot that was never filled is an empty list and gives null, so no box is made for it.
  // The pointer refers into the node tree, which must stay alive during the layout.
  static const Node* nonEmpty(const Node& node) { return node.kids.empty() && node.kind == Node::List ? nullptr : &node; }

  std::unique_ptr<Box> scripts(const Node& node, const Context& ctx) {
    const Node& base = node.kids[0];
    return attachSideScripts(layout(base, ctx), nonEmpty(node.kids[1]), nonEmpty(node.kids[2]), ctx);
  }

  std::unique_ptr<Box> bigOperator(const Node& node, const Context& ctx) {
    std::unique_ptr<Box> symbolBox;
    // Names such as lim are set as upright text on the baseline; only the symbols are enlarged and
    // centred on the axis.
    if (node.named) {
      symbolBox = std::make_unique<GlyphBox>(node.text, ctx.qfont(false), ctx.color);
    } else {
      const bool integral = !node.limits;
      QFont font;
      if (texFonts) {
        // The size families already contain enlarged glyphs, so the scale stays at 1.
        font = ctx.qfont(false, false, 1.0,
                         ctx.style == Display ? QStringLiteral("MathJax_Size2") : QStringLiteral("MathJax_Size1"));
      } else {
        // One text font has to serve all sizes here, so the glyph is scaled, more for operators
        // without limits: 2.0 against 1.5 in display style, 1.3 against 1.1 elsewhere.
        font = ctx.qfont(false, false, ctx.style == Display ? (integral ? 2.0 : 1.5) : (integral ? 1.3 : 1.1));
      }
      auto glyph = std::make_unique<GlyphBox>(node.text, font, ctx.color);
      // Centred on the axis.
      const double shift = (glyph->ascent - glyph->descent) / 2 - ctx.axis();
      auto centred = std::make_unique<ListBox>();
      centred->place(std::move(glyph), 0, shift);
      symbolBox = std::move(centred);
    }
    // The parser adds three kids only when it meets a script, so an operator without scripts has
    // none. Kid 0 is a filler that is not laid out.
    const Node* sup = node.kids.size() > 2 ? nonEmpty(node.kids[1]) : nullptr;
    const Node* sub = node.kids.size() > 2 ? nonEmpty(node.kids[2]) : nullptr;
    if (!sup && !sub) return symbolBox;
    // Scripts go over and under only in display style; in a numerator, for example, the bounds of
    // a sum stand beside it.
    if (!(node.limits && ctx.style == Display)) {
      // In display style a symbol with side scripts gets its superscript raised by a further 30 %
      // of the size, as for the upper bound of a tall integral.
      const double extra = !node.named && !node.limits && ctx.style == Display ? ctx.size() * 0.3 : 0;
      return attachSideScripts(std::move(symbolBox), sup, sub, ctx, extra);
    }
    const Context scriptCtx = ctx.scriptPart();
    std::unique_ptr<Box> supBox = sup ? layout(*sup, scriptCtx) : nullptr;
    std::unique_ptr<Box> subBox = sub ? layout(*sub, scriptCtx) : nullptr;
    const double gap = ctx.size() * 0.15;
    // The widest of the three boxes sets the width and the others are centred in it, so a long
    // lower limit moves the symbol to the right.
    double width = symbolBox->width;
    if (supBox) width = std::max(width, supBox->width);
    if (subBox) width = std::max(width, subBox->width);
    auto box = std::make_unique<ListBox>();
    const double opAscent = symbolBox->ascent;
    const double opDescent = symbolBox->descent;
    const double opX = (width - symbolBox->width) / 2;
    box->place(std::move(symbolBox), opX, 0);
    if (supBox) {
      const double dx = (width - supBox->width) / 2;
      const double dy = -(opAscent + gap + supBox->descent);
      box->place(std::move(supBox), dx, dy);
    }
    if (subBox) {
      const double dx = (width - subBox->width) / 2;
      const double dy = opDescent + gap + subBox->ascent;
      box->place(std::move(subBox), dx, dy);
    }
    box->width = std::max(box->width, width);
    return box;
  }

  // A delimiter tall enough to cover height, centred on the axis.
  std::unique_ptr<Box> delimiter(const QString& which, double height, const Context& ctx) {
    // A dot stands for no fence and leaves a narrow blank, a tenth of the size.
    if (which == QLatin1String(".")) return std::make_unique<SpaceBox>(ctx.size() * 0.1);
    auto glyph = std::make_unique<GlyphBox>(which, ctx.qfont(false), ctx.color);
    // The plain glyph will do when it reaches 95 % of the height, so for 20 a glyph of 19 is
    // enough. Only taller fences are drawn as paths.
    if (glyph->ascent + glyph->descent >= height * 0.95) return glyph;
    const double axis = ctx.axis();
    // The extent is the same on both sides of the axis: height 40 and axis 5 give a top of -25 and
    // a bottom of 15.
    const double top = -(axis + height / 2);
    const double bottom = height / 2 - axis;
    const double middle = -axis;
    const double w = ctx.size() * 0.3 + height * 0.04;
    auto path = std::make_unique<PathBox>();
    path->color = ctx.color;
    path->penWidth = std::max(1.0, ctx.size() * 0.06);
    QPainterPath& p = path->path;
    const QChar c = which.at(0);
    // Only the left-hand shapes are written out. This replaces x by w - x in the points already in
    // the path, so it must come after the last segment.
    const auto mirror = [&p, w] { p = QTransform(-1, 0, 0, 1, w, 0).map(p); };
    switch (c.unicode()) {
      case '(':
      case ')':
        p.moveTo(w * 0.8, top);
        p.cubicTo(w * 0.1, top + height * 0.25, w * 0.1, bottom - height * 0.25, w * 0.8, bottom);
        if (c == QLatin1Char(')')) mirror();
        break;
      case '[':
      case ']':
        p.moveTo(w * 0.8, top);
        p.lineTo(w * 0.3, top);
        p.lineTo(w * 0.3, bottom);
        p.lineTo(w * 0.8, bottom);
        if (c == QLatin1Char(']')) mirror();
        break;
      case '{':
      case '}':
        p.moveTo(w * 0.85, top);
        p.cubicTo(w * 0.4, top, w * 0.5, middle - height * 0.05, w * 0.5, middle - height * 0.1);
        p.cubicTo(w * 0.5, middle, w * 0.2, middle, w * 0.1, middle);
        p.cubicTo(w * 0.2, middle, w * 0.5, middle, w * 0.5, middle + height * 0.1);
        p.cubicTo(w * 0.5, middle + height * 0.05, w * 0.4, bottom, w * 0.85, bottom);
        if (c == QLatin1Char('}')) mirror();
        break;
      case 0x27E8:  // ⟨
      case 0x27E9:  // ⟩
        p.moveTo(w * 0.8, top);
        p.lineTo(w * 0.2, middle);
        p.lineTo(w * 0.8, bottom);
        if (c.unicode() == 0x27E9) mirror();
        break;
      case 0x230A:  // ⌊
      case 0x230B:  // ⌋
        p.moveTo(w * 0.3, top);
        p.lineTo(w * 0.3, bottom);
        p.lineTo(w * 0.8, bottom);
        if (c.unicode() == 0x230B) mirror();
        break;
      case 0x2308:  // ⌈
      case 0x2309:  // ⌉
        p.moveTo(w * 0.3, bottom);
        p.lineTo(w * 0.3, top);
        p.lineTo(w * 0.8, top);
        if (c.unicode() == 0x2309) mirror();
        break;
      case 0x2016:  // ‖
        p.moveTo(w * 0.35, top);
        p.lineTo(w * 0.35, bottom);
        p.moveTo(w * 0.65, top);
        p.lineTo(w * 0.65, bottom);
        break;
      case '/':
        p.moveTo(w * 0.9, top);
        p.lineTo(w * 0.1, bottom);
        break;
      default:  // | and the arrows: a straight bar
        p.moveTo(w * 0.5, top);
        p.lineTo(w * 0.5, bottom);
        break;
    }
    path->width = w;
    path->ascent = -top;
    path->descent = bottom;
    return path;
  }

  std::unique_ptr<Box> wrapInDelimiters(std::unique_ptr<Box> body, const QString& left, const QString& right,
                                        const Context& ctx) {
    const double axis = ctx.axis();
    // A fence is symmetric about the axis, so the longer reach counts for both sides. Ascent 20,
    // descent 4 and axis 5 give reaches of 15 and 9; at size 20 the height is then 2 * 15 + 2 =
    // 32.
    const double half = std::max(body->ascent - axis, body->descent + axis);
    const double height = std::max(2 * half + ctx.size() * 0.1, ctx.size() * 0.9);
    auto box = std::make_unique<ListBox>();
    box->append(delimiter(left, height, ctx));
    box->append(std::move(body));
    box->append(delimiter(right, height, ctx));
    return box;
  }

  std::unique_ptr<Box> delimited(const Node& node, const Context& ctx) {
    return wrapInDelimiters(layout(node.kids[0], ctx), node.text, node.text2, ctx);
  }

  std::unique_ptr<Box> accent(const Node& node, const Context& ctx) {
    std::unique_ptr<Box> body = layout(node.kids[0], ctx);
    const double rule = ctx.rule();
    const double width = body->width;
    const double xHeight = QFontMetricsF(ctx.qfont(false)).xHeight();
    // Low bodies count as at least one x-height, which keeps the accents over them on one level.
    const double bodyTop = std::max(body->ascent, xHeight);
    const double bodyDescent = body->descent;
    auto mark = std::make_unique<PathBox>();
    mark->color = ctx.color;
    mark->penWidth = rule;
    QPainterPath& p = mark->path;
    const QString& kind = node.text;
    const double gap = rule * 2;
    const double h = ctx.size() * 0.18;
    const double base = -(bodyTop + gap);
    const bool wide = kind == QLatin1String("overline") || kind == QLatin1String("underline") ||
                      kind.startsWith(QLatin1String("wide"));
    // Wide marks cover the whole body, the others at most 45 % of the size: 9 pixels at size 20,
    // centred over a wider body.
    const double span = wide ? width : std::min(width, ctx.size() * 0.45);
    const double left = (width - span) / 2;
    if (kind == QLatin1String("underline")) {
      p.moveTo(0, bodyDescent + gap);
      p.lineTo(width, bodyDescent + gap);
    } else if (kind == QLatin1String("overline") || kind == QLatin1String("bar")) {
      p.moveTo(left, base);
      p.lineTo(left + span, base);
    } else if (kind == QLatin1String("hat") || kind == QLatin1String("widehat")) {
      p.moveTo(left, base);
      p.lineTo(left + span / 2, base - h);
      p.lineTo(left + span, base);
    } else if (kind == QLatin1String("check")) {
      p.moveTo(left, base - h);
      p.lineTo(left + span / 2, base);
      p.lineTo(left + span, base - h);
    } else if (kind == QLatin1String("vec")) {
      p.moveTo(left, base - h / 2);
      p.lineTo(left + span, base - h / 2);
      p.moveTo(left + span - h / 2, base - h);
      p.lineTo(left + span, base - h / 2);
      p.lineTo(left + span - h / 2, base);
    } else if (kind == QLatin1String("tilde") || kind == QLatin1String("widetilde")) {
      p.moveTo(left, base - h * 0.2);
      p.cubicTo(left + span * 0.3, base - h * 1.2, left + span * 0.7, base + h * 0.2, left + span, base - h * 0.8);
    } else if (kind == QLatin1String("breve")) {
      p.moveTo(left, base - h);
      p.quadTo(left + span / 2, base + h * 0.3, left + span, base - h);
    } else {  // dot, ddot
      // The two dots have their centres 5 r apart, which leaves 3 r between them.
      const double r = rule * 1.1;
      if (kind == QLatin1String("ddot")) {
        p.addEllipse(QPointF(width / 2 - r * 2.5, base - r), r, r);
        p.addEllipse(QPointF(width / 2 + r * 2.5, base - r), r, r);
      } else {
        p.addEllipse(QPointF(width / 2, base - r), r, r);
      }
      mark->filled = true;
    }
    mark->width = width;
    // The underline alone extends the box downwards; the other marks add height above the body and
    // no descent.
    mark->ascent = kind == QLatin1String("underline") ? 0 : bodyTop + gap + h + rule;
    mark->descent = kind == QLatin1String("underline") ? bodyDescent + gap + rule : 0;
    auto box = std::make_unique<ListBox>();
    box->place(std::move(body), 0, 0);
    // The path is already drawn in the body's coordinates, so both boxes share the same origin.
    box->place(std::move(mark), 0, 0);
    return box;
  }

  // All cells are laid out first, because a column's width depends on every row. Then the rows are
  // stacked with the first baseline at y = 0, and at the end the block is centred on the axis and
  // fenced.
  std::unique_ptr<Box> matrix(const Node& node, const Context& ctx) {
    const QString& env = node.text;
    // Cells in a display formula drop to text style; smaller styles are kept as they are.
    const Context cellCtx = ctx.with(ctx.style == Display ? TextStyle : ctx.style);
    std::vector<std::vector<std::unique_ptr<Box>>> cells;
    size_t columns = 0;
    for (const Node& row : node.kids) {
      std::vector<std::unique_ptr<Box>> boxes;
      for (const Node& cell : row.kids) boxes.push_back(list(cell, cellCtx));
      columns = std::max(columns, boxes.size());
      cells.push_back(std::move(boxes));
    }
    // Sized by the longest row. Shorter rows simply end early, so the loops run to the length of
    // the row and not to columns.
    std::vector<double> widths(columns, 0);
    for (const auto& row : cells)
      for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c]->width);
    const double em = cellCtx.size();
    const bool aligned = env == QLatin1String("aligned");
    const bool cases = env == QLatin1String("cases");
    // The columns of aligned work in pairs, the first set to the right and the second to the left
    // with nothing between them, so a &= b meets at the ampersand. One em separates a pair from
    // the next.
    const auto gapAfter = [&](size_t c) {
      if (aligned) return c % 2 == 0 ? 0.0 : em;
      if (cases) return em;
      return em * 0.8;
    };
    const auto alignOf = [&](size_t c) {  // -1 left, 0 centre, 1 right
      if (aligned) return c % 2 == 0 ? 1 : -1;
      if (cases) return -1;
      return 0;
    };
    auto block = std::make_unique<ListBox>();
    double y = 0;
    const double rowGap = em * 0.25;
    for (size_t r = 0; r < cells.size(); ++r) {
      // Minimum row extents, so that rows of low letters keep an even distance and an empty row
      // still takes up space.
      double ascent = em * 0.7;
      double descent = em * 0.3;
      for (const auto& cell : cells[r]) {
        ascent = std::max(ascent, cell->ascent);
        descent = std::max(descent, cell->descent);
      }
      // y already contains the descent and gap of the row above, and adding the ascent gives this
      // row's baseline. Plain rows at em 20 are 6 + 5 + 14 = 25 apart.
      if (r > 0) y += ascent;
      double x = 0;
      for (size_t c = 0; c < cells[r].size(); ++c) {
        std::unique_ptr<Box>& cell = cells[r][c];
        const int align = alignOf(c);
        const double dx = align < 0 ? 0 : align > 0 ? widths[c] - cell->width : (widths[c] - cell->width) / 2;
        block->place(std::move(cell), x + dx, y);
        x += widths[c] + gapAfter(c);
      }
      y += descent + rowGap;
    }
    // Centred on the axis.
    auto centred = std::make_unique<ListBox>();
    // Brings the middle of the block to the axis: ascent 14, descent 56 and axis 5 put the middle
    // at 21, and a shift of -26 takes it to -5.
    const double shift = -ctx.axis() - (block->descent - block->ascent) / 2;
    centred->place(std::move(block), 0, shift);
    // Environments that are not listed, such as matrix or aligned, are returned without fences.
    // The dot for cases leaves its right side open.
    static const QHash<QString, QPair<QString, QString>> fences{
        {"pmatrix", {"(", ")"}}, {"bmatrix", {"[", "]"}}, {"Bmatrix", {"{", "}"}},
        {"vmatrix", {"|", "|"}}, {"Vmatrix", {"‖", "‖"}}, {"cases", {"{", "."}}};
    const auto fence = fences.constFind(env);
    if (fence == fences.constEnd()) return centred;
    return wrapInDelimiters(std::move(centred), fence->first, fence->second, ctx);
  }

  std::unique_ptr<Box> lines(const Node& node, const Context& ctx) {
    auto box = std::make_unique<ListBox>();
    double y = 0;
    double previousDescent = 0;
    bool first = true;
    for (const Node& line : node.kids) {
      std::unique_ptr<Box> lineBox = layout(line, ctx);
      // The first line stays at y = 0, so its baseline is that of the whole box. At size 20, a
      // descent of 4 above, an ascent of 15 and a lineSpace of 2 give a step of 4 + 15 + 5 + 2 =
      // 26.
      if (!first) y += previousDescent + lineBox->ascent + ctx.size() * 0.25 + ctx.lineSpace;
      previousDescent = lineBox->descent;
      box->place(std::move(lineBox), 0, y);
      first = false;
    }
    return box;
  }
};

}  // namespace

// Each formula starts in display style, so bounds of sums stand over and under at the top level.
// The size is used as pixels.
std::unique_ptr<Box> layoutFormula(const Node& formula, double textSize, const QColor& color, double lineSpace) {
  Context ctx;
  ctx.style = Display;
  ctx.baseSize = textSize;
  ctx.color = color;
  ctx.lineSpace = lineSpace;
  return Typesetter().layout(formula, ctx);
}

}  // namespace tex::impl
