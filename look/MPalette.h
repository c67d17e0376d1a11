#pragma once
// The colour scheme of the client, derived from one tint in a light or a dark mode: ten
// background levels, six text levels, the accent and its derived colours, line colours, fixed
// signal colours and a QPalette for the standard widgets. One global palette; any object subtree
// may carry its own (setInstanceOn), and instance() finds the one that applies to an object.
#include <QColor>
#include <QObject>
#include <QPalette>

class MPalette : public QObject {
  Q_OBJECT

 public:
  static constexpr int BgLevelCount = 10;
  static constexpr int TextLevelCount = 6;

  // Computes the light scheme for a mid-grey tint at once.
  explicit MPalette(QObject* parent = nullptr);

  static MPalette* global();
  // The palette attached to the object or its nearest ancestor; the global one otherwise (also
  // for null). Never null.
  static MPalette* instance(const QObject* object);
  // Makes this palette apply to the object and its descendants; an earlier attachment to the same
  // object keeps priority. The caller keeps this palette alive as long as the subtree.
  void setInstanceOn(QObject* object);

  void setLightColors(const QColor& tint);
  void setDarkColors(const QColor& tint);
  static QColor makeBgColor(int level, const QColor& tint, bool dark);

  const QColor& tone() const { return m_tone; }
  // Level 0 is the most extreme; out-of-range levels are logged and clamped.
  const QColor& bg(int level) const;
  const QColor& text(int level) const;
  const QColor& accent() const { return m_accent; }
  const QColor& title() const { return m_title; }
  // Lines of tables, headers and menus.
  const QColor& separator() const { return m_separator; }
  // The fainter one-physical-pixel edges of panes and widgets.
  const QColor& edge() const { return m_edge; }
  const QColor& link() const { return m_link; }
  const QColor& linkVisited() const { return m_linkVisited; }
  const QColor& accentTranslucent() const { return m_accentTranslucent; }
  const QColor& frame() const { return m_frame; }
  const QColor& placeholderText() const { return m_placeholderText; }
  const QColor& blue() const { return m_blue; }
  const QColor& green() const { return m_green; }
  const QColor& indigo() const { return m_indigo; }
  const QColor& orange() const { return m_orange; }
  const QColor& pink() const { return m_pink; }
  const QColor& purple() const { return m_purple; }
  const QColor& red() const { return m_red; }
  const QColor& teal() const { return m_teal; }
  const QColor& yellow() const { return m_yellow; }
  const QColor& magenta() const { return m_magenta; }
  const QColor& gray() const { return m_gray; }
  const QColor& gray2() const { return m_gray2; }
  const QColor& gray3() const { return m_gray3; }
  const QColor& gray4() const { return m_gray4; }
  const QColor& gray5() const { return m_gray5; }
  const QColor& gray6() const { return m_gray6; }
  bool isDark() const { return m_isDark; }
  const QPalette& qpalette() const { return m_qpalette; }

  // The names under which the widget kit reads some of the colours above.
  const QColor& accentStrong() const { return m_title; }
  const QColor& gridLine() const { return m_separator; }
  const QColor& grey4() const { return m_gray4; }
  const QColor& grey5() const { return m_gray5; }

  // A clickable element's colour: desaturated when disabled; otherwise one overlay layer when
  // hovered and one more when pressed.
  QColor highlightClickable(const QColor& color, bool enabled, bool hovered, bool pressed) const;
  // The highlight of a search hit; `current` for the hit the user is on.
  QColor highlightSearch(bool current) const;

  void updateDerivatives();

 public slots:
  void onChanged();

 signals:
  void changed();

 private:
  void setColors(const QColor& tint, bool dark);
  void setFixedColors(bool dark);

  QColor m_tone;
  QColor m_bg[BgLevelCount];
  QColor m_text[TextLevelCount];
  QColor m_accent;
  QColor m_title;
  QColor m_separator;
  QColor m_edge;
  QColor m_link;
  QColor m_linkVisited;
  QColor m_accentTranslucent;
  QColor m_frame;
  QColor m_placeholderText;
  QColor m_blue;
  QColor m_green;
  QColor m_indigo;
  QColor m_orange;
  QColor m_pink;
  QColor m_purple;
  QColor m_red;
  QColor m_teal;
  QColor m_yellow;
  QColor m_magenta;
  QColor m_gray;
  QColor m_gray2;
  QColor m_gray3;
  QColor m_gray4;
  QColor m_gray5;
  QColor m_gray6;
  bool m_isDark = false;
  QPalette m_qpalette;
};
