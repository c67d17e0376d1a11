#include "widgets/mlabel/impl/SharedTextLayouts.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHashFunctions>

#include "widgets/mlabel/MLabelTextLayouter.h"
#include "widgets/mlabel/SharedLabelLines.h"

namespace mlabel_impl {

namespace {

// Some screens of list rows, whatever the length of their texts, in a few hundred kilobytes.
constexpr qsizetype kMaxCost = 512;

qsizetype costOf(const TextLayoutKey& key) { return 1 + key.text.size() / 64; }

using Store = QCache<TextLayoutKey, std::shared_ptr<const QTextLayout>>;

Store& store() {
  static Store layouts(kMaxCost);
  return layouts;
}

}  // namespace

bool operator==(const TextLayoutKey& a, const TextLayoutKey& b) {
  return a.text == b.text && a.font == b.font && a.fontDpi == b.fontDpi &&
         a.multilineTextEnabled == b.multilineTextEnabled && a.wordWrapEnabled == b.wordWrapEnabled &&
         a.maxLinesCount == b.maxLinesCount && a.width == b.width && a.direction == b.direction &&
         a.formats == b.formats;
}

// Texts tell most labels apart; hashing a font would cost more than comparing the few that collide.
size_t qHash(const TextLayoutKey& key, size_t seed) {
  return qHashMulti(seed, key.text, key.width, key.maxLinesCount, key.formats.size());
}

std::shared_ptr<const QTextLayout> SharedTextLayouts::laidOut(const TextLayoutKey& key) {
  Store& layouts = store();
  if (const std::shared_ptr<const QTextLayout>* found = layouts.object(key)) return *found;
  auto layout = std::make_shared<QTextLayout>(key.text, key.font);
  MLabelTextLayouter(layout.get(), key.multilineTextEnabled, key.wordWrapEnabled, key.maxLinesCount, key.width,
                     key.formats)
      .layout();
  std::shared_ptr<const QTextLayout> shared = std::move(layout);
  layouts.insert(key, new std::shared_ptr<const QTextLayout>(shared), costOf(key));
  return shared;
}

void SharedTextLayouts::clear() { store().clear(); }

}  // namespace mlabel_impl

std::shared_ptr<const QTextLayout> sharedSingleLineLabelLayout(const QString& text, const QFont& font,
                                                               const QList<QTextLayout::FormatRange>& formats) {
  // The key of a label of one line, no wrap and no line limit.
  mlabel_impl::TextLayoutKey key;
  key.text = text;
  key.font = font;
  key.fontDpi = QFontMetricsF(font).fontDpi();
  key.formats = formats;
  key.direction = QGuiApplication::layoutDirection();
  return mlabel_impl::SharedTextLayouts::laidOut(key);
}
