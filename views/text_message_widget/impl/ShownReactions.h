#pragma once
// Which of a message's reaction groups its reactions bar shows: a message may carry thousands of
// them, one emoji each, and the bar shows a bounded number; the rest are a click away. Groups the
// emoticon set draws as one emoticon are one pill: other clients send many emoji with a variation
// selector (❤️ as U+2764 U+FE0F), ours without, and a colleague's ❤️ and another's ❤ are one heart.
#include <QList>
#include <QtGlobal>

#include <functional>

class Emoticon;
class QString;
class TextMessageUserReactions;

namespace text_message_widget_impl {

// One pill: the groups of one emoticon, or the one text the emoticon set cannot draw.
struct ShownReaction {
  // Null for a text the set cannot draw (its pill stays hidden).
  const Emoticon* emoticon = nullptr;
  // Indices into the reactions in the stored order: the first is the form the pill sends, as the
  // message's menu does.
  QList<qint64> groupIndexes;
  // The users of all its groups.
  qint64 reactionCount = 0;
};

// Both in the stored order of each pill's first group.
struct ShownReactions {
  // The pills in the bar: the first ones the emoticon set draws, up to the bound, and as many of
  // those it cannot draw (their pills stay hidden).
  QList<ShownReaction> inBar;
  // The other pills the emoticon set draws.
  QList<ShownReaction> rest;
};

ShownReactions shownReactions(const TextMessageUserReactions& reactions, int bound,
                              const std::function<const Emoticon*(const QString& emoticonUnicodeText)>& drawnAs);

}  // namespace text_message_widget_impl
