#pragma once
// Laid-out lines that labels of the same text, font, formats and flags share: lists repeat the
// same names and times in many labels, and shaping is the dearest part of a label. A layout is
// never changed once it is shared; the store keeps the most recently asked ones, in a bound of
// text length, and a label keeps its own until it lays out again.
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace mlabel_impl {

struct TextLayoutKey {
  QString text;
  // Equal fonts of two resolutions (logical DPIs) shape differently; the DPI tells them apart.
  QFont font;
  qreal fontDpi = 0;
  QList<QTextLayout::FormatRange> formats;
  bool multilineTextEnabled = false;
  bool wordWrapEnabled = false;
  int maxLinesCount = 0;
  // -1 whenever the width moves no line.
  int width = -1;
  // Lines take the application's direction when they are laid out.
  Qt::LayoutDirection direction = Qt::LeftToRight;

  friend bool operator==(const TextLayoutKey& a, const TextLayoutKey& b);
};

size_t qHash(const TextLayoutKey& key, size_t seed = 0);

class SharedTextLayouts {
 public:
  // The lines of the key, laid out now when no label holds them.
  static std::shared_ptr<const QTextLayout> laidOut(const TextLayoutKey& key);
  // For tests that count layout passes from a known start.
  static void clear();
};

}  // namespace mlabel_impl
