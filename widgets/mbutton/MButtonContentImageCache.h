#pragma once
// Rendered content images of a push button by visual state (enabled, checked, focused, under the
// mouse, down, dark palette), so that hovering and pressing repaint without rendering again.
// States that render identically share one image.
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

class QPushButton;

class MButtonContentImageCache {
 public:
  enum StateBit {
    Enabled = 1,
    Checked = 2,
    Focused = 4,
    UnderMouse = 8,
    Down = 16,
    DarkPalette = 32,
  };

  // Null when nothing is stored for the button's current state.
  QImage find(const QPushButton* button) const;
  void insert(const QPushButton* button, const QImage& image);
  void clear() { m_entries.clear(); }
  bool isEmpty() const { return m_entries.isEmpty(); }
  // "MButtonContentImageCache[{1, 9}, {3}]": the state keys of each stored image.
  QString toString() const;

  static int buttonState(const QPushButton* button);

 private:
  QList<QPair<QList<int>, QImage>> m_entries;
};
