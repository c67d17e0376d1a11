#pragma once
// Reactions in bulk, as thousands of users give them to one message: groups of many distinct
// emoji, of a given number of users each.
#include <QStringList>
#include <QtGlobal>

#include <functional>

class TextMessageUserReactions;

namespace peer_reactions {

// That many distinct texts: the emoji of the pictographic blocks one code point each, then texts
// that no emoticon set has.
QStringList distinctReactionTexts(int count);

// One group per text in the texts' order, as stored (not sorted by count), the group of texts[i]
// of reactionsAt(i) reactions: users firstUserId, firstUserId + 1, ... a millisecond apart from the
// first time on.
TextMessageUserReactions reactionGroups(const QStringList& texts, const std::function<int(qsizetype)>& reactionsAt,
                                        qint64 firstUserId, qint64 firstTimeUtcMillis);
TextMessageUserReactions reactionGroups(const QStringList& texts, int reactionsPerText, qint64 firstUserId,
                                        qint64 firstTimeUtcMillis);

}  // namespace peer_reactions
