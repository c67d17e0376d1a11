/*
 * Turns a LaTeX string into a drawable object: parse() has the text parsed into nodes and laid out
 * as boxes, then wraps the root box in a TeXRender. The caller owns the returned pointer, and an
 * atomic counter follows how many such objects exist. The size getters and draw() share one inset
 * around the box, so they have to change together.
 */
#include "platform/latex/LaTeX.h"

#include <QPainter>

#include <atomic>
#include <cmath>

#include "platform/latex/impl/Boxes.h"
#include "platform/latex/impl/Layout.h"
#include "platform/latex/impl/Parser.h"

namespace tex {

namespace {

std::atomic<int> liveRenders{0};
bool initialized = false;
int initialisations = 0;

}  // namespace

// The inset is an eighth of the text size, at least one pixel: size 20 gives 2.5, rounded to 3.
TeXRender::TeXRender(std::unique_ptr<impl::Box> box, float textSize, color)
    : m_box(std::move(box)), m_inset(std::max(1, int(std::lround(textSize / 8)))) {
  ++liveRenders;
}

TeXRender::~TeXRender() { --liveRenders; }

int TeXRender::liveCount() { return liveRenders; }

int TeXRender::getWidth() const { return int(std::ceil(m_box->width)) + 2 * m_inset; }

int TeXRender::getHeight() const { return int(std::ceil(m_box->ascent + m_box->descent)) + 2 * m_inset; }

int TeXRender::getBaseline() const { return int(std::lround(m_box->ascent)) + m_inset; }

void TeXRender::draw(QPainter* painter) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  m_box->draw(*painter, m_inset, m_inset + m_box->ascent);
  painter->restore();
}

void LaTeX::init() {
  if (initialized) return;
  initialized = true;
  ++initialisations;
  impl::loadTexFonts();
}

// Clears only the flag, so the next init() counts again, while loadTexFonts() returns early once
// its own flag is set.
void LaTeX::release() { initialized = false; }

bool LaTeX::isInitialized() { return initialized; }

int LaTeX::initCount() { return initialisations; }

TeXRender* LaTeX::parse(const std::wstring& latex, int, float textSize, float lineSpace, color foreground) {
  if (latex.size() > size_t(MaxLength)) throw ex_parse("Formula too long");
  std::u32string codePoints;
  codePoints.reserve(latex.size());
  for (wchar_t c : latex) codePoints.push_back(char32_t(c));
  const QString text = QString::fromStdU32String(codePoints);
  const impl::Node formula = impl::parseFormula(text);
  const QColor colour = QColor::fromRgba(foreground);
  return new TeXRender(impl::layoutFormula(formula, textSize, colour, lineSpace), textSize, foreground);
}

}  // namespace tex
