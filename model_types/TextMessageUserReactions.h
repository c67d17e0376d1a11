#pragma once
// All emoji reactions of one text message, as groups of one emoji each. Changed through
// toggleUserReaction, the groups are never empty, a user has at most one reaction, no two groups
// share an emoji, and the groups are ordered by reaction count, largest first.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "model_types/TextMessageUserReaction.h"
#include "model_types/TextMessageUserReactionList.h"

class QDebug;

class TextMessageUserReactions {
 public:
  TextMessageUserReactions() = default;

  bool isEmpty() const { return m_reactionGroups.isEmpty(); }
  qint64 reactionGroupCount() const { return m_reactionGroups.size(); }
  const QList<TextMessageUserReactionList>& reactionGroups() const { return m_reactionGroups; }

  // The shared empty group for an index out of range.
  const TextMessageUserReactionList& reactionGroupAt(qint64 index) const;
  // The group's emoji; a null text for an index out of range or an empty group.
  QString emoticonUnicodeTextOfGroupAt(qint64 index) const;
  // The first group of that emoji; the shared empty group for an empty text or an unknown emoji.
  const TextMessageUserReactionList& reactionGroupBy(const QString& emoticonUnicodeText) const;
  // The user's first reaction over the groups in order, or the null reaction.
  const TextMessageUserReaction& reactionBy(qint64 userId) const;

  // What a set-reaction request of the user does: an empty text removes the user's reaction; the
  // emoji the user already reacted with removes it too (a chip pressed twice); any other emoji
  // replaces the user's reaction by a new one at the current time. A negative user id does nothing.
  void toggleUserReaction(qint64 userId, const QString& emoticonUnicodeText);
  // The same with the current time given (UTC milliseconds since the epoch).
  void toggleUserReaction(qint64 userId, const QString& emoticonUnicodeText, qint64 nowUtcMillis);
  // True when the user had a reaction.
  bool removeUserReaction(qint64 userId);
  void clearReactions() { m_reactionGroups.clear(); }

  // Empty bytes for no groups; otherwise an argument list of the group count and, per group, its
  // emoji, its reaction count and each reaction's user id and time.
  QByteArray toByteArray() const;
  // The groups as stored, neither merged nor re-sorted. Malformed bytes give no groups after one
  // critical log line; empty bytes give no groups silently.
  static TextMessageUserReactions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const TextMessageUserReactions& other) const { return m_reactionGroups == other.m_reactionGroups; }
  bool operator!=(const TextMessageUserReactions& other) const { return !(*this == other); }

 private:
  // Takes the user's reaction out of the first group that holds one; empty groups stay for adjust().
  TextMessageUserReaction takeReactionBy(qint64 userId);
  // Into the group of the reaction's emoji, or a new group appended at the end.
  void insertReaction(const TextMessageUserReaction& reaction);
  // Drops empty groups and orders the rest by reaction count, largest first (not stable).
  void adjust();

  QList<TextMessageUserReactionList> m_reactionGroups;
};

QDebug operator<<(QDebug debug, const TextMessageUserReactions& reactions);
