#pragma once
// One rendered formula: its size in pixels, insets included, and its painting with the top-left
// corner at the painter's origin. Made only by LaTeXParser; one owner, never copied.
#include <memory>

class QPainter;

namespace tex {
class TeXRender;
}

class LatexRenderer {
 public:
  ~LatexRenderer();
  LatexRenderer(const LatexRenderer&) = delete;
  LatexRenderer& operator=(const LatexRenderer&) = delete;

  int getWidth() const;
  int getHeight() const;
  void draw(QPainter* painter) const;

 private:
  friend class LaTeXParser;
  explicit LatexRenderer(tex::TeXRender* render);

  std::unique_ptr<tex::TeXRender> m_render;
};
