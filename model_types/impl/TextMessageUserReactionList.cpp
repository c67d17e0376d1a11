#include "model_types/TextMessageUserReactionList.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

TextMessageUserReactionList::TextMessageUserReactionList(QList<TextMessageUserReaction> reactions)
    : m_reactions(std::move(reactions)) {
  m_reactions.removeIf([](const TextMessageUserReaction& reaction) { return reaction.isNull(); });
  // Stored groups come in order: a message read with thousands of them sorts none.
  if (!std::is_sorted(m_reactions.cbegin(), m_reactions.cend(), ReactionOrderComparator()))
    std::sort(m_reactions.begin(), m_reactions.end(), ReactionOrderComparator());
}

const TextMessageUserReactionList& TextMessageUserReactionList::emptyList() {
  static const TextMessageUserReactionList empty;
  return empty;
}

const TextMessageUserReaction& TextMessageUserReactionList::reactionAt(qint64 index) const {
  if (!isIndexInRange(index))
    return TextMessageUserReaction::nullReaction();
  return m_reactions.at(index);
}

const TextMessageUserReaction& TextMessageUserReactionList::reactionBy(qint64 userId) const {
  return reactionAt(reactionIndexBy(userId));
}

qint64 TextMessageUserReactionList::reactionIndexBy(qint64 userId) const {
  for (qsizetype i = 0; i < m_reactions.size(); ++i) {
    if (m_reactions.at(i).userId() == userId)
      return i;
  }
  return -1;
}

void TextMessageUserReactionList::insertReaction(const TextMessageUserReaction& reaction) {
  if (reaction.isNull())
    return;
  removeUserReaction(reaction.userId());
  const auto position =
      std::lower_bound(m_reactions.cbegin(), m_reactions.cend(), reaction, ReactionOrderComparator());
  m_reactions.insert(position - m_reactions.cbegin(), reaction);
}

bool TextMessageUserReactionList::removeUserReaction(qint64 userId) {
  const qint64 index = reactionIndexBy(userId);
  if (index < 0)
    return false;
  m_reactions.removeAt(index);
  return true;
}

TextMessageUserReaction TextMessageUserReactionList::takeReactionAt(qint64 index) {
  if (!isIndexInRange(index))
    return TextMessageUserReaction::nullReaction();
  return m_reactions.takeAt(index);
}

void TextMessageUserReactionList::removeReactionAt(qint64 index) {
  if (isIndexInRange(index))
    m_reactions.removeAt(index);
}

QString TextMessageUserReactionList::toString() const {
  if (m_reactions.isEmpty())
    return QStringLiteral("TextMessageUserReactionList[empty]");
  QStringList texts;
  texts.reserve(m_reactions.size());
  for (const TextMessageUserReaction& reaction : m_reactions)
    texts.append(reaction.toString());
  return QLatin1String("TextMessageUserReactionList[") + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QDebug operator<<(QDebug debug, const TextMessageUserReactionList& list) {
  QDebugStateSaver saver(debug);
  debug.noquote() << list.toString();
  return debug;
}
