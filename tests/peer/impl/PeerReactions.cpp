/*
 * Builds reaction data in bulk: a list of distinct reaction texts, and reaction groups written
 * straight as serialized arguments and parsed back into the model type.
 */
#include "tests/peer/PeerReactions.h"

#include "core/serialization/ArgList.h"
#include "model_types/TextMessageUserReactions.h"

namespace peer_reactions {

namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// Pictographs, emoticons, transport and the supplemental symbols.
constexpr CodePointRange kEmojiBlocks[] = {
    {0x1F600, 0x1F64F}, {0x1F300, 0x1F5FF}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF}};

}  // namespace

// The four blocks hold 80, 768, 128 and 256 code points, 1232 in all. A larger count is filled up
// with texts numbered by their position, starting at "no emoji 1232", so no text repeats.
QStringList distinctReactionTexts(int count) {
  QStringList texts;
  texts.reserve(count);
  for (const CodePointRange& range : kEmojiBlocks) {
    for (char32_t codePoint = range.first; codePoint <= range.last && texts.size() < count; ++codePoint)
      texts.append(QString::fromUcs4(&codePoint, 1));
  }
  while (texts.size() < count) texts.append(QStringLiteral("no emoji %1").arg(texts.size()));
  return texts;
}

TextMessageUserReactions reactionGroups(const QStringList& texts, const std::function<int(qsizetype)>& reactionsAt,
                                        qint64 firstUserId, qint64 firstTimeUtcMillis) {
  // In their stored form: toggling them in one by one would walk every group for each.
  ArgList args;
  args.appendInt32(int(texts.size()));
  // Runs on across the groups, so no user or time repeats: with counts 2 and 3 and a first user of
  // 100, the first group gets users 100 and 101, the second 102 to 104.
  qint64 next = 0;
  for (qsizetype group = 0; group < texts.size(); ++group) {
    const int count = reactionsAt(group);
    args.appendString(texts.at(group));
    args.appendInt32(count);
    for (int i = 0; i < count; ++i, ++next) {
      args.appendInt64(firstUserId + next);
      args.appendInt64(firstTimeUtcMillis + next);
    }
  }
  return TextMessageUserReactions::fromByteArray(args.data());
}

TextMessageUserReactions reactionGroups(const QStringList& texts, int reactionsPerText, qint64 firstUserId,
                                        qint64 firstTimeUtcMillis) {
  return reactionGroups(texts, [=](qsizetype) { return reactionsPerText; }, firstUserId, firstTimeUtcMillis);
}

}  // namespace peer_reactions
