#pragma once
// A small typesetter of TeX math: letters, digits and operators with TeX's spacing; Greek and the
// common symbols, relations and arrows; nested sub- and superscripts; fractions and binomials;
// roots; sums, products, integrals and limits with their limits; upright function names;
// \left/\right with scaled delimiters; accents; font commands and \text; explicit spaces; matrix
// environments, cases and aligned; and \\ line breaks. An unknown command is drawn as its source in
// a warning colour. Malformed input (unbalanced braces, a missing argument, nesting deeper than 64
// levels, more than 20,000 characters) throws ex_parse. GUI thread only: parse() shares state.
#include <QtGlobal>

#include <memory>
#include <stdexcept>
#include <string>

class QPainter;

namespace tex {

// 0xAARRGGBB.
using color = quint32;

class ex_parse : public std::runtime_error {
 public:
  explicit ex_parse(const std::string& what) : std::runtime_error(what) {}
};

namespace impl {
struct Box;
}

class TeXRender {
 public:
  explicit TeXRender(std::unique_ptr<impl::Box> box, float textSize, color foreground);
  ~TeXRender();
  TeXRender(const TeXRender&) = delete;
  TeXRender& operator=(const TeXRender&) = delete;

  // Pixels, the insets around the formula included.
  int getWidth() const;
  int getHeight() const;
  // The baseline of the first line, from the top, in pixels.
  int getBaseline() const;
  // Top-left corner at the painter's origin.
  void draw(QPainter* painter) const;

  // Live renders, for tests that check ownership.
  static int liveCount();

 private:
  std::unique_ptr<impl::Box> m_box;
  int m_inset;
};

class LaTeX {
 public:
  LaTeX() = delete;

  static void init();
  // The caller owns the result. width: the layout width (lines are not broken); lineSpace: extra
  // pixels between lines.
  static TeXRender* parse(const std::wstring& latex, int width, float textSize, float lineSpace, color foreground);
  static void release();

  static bool isInitialized();
  // How often init() did its work, for tests of one-time initialisation.
  static int initCount();

  static constexpr int MaxNesting = 64;
  static constexpr int MaxLength = 20'000;
};

}  // namespace tex
