#include "views/formulas/LaTeXParser.h"

#include <QtGlobal>

#include <string>

#include "core/prime/Resources.h"
#include "platform/latex/LaTeX.h"
#include "views/formulas/LatexRenderer.h"

QUELDA_RESOURCES(latex);

namespace formulas_impl {

// Registers the "latex" resource set, whose fonts the typesetter reads, and initialises the
// typesetter once, on first use; releases it at exit.
class ResourceAllocator {
 public:
  ResourceAllocator() {
    ensure_latex_resources();
    tex::LaTeX::init();
  }
  ~ResourceAllocator() { tex::LaTeX::release(); }
};

// UTF-16 to one wide character per code point, surrogate pairs joined.
std::wstring toCodePoints(const QString& text) {
  std::wstring result;
  result.reserve(size_t(text.size()));
  for (const char32_t codePoint : text.toUcs4()) result.push_back(wchar_t(codePoint));
  return result;
}

}  // namespace formulas_impl

LatexRenderer* LaTeXParser::parse(const QString& latex, float textSize, const QColor& color) {
  static formulas_impl::ResourceAllocator allocator;
  tex::TeXRender* render = tex::LaTeX::parse(formulas_impl::toCodePoints(latex), 1000, textSize, 0, color.rgba());
  return new LatexRenderer(render);
}

LatexRenderer::LatexRenderer(tex::TeXRender* render) : m_render(render) {}

LatexRenderer::~LatexRenderer() = default;

int LatexRenderer::getWidth() const { return m_render->getWidth(); }

int LatexRenderer::getHeight() const { return m_render->getHeight(); }

void LatexRenderer::draw(QPainter* painter) const { m_render->draw(painter); }
