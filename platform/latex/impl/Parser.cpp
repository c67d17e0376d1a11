/*
 * Turns formula text into a Node tree by recursive descent. parseTop() splits the lines,
 * parseList() gathers atoms up to a stop token, parseAtom() and parseCommand() read one atom, and
 * attachScripts() then adds the scripts that follow it. They share the position m_pos, and a stop
 * token is left unread for the caller that opened the construct to check. Tables decide what a
 * command means; an unknown name becomes a visible node, whereas broken structure throws ex_parse.
 */
#include "platform/latex/impl/Parser.h"

#include <QHash>
#include <QSet>

#include "platform/latex/LaTeX.h"

namespace tex::impl {

namespace parser_tables {

// text points at a string literal, which lives as long as the program, so entries can be copied
// without any ownership.
struct SymbolEntry {
  const char16_t* text;
  AtomClass atomClass;
};

// Built on the first call and shared afterwards. Keys leave out the backslash and include single
// signs such as % or {, because peekCommand() returns one character for those. parseCommand()
// looks here first, so a name added here hides the same name in its later branches.
const QHash<QString, SymbolEntry>& symbols() {
  using C = AtomClass;
  static const QHash<QString, SymbolEntry> table{
      // Greek
      {"alpha", {u"α", C::Ord}}, {"beta", {u"β", C::Ord}}, {"gamma", {u"γ", C::Ord}}, {"delta", {u"δ", C::Ord}},
      {"epsilon", {u"ϵ", C::Ord}}, {"varepsilon", {u"ε", C::Ord}}, {"zeta", {u"ζ", C::Ord}}, {"eta", {u"η", C::Ord}},
      {"theta", {u"θ", C::Ord}}, {"vartheta", {u"ϑ", C::Ord}}, {"iota", {u"ι", C::Ord}}, {"kappa", {u"κ", C::Ord}},
      {"lambda", {u"λ", C::Ord}}, {"mu", {u"μ", C::Ord}}, {"nu", {u"ν", C::Ord}}, {"xi", {u"ξ", C::Ord}},
      {"pi", {u"π", C::Ord}}, {"varpi", {u"ϖ", C::Ord}}, {"rho", {u"ρ", C::Ord}}, {"varrho", {u"ϱ", C::Ord}},
      {"sigma", {u"σ", C::Ord}}, {"varsigma", {u"ς", C::Ord}}, {"tau", {u"τ", C::Ord}}, {"upsilon", {u"υ", C::Ord}},
      {"phi", {u"ϕ", C::Ord}}, {"varphi", {u"φ", C::Ord}}, {"chi", {u"χ", C::Ord}}, {"psi", {u"ψ", C::Ord}},
      {"omega", {u"ω", C::Ord}}, {"Gamma", {u"Γ", C::Ord}}, {"Delta", {u"Δ", C::Ord}}, {"Theta", {u"Θ", C::Ord}},
      {"Lambda", {u"Λ", C::Ord}}, {"Xi", {u"Ξ", C::Ord}}, {"Pi", {u"Π", C::Ord}}, {"Sigma", {u"Σ", C::Ord}},
      {"Upsilon", {u"Υ", C::Ord}}, {"Phi", {u"Φ", C::Ord}}, {"Psi", {u"Ψ", C::Ord}}, {"Omega", {u"Ω", C::Ord}},
      // Ordinary symbols
      {"infty", {u"∞", C::Ord}}, {"partial", {u"∂", C::Ord}}, {"nabla", {u"∇", C::Ord}}, {"forall", {u"∀", C::Ord}},
      {"exists", {u"∃", C::Ord}}, {"nexists", {u"∄", C::Ord}}, {"emptyset", {u"∅", C::Ord}},
      {"varnothing", {u"∅", C::Ord}}, {"hbar", {u"ℏ", C::Ord}}, {"ell", {u"ℓ", C::Ord}}, {"prime", {u"′", C::Ord}},
      {"angle", {u"∠", C::Ord}}, {"ldots", {u"…", C::Inner}}, {"dots", {u"…", C::Inner}}, {"cdots", {u"⋯", C::Inner}},
      {"vdots", {u"⋮", C::Ord}}, {"ddots", {u"⋱", C::Inner}}, {"neg", {u"¬", C::Ord}}, {"lnot", {u"¬", C::Ord}},
      {"aleph", {u"ℵ", C::Ord}}, {"Re", {u"ℜ", C::Ord}}, {"Im", {u"ℑ", C::Ord}}, {"wp", {u"℘", C::Ord}},
      {"top", {u"⊤", C::Ord}}, {"bot", {u"⊥", C::Ord}}, {"triangle", {u"△", C::Ord}}, {"surd", {u"√", C::Ord}},
      {"degree", {u"°", C::Ord}}, {"clubsuit", {u"♣", C::Ord}}, {"diamondsuit", {u"♢", C::Ord}},
      {"heartsuit", {u"♡", C::Ord}}, {"spadesuit", {u"♠", C::Ord}}, {"%", {u"%", C::Ord}}, {"$", {u"$", C::Ord}},
      {"&", {u"&", C::Ord}}, {"#", {u"#", C::Ord}}, {"_", {u"_", C::Ord}}, {"|", {u"‖", C::Ord}},
      {"vert", {u"|", C::Ord}}, {"Vert", {u"‖", C::Ord}}, {"backslash", {u"∖", C::Ord}},
      // Binary operators
      {"pm", {u"±", C::Bin}}, {"mp", {u"∓", C::Bin}}, {"times", {u"×", C::Bin}}, {"div", {u"÷", C::Bin}},
      {"cdot", {u"⋅", C::Bin}}, {"ast", {u"∗", C::Bin}}, {"star", {u"⋆", C::Bin}}, {"circ", {u"∘", C::Bin}},
      {"bullet", {u"∙", C::Bin}}, {"cup", {u"∪", C::Bin}}, {"cap", {u"∩", C::Bin}}, {"wedge", {u"∧", C::Bin}},
      {"land", {u"∧", C::Bin}}, {"vee", {u"∨", C::Bin}}, {"lor", {u"∨", C::Bin}}, {"oplus", {u"⊕", C::Bin}},
      {"ominus", {u"⊖", C::Bin}}, {"otimes", {u"⊗", C::Bin}}, {"odot", {u"⊙", C::Bin}}, {"setminus", {u"∖", C::Bin}},
      {"wr", {u"≀", C::Bin}}, {"amalg", {u"⨿", C::Bin}},
      // Relations
      {"leq", {u"≤", C::Rel}}, {"le", {u"≤", C::Rel}}, {"geq", {u"≥", C::Rel}}, {"ge", {u"≥", C::Rel}},
      {"neq", {u"≠", C::Rel}}, {"ne", {u"≠", C::Rel}}, {"approx", {u"≈", C::Rel}}, {"equiv", {u"≡", C::Rel}},
      {"sim", {u"∼", C::Rel}}, {"simeq", {u"≃", C::Rel}}, {"cong", {u"≅", C::Rel}}, {"propto", {u"∝", C::Rel}},
      {"in", {u"∈", C::Rel}}, {"notin", {u"∉", C::Rel}}, {"ni", {u"∋", C::Rel}}, {"subset", {u"⊂", C::Rel}},
      {"subseteq", {u"⊆", C::Rel}}, {"supset", {u"⊃", C::Rel}}, {"supseteq", {u"⊇", C::Rel}},
      {"ll", {u"≪", C::Rel}}, {"gg", {u"≫", C::Rel}}, {"perp", {u"⊥", C::Rel}}, {"parallel", {u"∥", C::Rel}},
      {"mid", {u"∣", C::Rel}}, {"models", {u"⊨", C::Rel}}, {"vdash", {u"⊢", C::Rel}}, {"dashv", {u"⊣", C::Rel}},
      {"prec", {u"≺", C::Rel}}, {"succ", {u"≻", C::Rel}}, {"asymp", {u"≍", C::Rel}}, {"doteq", {u"≐", C::Rel}},
      // Arrows
      {"to", {u"→", C::Rel}}, {"rightarrow", {u"→", C::Rel}}, {"leftarrow", {u"←", C::Rel}},
      {"gets", {u"←", C::Rel}}, {"Rightarrow", {u"⇒", C::Rel}}, {"Leftarrow", {u"⇐", C::Rel}},
      {"leftrightarrow", {u"↔", C::Rel}}, {"Leftrightarrow", {u"⇔", C::Rel}}, {"mapsto", {u"↦", C::Rel}},
      {"implies", {u"⟹", C::Rel}}, {"impliedby", {u"⟸", C::Rel}}, {"iff", {u"⟺", C::Rel}},
      {"uparrow", {u"↑", C::Rel}}, {"downarrow", {u"↓", C::Rel}}, {"Uparrow", {u"⇑", C::Rel}},
      {"Downarrow", {u"⇓", C::Rel}}, {"updownarrow", {u"↕", C::Rel}}, {"longrightarrow", {u"⟶", C::Rel}},
      {"longleftarrow", {u"⟵", C::Rel}}, {"Longrightarrow", {u"⟹", C::Rel}}, {"Longleftarrow", {u"⟸", C::Rel}},
      {"longmapsto", {u"⟼", C::Rel}}, {"hookrightarrow", {u"↪", C::Rel}}, {"hookleftarrow", {u"↩", C::Rel}},
      {"nearrow", {u"↗", C::Rel}}, {"searrow", {u"↘", C::Rel}}, {"nwarrow", {u"↖", C::Rel}},
      {"swarrow", {u"↙", C::Rel}}, {"rightleftharpoons", {u"⇌", C::Rel}},
      // Delimiters as symbols
      {"langle", {u"⟨", C::Open}}, {"rangle", {u"⟩", C::Close}}, {"lfloor", {u"⌊", C::Open}},
      {"rfloor", {u"⌋", C::Close}}, {"lceil", {u"⌈", C::Open}}, {"rceil", {u"⌉", C::Close}},
      {"{", {u"{", C::Open}}, {"}", {u"}", C::Close}}, {"lbrace", {u"{", C::Open}}, {"rbrace", {u"}", C::Close}},
      {"lvert", {u"|", C::Open}}, {"rvert", {u"|", C::Close}},
      // Punctuation
      {"colon", {u":", C::Punct}},
  };
  return table;
}

// limits is the default for scripts over and under in display style; a \limits or \nolimits after
// the command overrides it for that use.
struct BigOperatorEntry {
  const char16_t* text;
  bool limits;
};

const QHash<QString, BigOperatorEntry>& bigOperators() {
  static const QHash<QString, BigOperatorEntry> table{
      {"sum", {u"∑", true}},        {"prod", {u"∏", true}},     {"coprod", {u"∐", true}},
      {"bigcup", {u"⋃", true}},     {"bigcap", {u"⋂", true}},   {"bigvee", {u"⋁", true}},
      {"bigwedge", {u"⋀", true}},   {"bigoplus", {u"⨁", true}}, {"bigotimes", {u"⨂", true}},
      {"int", {u"∫", false}},       {"iint", {u"∬", false}},    {"iiint", {u"∭", false}},
      {"oint", {u"∮", false}},
  };
  return table;
}

// Upright names; the value says whether their scripts go under and over in display style.
const QHash<QString, bool>& namedOperators() {
  // The key is also the text that gets printed, since parseCommand() copies the name into the
  // node.
  static const QHash<QString, bool> table{
      {"lim", true},     {"limsup", true},  {"liminf", true},  {"max", true},    {"min", true},
      {"sup", true},     {"inf", true},     {"det", true},     {"gcd", true},    {"Pr", true},
      {"sin", false},    {"cos", false},    {"tan", false},    {"cot", false},   {"sec", false},
      {"csc", false},    {"arcsin", false}, {"arccos", false}, {"arctan", false}, {"sinh", false},
      {"cosh", false},   {"tanh", false},   {"coth", false},   {"log", false},   {"ln", false},
      {"lg", false},     {"exp", false},    {"deg", false},    {"dim", false},   {"arg", false},
      {"ker", false},    {"hom", false},    {"mod", false},
  };
  return table;
}

// Widths in math units, eighteenths of the current size. The key of one blank serves a backslash
// followed by a space.
const QHash<QString, double>& spaces() {
  static const QHash<QString, double> table{
      {",", 3},  {"thinspace", 3}, {":", 4},      {">", 4},       {";", 5},     {"!", -3},
      {" ", 6},  {"quad", 18},     {"qquad", 36}, {"enspace", 9}, {"space", 6},
  };
  return table;
}

// Several commands share a kind: \mathsf and \mathtt are set as Roman, hence upright in the normal
// family.
const QHash<QString, FontKind>& fonts() {
  static const QHash<QString, FontKind> table{
      {"mathrm", FontKind::Roman},   {"mathbf", FontKind::Bold},         {"boldsymbol", FontKind::Bold},
      {"mathit", FontKind::Italic},  {"mathcal", FontKind::Calligraphic}, {"mathscr", FontKind::Calligraphic},
      {"mathbb", FontKind::Blackboard}, {"mathfrak", FontKind::Fraktur}, {"mathsf", FontKind::Roman},
      {"mathtt", FontKind::Roman},
  };
  return table;
}

// Typesetter::accent() compares these same names to choose a shape and draws a dot for a name it
// does not know, so an addition here needs a shape there.
const QSet<QString>& accents() {
  static const QSet<QString> table{"hat",   "widehat", "bar",       "vec",      "dot",    "ddot",
                                   "tilde", "widetilde", "overline", "underline", "check", "breve"};
  return table;
}

// Of these only textbf and textit change the font; parseCommand() gives the others the Text kind.
const QSet<QString>& textCommands() {
  static const QSet<QString> table{"text", "textrm", "mbox", "textbf", "textit", "textsf", "texttt"};
  return table;
}

// All of these become Matrix nodes, and the layout tells them apart by the stored name.
const QSet<QString>& environments() {
  static const QSet<QString> table{"matrix",  "pmatrix", "bmatrix", "Bmatrix", "vmatrix",
                                   "Vmatrix", "cases",   "aligned", "gathered", "array"};
  return table;
}

// A delimiter after \left or \right, as its symbol; "." for none.
const QHash<QString, QString>& delimiterCommands() {
  // Lists only delimiters written as commands; plain characters are checked in parseDelimiter().
  // Typesetter::delimiter() draws a symbol without a shape of its own as a straight bar when it
  // must be tall.
  static const QHash<QString, QString> table{
      {"{", "{"},       {"}", "}"},       {"lbrace", "{"},  {"rbrace", "}"},  {"langle", "⟨"},
      {"rangle", "⟩"},  {"|", "‖"},       {"Vert", "‖"},    {"vert", "|"},    {"lvert", "|"},
      {"rvert", "|"},   {"lfloor", "⌊"},  {"rfloor", "⌋"},  {"lceil", "⌈"},   {"rceil", "⌉"},
      {"uparrow", "↑"}, {"downarrow", "↓"},
  };
  return table;
}

// A typed colon is a relation, while the \colon command is punctuation. A minus counts as binary
// here even when it is a sign; the layout's list() sorts that out from the neighbours.
AtomClass classOfCharacter(QChar c) {
  switch (c.unicode()) {
    case '+':
    case '-':
    case '*':
      return AtomClass::Bin;
    case '=':
    case '<':
    case '>':
    case ':':
      return AtomClass::Rel;
    case ',':
    case ';':
      return AtomClass::Punct;
    case '(':
    case '[':
      return AtomClass::Open;
    case ')':
    case ']':
    case '!':
    case '?':
      return AtomClass::Close;
    default:
      return AtomClass::Ord;
  }
}

}  // namespace parser_tables

namespace {

// Keeps a reference to the text, which must outlive the parser, and never resets its position, so
// one object serves one parse.
class FormulaParser {
 public:
  explicit FormulaParser(const QString& text) : m_s(text) {}

  Node parseTop() {
    Node lines;
    lines.kind = Node::Lines;
    while (true) {
      lines.kids.push_back(parseList(Stop::Top));
      if (atEnd()) break;
      if (peekCommand() == QLatin1String("\\")) {
        // Steps over both characters of the line break. The next round always adds a line, so a
        // break at the very end leaves an empty last line.
        m_pos += 2;
        continue;
      }
      // The list ended at a token that belongs to an enclosing construct, and at this level there
      // is none. Each case gets its own message.
      if (peek() == QLatin1Char('}')) throw ex_parse("Unbalanced braces: unexpected }");
      if (peek() == QLatin1Char('&')) throw ex_parse("Misplaced &");
      const QString command = peekCommand();
      if (command == QLatin1String("right")) throw ex_parse("\\right without \\left");
      if (command == QLatin1String("end")) throw ex_parse("\\end without \\begin");
      throw ex_parse("Unexpected input");
    }
    // A single line is returned without the Lines wrapper; empty input therefore gives an empty
    // list.
    if (lines.kids.size() == 1) return std::move(lines.kids.front());
    return lines;
  }

 private:
  // Names the construct being read, which decides what ends its list. A closing brace, \right and
  // \end stop every list; an ampersand and a line break stop only Top and Cell, and a square
  // bracket only Bracket.
  enum class Stop { Top, Brace, Bracket, Right, Cell };

  bool atEnd() const { return m_pos >= m_s.size(); }
  // The null character returned at the end equals none of the characters compared with it, so
  // callers may test peek() without asking atEnd() first.
  QChar peek() const { return atEnd() ? QChar() : m_s.at(m_pos); }

  void skipSpaces() {
    while (!atEnd() && m_s.at(m_pos).isSpace()) ++m_pos;
  }

  // The command name at the position without consuming it; empty when no command starts here.
  QString peekCommand() const {
    // A single backslash at the very end counts as no command as well; parseCommand() reports it.
    if (peek() != QLatin1Char('\\') || m_pos + 1 >= m_s.size()) return QString();
    qsizetype end = m_pos + 1;
    // A name that does not start with a letter is one character long, as in \{ or \, and the line
    // break. A name of letters runs to the first non-letter, so \alpha2 is alpha followed by a 2.
    if (!m_s.at(end).isLetter()) return m_s.mid(end, 1);
    while (end < m_s.size() && m_s.at(end).isLetter()) ++end;
    return m_s.mid(m_pos + 1, end - m_pos - 1);
  }

  // Needs a command at the position, because it adds one for the backslash even when the name is
  // empty.
  QString takeCommand() {
    const QString name = peekCommand();
    m_pos += 1 + name.size();
    return name;
  }

  // Counts one level for as long as it is in scope and throws above the limit, so deeply nested
  // input ends in a parse error before the recursion can use up the stack.
  struct DepthGuard {
    explicit DepthGuard(int* depth) : depth(depth) {
      if (++*depth > LaTeX::MaxNesting) throw ex_parse("Formula nested too deeply");
    }
    ~DepthGuard() { --*depth; }
    int* depth;
  };

  // Consumes spaces but not the stop token itself. The caller looks at that token to tell a proper
  // end from a missing brace, bracket or \right.
  bool isStop(Stop stop) {
    skipSpaces();
    if (atEnd()) return true;
    const QChar c = peek();
    if (c == QLatin1Char('}')) return true;
    if (c == QLatin1Char('&')) return stop == Stop::Cell || stop == Stop::Top;
    if (c == QLatin1Char(']') && stop == Stop::Bracket) return true;
    const QString command = peekCommand();
    if (command == QLatin1String("\\")) return stop == Stop::Cell || stop == Stop::Top;
    return command == QLatin1String("right") || command == QLatin1String("end");
  }

  Node parseList(Stop stop) {
    const DepthGuard guard(&m_depth);
    Node list;
    list.kind = Node::List;
    while (!isStop(stop)) {
      Node atom = parseAtom();
      // Scripts are read after the atom is complete, so they belong to the whole of it: in {ab}^2
      // the square goes on the group.
      attachScripts(&atom);
      list.kids.push_back(std::move(atom));
    }
    return list;
  }

  Node parseGroup() {
    ++m_pos;  // {
    Node list = parseList(Stop::Brace);
    // The list also stops at the end of the text, at \right and at \end, so the brace has to be
    // checked for.
    if (peek() != QLatin1Char('}')) throw ex_parse("Unbalanced braces: missing }");
    ++m_pos;
    return list;
  }

  // One argument of a command: a braced group or a single atom.
  Node parseArgument() {
    // Refuses tokens that would end a list or begin a script. The two script signs matter because
    // parseAtom() returns on them without consuming anything.
    skipSpaces();
    if (atEnd() || peek() == QLatin1Char('}') || peek() == QLatin1Char('&') ||
        peek() == QLatin1Char('^') || peek() == QLatin1Char('_'))
      throw ex_parse("Missing argument");
    const QString command = peekCommand();
    if (command == QLatin1String("\\") || command == QLatin1String("right") || command == QLatin1String("end"))
      throw ex_parse("Missing argument");
    if (peek() == QLatin1Char('{')) return parseGroup();
    // A group is counted in parseList(), but a bare atom needs its own guard: \sqrt\sqrt\sqrt x
    // recurses without a single brace.
    const DepthGuard guard(&m_depth);
    // Scripts behind the argument stay unread, so in \sqrt x^2 the square goes on the whole root.
    return parseAtom();
  }

  // Scripts may come in either order, and repeated ones gather in the same slot: x'^2 puts the
  // prime and then the 2 into the superscript list.
  void attachScripts(Node* atom) {
    while (true) {
      skipSpaces();
      const QChar c = peek();
      if (c == QLatin1Char('\'')) {
        Node prime = symbol(QStringLiteral("′"), AtomClass::Ord);
        ++m_pos;
        scriptSlot(atom, 1)->kids.push_back(std::move(prime));
        continue;
      }
      if (c != QLatin1Char('^') && c != QLatin1Char('_')) return;
      ++m_pos;
      // The pointer leads into the atom's kids. It stays valid across parseArgument(), which
      // builds separate nodes and does not touch this atom.
      Node* slot = scriptSlot(atom, c == QLatin1Char('^') ? 1 : 2);
      Node argument = parseArgument();
      slot->kids.push_back(std::move(argument));
    }
  }

  // The superscript (1) or subscript (2) list of the atom, turning it into a scripted atom first.
  static Node* scriptSlot(Node* atom, int index) {
    // A plain atom becomes a node with the kids base, superscript and subscript. A big operator
    // keeps its kind, because the layout decides later whether its scripts stand beside it or over
    // and under.
    if (atom->kind != Node::Scripts && atom->kind != Node::BigOperator) {
      // The old atom is moved out and replaced by a fresh node, so none of its text, class or kids
      // remain in the wrapper.
      Node base = std::move(*atom);
      *atom = Node();
      atom->kind = Node::Scripts;
      atom->kids.push_back(std::move(base));
      atom->kids.emplace_back();
      atom->kids.emplace_back();
    } else if (atom->kind == Node::BigOperator && atom->kids.empty()) {
      // Kid 0 is only a filler, so that 1 and 2 mean the same slots here as in a Scripts node.
      atom->kids.emplace_back();
      atom->kids.emplace_back();
      atom->kids.emplace_back();
    }
    return &atom->kids[index];
  }

  static Node symbol(const QString& text, AtomClass atomClass, bool upright = false) {
    Node node;
    node.kind = Node::Symbol;
    node.text = text;
    node.atomClass = atomClass;
    node.upright = upright;
    return node;
  }

  Node parseAtom() {
    skipSpaces();
    const QChar c = peek();
    if (c == QLatin1Char('{')) return parseGroup();
    // Consumes nothing. parseList() calls attachScripts() next, which reads the sign, so a leading
    // ^2 becomes a script on an empty base and the loop still moves on.
    if (c == QLatin1Char('^') || c == QLatin1Char('_')) return Node();  // scripts on nothing
    if (c == QLatin1Char('~')) {
      ++m_pos;
      Node space;
      space.kind = Node::Space;
      space.amount = 6;
      return space;
    }
    if (c == QLatin1Char('\\')) return parseCommand();
    ++m_pos;
    QString text(c);
    // A character above U+FFFF takes two QChars, which must stay together in one atom.
    if (c.isHighSurrogate() && !atEnd() && peek().isLowSurrogate()) text += m_s.at(m_pos++);
    if (c == QLatin1Char('-')) text = QStringLiteral("−");
    if (c == QLatin1Char('*')) text = QStringLiteral("∗");
    // The class is looked up from the typed character, because the table knows the plain hyphen
    // and asterisk and not their replacements.
    return symbol(text, parser_tables::classOfCharacter(c));
  }

  // Tries the tables and special names one after the other and returns at the first match.
  // Arguments are read only by the branches that need them.
  Node parseCommand() {
    if (m_pos + 1 >= m_s.size()) throw ex_parse("Missing command name");
    const QString name = takeCommand();
    using namespace parser_tables;
    if (const auto found = symbols().constFind(name); found != symbols().constEnd())
      return symbol(QString::fromUtf16(found->text), found->atomClass, true);
    if (const auto found = spaces().constFind(name); found != spaces().constEnd()) {
      Node space;
      space.kind = Node::Space;
      space.amount = *found;
      return space;
    }
    if (const auto found = bigOperators().constFind(name); found != bigOperators().constEnd()) {
      Node op;
      op.kind = Node::BigOperator;
      op.text = QString::fromUtf16(found->text);
      op.limits = found->limits;
      readLimitsModifier(&op);
      return op;
    }
    if (const auto found = namedOperators().constFind(name); found != namedOperators().constEnd()) {
      Node op;
      op.kind = Node::BigOperator;
      op.text = name;
      op.named = true;
      op.limits = *found;
      readLimitsModifier(&op);
      return op;
    }
    if (name == QLatin1String("operatorname")) {
      Node op;
      op.kind = Node::BigOperator;
      // The name is taken as raw source, so commands inside the braces are not interpreted.
      op.text = readRawGroup();
      op.named = true;
      return op;
    }
    if (name == QLatin1String("frac") || name == QLatin1String("dfrac") || name == QLatin1String("tfrac") ||
        name == QLatin1String("binom") || name == QLatin1String("dbinom") || name == QLatin1String("tbinom")) {
      Node fraction;
      fraction.kind = Node::Fraction;
      fraction.binom = name.endsWith(QLatin1String("binom"));
      // Only the six names above get here, so the first letter is enough: dfrac and dbinom give 1,
      // tfrac and tbinom 2, frac and binom 0.
      fraction.style = name.startsWith(QLatin1Char('d')) ? 1 : name.startsWith(QLatin1Char('t')) ? 2 : 0;
      // Numerator and denominator are read in separate statements to fix their order. A bare atom
      // will do for either, so \frac12 is one half.
      fraction.kids.push_back(parseArgument());
      fraction.kids.push_back(parseArgument());
      return fraction;
    }
    if (name == QLatin1String("sqrt")) {
      Node root;
      root.kind = Node::Root;
      Node index;
      bool hasIndex = false;
      skipSpaces();
      if (peek() == QLatin1Char('[')) {
        ++m_pos;
        index = parseList(Stop::Bracket);
        if (peek() != QLatin1Char(']')) throw ex_parse("Missing ]");
        ++m_pos;
        hasIndex = true;
      }
      root.kids.push_back(parseArgument());
      // The index is read first but stored second, so kid 0 is the body whether or not there is an
      // index.
      if (hasIndex) root.kids.push_back(std::move(index));
      return root;
    }
    if (name == QLatin1String("left")) return parseDelimited();
    if (accents().contains(name)) {
      Node accent;
      accent.kind = Node::Accent;
      accent.text = name;
      accent.kids.push_back(parseArgument());
      return accent;
    }
    if (const auto found = fonts().constFind(name); found != fonts().constEnd()) {
      Node font;
      font.kind = Node::Font;
      font.font = *found;
      font.kids.push_back(parseArgument());
      return font;
    }
    if (textCommands().contains(name)) {
      Node text;
      text.kind = Node::Text;
      text.text = readRawGroup();
      text.font = name == QLatin1String("textbf") ? FontKind::Bold
                  : name == QLatin1String("textit") ? FontKind::Italic
                                                    : FontKind::Text;
      return text;
    }
    if (name == QLatin1String("begin")) return parseEnvironment();
    // A \limits directly after an operator has already been taken by readLimitsModifier().
    // Elsewhere these switches give an empty node, which keeps them from being shown as unknown
    // commands.
    if (name == QLatin1String("limits") || name == QLatin1String("nolimits") ||
        name == QLatin1String("displaystyle") || name == QLatin1String("textstyle"))
      return Node();
    // Not an error: the name is kept with its backslash and drawn in the warning colour. Its
    // arguments are read as ordinary atoms, so \foo{x} shows the name followed by x.
    Node unknown;
    unknown.kind = Node::Unknown;
    unknown.text = QLatin1Char('\\') + name;
    return unknown;
  }

  // Runs before the scripts are attached, as the modifier stands between the two in
  // \sum\limits_{i}. It peeks first, so any other command stays for the next atom.
  void readLimitsModifier(Node* op) {
    skipSpaces();
    const QString command = peekCommand();
    if (command == QLatin1String("limits") || command == QLatin1String("nolimits")) {
      takeCommand();
      op->limits = command == QLatin1String("limits");
    }
  }

  // The source of a braced group, braces balanced inside.
  QString readRawGroup() {
    skipSpaces();
    if (peek() != QLatin1Char('{')) throw ex_parse("Missing argument");
    int depth = 0;
    const qsizetype start = m_pos + 1;
    for (; m_pos < m_s.size(); ++m_pos) {
      const QChar c = m_s.at(m_pos);
      // Passes over the backslash and the character behind it, so an escaped brace does not change
      // the depth. Both remain in the returned text.
      if (c == QLatin1Char('\\')) {
        ++m_pos;
        continue;
      }
      if (c == QLatin1Char('{') && ++depth > LaTeX::MaxNesting) throw ex_parse("Formula nested too deeply");
      // Only the brace that matches the first one ends the group: {a{b}c} goes through the depths
      // 1, 2, 1, 0 and returns a{b}c.
      if (c == QLatin1Char('}') && --depth == 0) {
        const QString text = m_s.mid(start, m_pos - start);
        ++m_pos;
        return text;
      }
    }
    throw ex_parse("Unbalanced braces: missing }");
  }

  QString parseDelimiter() {
    skipSpaces();
    if (atEnd()) throw ex_parse("Missing delimiter");
    if (peek() == QLatin1Char('\\')) {
      const QString name = takeCommand();
      const auto found = parser_tables::delimiterCommands().constFind(name);
      if (found == parser_tables::delimiterCommands().constEnd()) throw ex_parse("Bad delimiter");
      return *found;
    }
    const QChar c = m_s.at(m_pos++);
    static const QString allowed = QStringLiteral("()[]|./<>");
    if (!allowed.contains(c)) throw ex_parse("Bad delimiter");
    // The comparison signs serve as short forms of the angle brackets and are stored as those.
    if (c == QLatin1Char('<')) return QStringLiteral("⟨");
    if (c == QLatin1Char('>')) return QStringLiteral("⟩");
    return QString(c);
  }

  Node parseDelimited() {
    Node node;
    node.kind = Node::Delimited;
    node.text = parseDelimiter();
    node.kids.push_back(parseList(Stop::Right));
    // An inner \left has already consumed its own \right, so the one found here belongs to this
    // pair. The end of the text, a brace or \end in its place is an error.
    if (peekCommand() != QLatin1String("right")) throw ex_parse("\\left without \\right");
    takeCommand();
    node.text2 = parseDelimiter();
    return node;
  }

  // Starts after \begin has been consumed. The result is a list of rows, each a list of cells: an
  // ampersand starts the next cell and a line break closes the row.
  Node parseEnvironment() {
    const QString name = readRawGroup();
    if (!parser_tables::environments().contains(name)) throw ex_parse("Unknown environment");
    if (name == QLatin1String("array")) readRawGroup();  // the column alignments, which every cell ignores
    Node matrix;
    matrix.kind = Node::Matrix;
    matrix.text = name;
    Node row;
    row.kind = Node::List;
    while (true) {
      row.kids.push_back(parseList(Stop::Cell));
      if (atEnd() || peek() == QLatin1Char('}')) throw ex_parse("\\begin without \\end");
      if (peek() == QLatin1Char('&')) {
        ++m_pos;
        continue;
      }
      // With the end, a brace and an ampersand dealt with, the list can only have stopped at a
      // line break, \end or \right, so a command is certain to be here.
      const QString command = takeCommand();
      if (command == QLatin1String("\\")) {
        matrix.kids.push_back(std::move(row));
        // The row was moved into the matrix, so it is built afresh before it takes more cells.
        row = Node();
        row.kind = Node::List;
        continue;
      }
      if (command == QLatin1String("end")) {
        if (readRawGroup() != name) throw ex_parse("Mismatched \\end");
        // A trailing \\ leaves an empty last row that is not shown.
        const bool emptyRow = row.kids.size() == 1 && row.kids.front().kids.empty();
        // An empty row is still kept when it is the only one, so a matrix has at least one row.
        if (!emptyRow || matrix.kids.empty()) matrix.kids.push_back(std::move(row));
        return matrix;
      }
      throw ex_parse("\\right without \\left");
    }
  }

  const QString& m_s;
  qsizetype m_pos = 0;
  int m_depth = 0;
};

}  // namespace

Node parseFormula(const QString& formula) {
  // Counts UTF-16 units, so a character above U+FFFF counts twice. Text can therefore pass the
  // check on wide characters in LaTeX::parse() and still be refused here.
  if (formula.size() > LaTeX::MaxLength) throw ex_parse("Formula too long");
  return FormulaParser(formula).parseTop();
}

}  // namespace tex::impl
