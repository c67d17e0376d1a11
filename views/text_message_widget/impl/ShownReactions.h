#pragma once
// Which of a message's reaction groups its reactions bar shows: a message may carry thousands of
// them, one emoji each, and the bar shows a bounded number; the rest are a click away.
#include <QList>
#include <QtGlobal>

#include <functional>

class TextMessageUserReactions;

namespace text_message_widget_impl {

// Both the most chosen first; among groups chosen equally often, in the stored order (which the
// server keeps by count).
struct ShownReactions {
  // The groups with a pill in the bar, by index: the most chosen ones the emoticon set draws, up
  // to the bound, and as many of those it cannot draw (their pills stay hidden).
  QList<qint64> inBar;
  // The other groups the emoticon set draws.
  QList<qint64> rest;
};

ShownReactions shownReactions(const TextMessageUserReactions& reactions, int bound,
                              const std::function<bool(const QString& emoticonUnicodeText)>& isDrawn);

}  // namespace text_message_widget_impl
