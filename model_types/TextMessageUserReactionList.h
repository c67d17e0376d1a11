#pragma once
// The reactions of one text message that share one emoji (a group), oldest first. The group's emoji
// is the text of its first reaction.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "model_types/TextMessageUserReaction.h"

class QDebug;

class TextMessageUserReactionList {
 public:
  // Orders reactions by time, oldest first.
  struct ReactionOrderComparator {
    bool operator()(const TextMessageUserReaction& a, const TextMessageUserReaction& b) const {
      return a.reactionTimestampUtc() < b.reactionTimestampUtc();
    }
  };

  TextMessageUserReactionList() = default;
  // Drops null reactions and sorts the rest by time; the order of reactions of the same time is
  // not defined. A second reaction of the same user is kept.
  explicit TextMessageUserReactionList(QList<TextMessageUserReaction> reactions);

  // The shared empty group that look-ups return when they find none.
  static const TextMessageUserReactionList& emptyList();

  bool isEmpty() const { return m_reactions.isEmpty(); }
  qint64 reactionCount() const { return m_reactions.size(); }
  const QList<TextMessageUserReaction>& reactions() const { return m_reactions; }

  // The null reaction for an index out of range.
  const TextMessageUserReaction& reactionAt(qint64 index) const;
  const TextMessageUserReaction& operator[](qint64 index) const { return reactionAt(index); }

  // The first reaction of the user, or the null reaction.
  const TextMessageUserReaction& reactionBy(qint64 userId) const;
  // -1 when the user has none.
  qint64 reactionIndexBy(qint64 userId) const;
  bool containsUserReaction(qint64 userId) const { return reactionIndexBy(userId) >= 0; }

  // Replaces the user's reaction and keeps the time order, placing the new reaction before older
  // ones of the same time. A null reaction is ignored; the emoji is not checked against the group's.
  void insertReaction(const TextMessageUserReaction& reaction);
  // Removes the user's first reaction; false when there was none.
  bool removeUserReaction(qint64 userId);
  // A copy of the null reaction, and no change, for an index out of range.
  TextMessageUserReaction takeReactionAt(qint64 index);
  // Nothing happens for an index out of range.
  void removeReactionAt(qint64 index);
  void clearReactions() { m_reactions.clear(); }

  QString toString() const;

  bool operator==(const TextMessageUserReactionList& other) const { return m_reactions == other.m_reactions; }
  bool operator!=(const TextMessageUserReactionList& other) const { return !(*this == other); }

 private:
  bool isIndexInRange(qint64 index) const { return index >= 0 && index < m_reactions.size(); }

  QList<TextMessageUserReaction> m_reactions;
};

QDebug operator<<(QDebug debug, const TextMessageUserReactionList& list);
