/*
 * Builds a colour scheme from one tint and turns it into a QPalette. setColors fills the
 * background and text levels, then the fixed colours, then the derived state, and emits changed()
 * last, so listeners see a finished scheme. The getters and highlight helpers read those stored
 * colours. An object finds its palette through the nearest marker up its parent chain, or else
 * uses the global one.
 */
#include "look/MPalette.h"

#include <QDebug>
#include <QList>

#include <algorithm>
#include <cmath>

#include "look/ColorUtil.h"
#include "look/HslFilter.h"
#include "look/impl/MPalettePointer.h"

namespace {

const QColor kPaletteInitialTint(0x808080u);
const QColor kLightAccent(0x419FD9u);
const QColor kDarkAccent(0x1966B3u);
const QColor kDisabledTextGrey(0x808080u);
constexpr int kAccentTranslucentAlpha = 76;

QColor blackAt(int alpha) { return QColor(0, 0, 0, alpha); }
QColor whiteAt(int alpha) { return QColor(255, 255, 255, alpha); }

int roundedAlpha(double value) { return int(std::lround(value)); }

// The grey of a colour: its channel mean, as full desaturation gives it.
int greyOf(const QColor& color) {
  // Without saturation the three channels are equal, so red alone gives the grey.
  static const HslFilter desaturation(0, -100, 0);
  return desaturation.apply(color).red();
}

// QPalette::All overwrites the disabled and inactive groups too, so a setGroup() call for the same
// role has to come after this one.
void setAllGroups(QPalette* palette, QPalette::ColorRole role, const QColor& color) {
  palette->setBrush(QPalette::All, role, QBrush(color));
}

void setGroup(QPalette* palette, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& color) {
  palette->setBrush(group, role, QBrush(color));
}

}  // namespace

// Starting light also gives m_magenta its value, which the dark branch of setFixedColors leaves
// alone.
MPalette::MPalette(QObject* parent) : QObject(parent) { setLightColors(kPaletteInitialTint); }

MPalette* MPalette::global() {
  static MPalette palette(nullptr);
  return &palette;
}

// A null object has no chain to search and gets the global palette. The search ends at the nearest
// marker: if its palette is gone, markers further up are not tried.
MPalette* MPalette::instance(const QObject* object) {
  const look_impl::MPalettePointer* marker = look_impl::MPalettePointer::findFirstInParentChain(object);
  // A palette deleted before its subtree leaves the subtree to the global one.
  if (marker && marker->palette()) return marker->palette();
  return global();
}

// The marker is a child of the object and is deleted with it. It does not own the palette. A
// second call on the same object adds another marker, and the first among its children still
// applies.
void MPalette::setInstanceOn(QObject* object) { new look_impl::MPalettePointer(this, object); }

void MPalette::setLightColors(const QColor& tint) { setColors(tint, false); }
void MPalette::setDarkColors(const QColor& tint) { setColors(tint, true); }

// The overlay weakens as the level rises, letting more of the tint through. Light alphas run from
// 255 at level 0 to 177 at level 9.
QColor MPalette::makeBgColor(int level, const QColor& tint, bool dark) {
  QColor overlay;
  if (dark) {
    // Dark levels skip exponent 1, which sets level 0 further apart from the rest: the alphas
    // start 255, 207, 186.
    const int exponent = level == 0 ? 0 : level + 1;
    overlay = blackAt(roundedAlpha(std::pow(0.9, exponent) * 255.0));
  } else {
    overlay = whiteAt(roundedAlpha(std::pow(0.96, level) * 255.0));
  }
  return ColorUtil::combineColors(QList<QColor>{tint, overlay});
}

void MPalette::setColors(const QColor& tint, bool dark) {
  m_tone = tint;
  for (int i = 0; i < BgLevelCount; ++i) m_bg[i] = makeBgColor(i, tint, dark);
  double alpha = 255.0;
  for (int j = 0; j < TextLevelCount; ++j) {
    // Each level has two thirds of the alpha before it: 255, 170, 113. Dark truncates where light
    // rounds, so 75.6 becomes 75 or 76.
    m_text[j] = dark ? whiteAt(int(alpha)) : blackAt(roundedAlpha(alpha));
    alpha = alpha * 2.0 / 3.0;
  }
  // The order matters: the frame colour is made from m_bg[6], and updateDerivatives reads the
  // levels as well as the accent and link colours.
  setFixedColors(dark);
  updateDerivatives();
  emit changed();
}

void MPalette::setFixedColors(bool dark) {
  m_accent = dark ? kDarkAccent : kLightAccent;
  m_title = dark ? m_accent.lighter(240) : m_accent.darker(180);
  m_separator = dark ? whiteAt(0x20) : blackAt(0x20);
  m_edge = dark ? whiteAt(0x15) : blackAt(0x15);
  m_link = QColor(dark ? 0x54A9F3u : 0x168ACDu);
  m_linkVisited = QColor(dark ? 0x8454F3u : 0x6716CDu);
  // Has to follow the choice of m_accent, being a copy of it with a lower alpha.
  m_accentTranslucent = m_accent;
  m_accentTranslucent.setAlpha(kAccentTranslucentAlpha);
  m_frame = HslFilter(0, dark ? -30 : -40, 0).apply(m_bg[6]);
  m_placeholderText = dark ? whiteAt(0x80) : blackAt(0x80);
  m_blue = QColor(dark ? 0x0A84FFu : 0x007AFFu);
  m_green = QColor(dark ? 0x30D158u : 0x34C759u);
  m_indigo = QColor(dark ? 0x5E5CE6u : 0x5856D6u);
  m_orange = QColor(dark ? 0xFF9F0Au : 0xFF9500u);
  m_pink = QColor(dark ? 0xFF375Fu : 0xFF2D55u);
  m_purple = QColor(dark ? 0xBF5AF2u : 0xAF52DEu);
  m_red = QColor(dark ? 0xFF453Au : 0xFF3B30u);
  m_teal = QColor(dark ? 0x64D2FFu : 0x5AC8FAu);
  m_yellow = QColor(dark ? 0xFFD60Au : 0xFFCC00u);
  // The dark scheme has no magenta of its own and keeps the light one.
  if (!dark) m_magenta = QColor(0xFF00FFu);
  m_gray = QColor(0x8E8E93u);
  m_gray2 = QColor(dark ? 0x636366u : 0xAEAEB2u);
  m_gray3 = QColor(dark ? 0x48484Au : 0xC7C7CCu);
  m_gray4 = QColor(dark ? 0x3A3A3Cu : 0xD1D1D6u);
  m_gray5 = QColor(dark ? 0x2C2C2Eu : 0xE5E5EAu);
  m_gray6 = QColor(dark ? 0x1C1C1Eu : 0xF2F2F7u);
}

void MPalette::updateDerivatives() {
  int greySum = 0;
  for (const QColor& level : m_bg) greySum += greyOf(level);
  // Dark means that the mean grey of the background levels is below 128. It is measured from the
  // colours, not taken from the flag given to setColors; with 10 levels the sum has to be under
  // 1280.
  m_isDark = greySum < 128 * BgLevelCount;

  const bool dark = m_isDark;
  // Built aside and assigned at the end, so m_qpalette is replaced as a whole.
  QPalette p;
  setAllGroups(&p, QPalette::Window, m_bg[3]);
  setAllGroups(&p, QPalette::WindowText, m_text[0]);
  setGroup(&p, QPalette::Disabled, QPalette::WindowText, kDisabledTextGrey);
  // Input backgrounds use the lightest level in a light scheme, but level 2 in a dark one, where
  // level 0 has the fully opaque black overlay.
  setAllGroups(&p, QPalette::Base, dark ? m_bg[2] : m_bg[0]);
  setGroup(&p, QPalette::Disabled, QPalette::Base, m_bg[3]);
  setAllGroups(&p, QPalette::Text, m_text[0]);
  setGroup(&p, QPalette::Disabled, QPalette::Text, kDisabledTextGrey);
  setAllGroups(&p, QPalette::Button, m_bg[1]);
  setAllGroups(&p, QPalette::ButtonText, m_text[0]);
  setGroup(&p, QPalette::Disabled, QPalette::ButtonText, kDisabledTextGrey);
  setAllGroups(&p, QPalette::Highlight, m_accent);
  setGroup(&p, QPalette::Disabled, QPalette::Highlight, dark ? m_bg[6] : m_bg[4]);
  setGroup(&p, QPalette::Inactive, QPalette::Highlight, m_accent);
  setAllGroups(&p, QPalette::HighlightedText, Qt::white);
  setGroup(&p, QPalette::Disabled, QPalette::HighlightedText, kDisabledTextGrey);
  setGroup(&p, QPalette::Inactive, QPalette::HighlightedText, Qt::white);
  setAllGroups(&p, QPalette::Link, m_link);
  setAllGroups(&p, QPalette::LinkVisited, m_linkVisited);
  setAllGroups(&p, QPalette::PlaceholderText, dark ? whiteAt(0x80) : blackAt(0x80));
  setAllGroups(&p, QPalette::ToolTipBase, dark ? m_bg[3] : QColor(0xFFFFE0u));
  setAllGroups(&p, QPalette::ToolTipText, dark ? m_text[1] : ColorUtil::arithmeticMean({m_text[0], m_text[1]}));
  setAllGroups(&p, QPalette::Light, m_bg[0]);
  setAllGroups(&p, QPalette::Midlight, ColorUtil::arithmeticMean({m_bg[0], m_bg[1]}));
  setAllGroups(&p, QPalette::Mid, ColorUtil::arithmeticMean({m_bg[1], m_bg[9]}));
  setAllGroups(&p, QPalette::Dark, m_bg[9]);
  setAllGroups(&p, QPalette::Shadow, dark ? QColor(Qt::white) : QColor(Qt::black));
  setAllGroups(&p, QPalette::BrightText, ColorUtil::inverted(m_text[0]));
  setAllGroups(&p, QPalette::AlternateBase, ColorUtil::arithmeticMean({m_bg[0], m_bg[1]}));
  m_qpalette = p;
}

// Derives first and emits second, so that a listener asking for the QPalette gets the new one.
void MPalette::onChanged() {
  updateDerivatives();
  emit changed();
}

// A level out of range is logged and moved to the nearest end. The result refers into m_bg, so a
// caller holding the reference sees later schemes through it.
const QColor& MPalette::bg(int level) const {
  if (level < 0 || level >= BgLevelCount) {
    qCritical() << "Wrong contrastLevel arg, out of range.";
    return m_bg[level < 0 ? 0 : BgLevelCount - 1];
  }
  return m_bg[level];
}

const QColor& MPalette::text(int level) const {
  if (level < 0 || level >= TextLevelCount) {
    qCritical() << "Wrong contrastLevel arg, out of range.";
    return m_text[level < 0 ? 0 : TextLevelCount - 1];
  }
  return m_text[level];
}

// A disabled colour only loses its saturation; hover and press are ignored for it.
QColor MPalette::highlightClickable(const QColor& color, bool enabled, bool hovered, bool pressed) const {
  if (!enabled) {
    QColor grey = color;
    HslFilter(0, -100, 0).apply(&grey);
    return grey;
  }
  // Dark colours are lightened and light ones darkened. The overlay is chosen once from the
  // original colour, so hovered and pressed together apply it twice in the same direction.
  const QColor overlay = greyOf(color) < 128 ? whiteAt(0x20) : blackAt(0x10);
  QColor result = color;
  if (hovered) result = ColorUtil::combineColors(result, overlay);
  if (pressed) result = ColorUtil::combineColors(result, overlay);
  return result;
}

QColor MPalette::highlightSearch(bool current) const {
  const QColor& color = current ? m_green : m_magenta;
  // lighter() below 100 darkens: by 10000/75 percent.
  return m_isDark ? color.lighter(75) : color;
}

#include "look/moc_MPalette.cpp"
