#include "views/text_message_widget/impl/ShownReactions.h"

#include <QString>

#include <algorithm>
#include <numeric>

#include "model_types/TextMessageUserReactions.h"

namespace text_message_widget_impl {

namespace {

// Group indices, the most chosen first, equals in the stored order.
QList<qint64> groupsByCount(const TextMessageUserReactions& reactions) {
  QList<qint64> ranked(reactions.reactionGroupCount());
  std::iota(ranked.begin(), ranked.end(), qint64(0));
  const auto moreChosen = [&](qint64 a, qint64 b) {
    return reactions.reactionGroupAt(a).reactionCount() > reactions.reactionGroupAt(b).reactionCount();
  };
  // Every change of the reactions sorts them so: a message read with thousands sorts none.
  if (!std::is_sorted(ranked.cbegin(), ranked.cend(), moreChosen))
    std::stable_sort(ranked.begin(), ranked.end(), moreChosen);
  return ranked;
}

}  // namespace

ShownReactions shownReactions(const TextMessageUserReactions& reactions, int bound,
                              const std::function<bool(const QString&)>& isDrawn) {
  ShownReactions shown;
  int drawnInBar = 0;
  int hiddenInBar = 0;
  for (const qint64 index : groupsByCount(reactions)) {
    if (!isDrawn(reactions.emoticonUnicodeTextOfGroupAt(index))) {
      if (hiddenInBar < bound) {
        shown.inBar.append(index);
        ++hiddenInBar;
      }
    } else if (drawnInBar < bound) {
      shown.inBar.append(index);
      ++drawnInBar;
    } else {
      shown.rest.append(index);
    }
  }
  return shown;
}

}  // namespace text_message_widget_impl
