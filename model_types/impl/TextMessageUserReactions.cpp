#include "model_types/TextMessageUserReactions.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>

#include <algorithm>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

const TextMessageUserReactionList& TextMessageUserReactions::reactionGroupAt(qint64 index) const {
  if (index < 0 || index >= m_reactionGroups.size())
    return TextMessageUserReactionList::emptyList();
  return m_reactionGroups.at(index);
}

QString TextMessageUserReactions::emoticonUnicodeTextOfGroupAt(qint64 index) const {
  return reactionGroupAt(index).reactionAt(0).emoticonUnicodeText();
}

const TextMessageUserReactionList& TextMessageUserReactions::reactionGroupBy(const QString& emoticonUnicodeText) const {
  if (emoticonUnicodeText.isEmpty())
    return TextMessageUserReactionList::emptyList();
  for (const TextMessageUserReactionList& group : m_reactionGroups) {
    if (group.reactionAt(0).emoticonUnicodeText() == emoticonUnicodeText)
      return group;
  }
  return TextMessageUserReactionList::emptyList();
}

const TextMessageUserReaction& TextMessageUserReactions::reactionBy(qint64 userId) const {
  for (const TextMessageUserReactionList& group : m_reactionGroups) {
    const TextMessageUserReaction& reaction = group.reactionBy(userId);
    if (!reaction.isNull())
      return reaction;
  }
  return TextMessageUserReaction::nullReaction();
}

void TextMessageUserReactions::toggleUserReaction(qint64 userId, const QString& emoticonUnicodeText) {
  toggleUserReaction(userId, emoticonUnicodeText, QDateTime::currentMSecsSinceEpoch());
}

void TextMessageUserReactions::toggleUserReaction(qint64 userId, const QString& emoticonUnicodeText,
                                                  qint64 nowUtcMillis) {
  if (userId < 0)
    return;
  if (emoticonUnicodeText.isEmpty()) {
    if (removeUserReaction(userId))
      adjust();
    return;
  }
  const TextMessageUserReaction taken = takeReactionBy(userId);
  // The same emoji pressed again only takes the reaction away.
  if (taken.isNull() || taken.emoticonUnicodeText() != emoticonUnicodeText)
    insertReaction(TextMessageUserReaction(emoticonUnicodeText, userId, nowUtcMillis));
  adjust();
}

bool TextMessageUserReactions::removeUserReaction(qint64 userId) {
  for (TextMessageUserReactionList& group : m_reactionGroups) {
    if (group.removeUserReaction(userId)) {
      adjust();
      return true;
    }
  }
  return false;
}

TextMessageUserReaction TextMessageUserReactions::takeReactionBy(qint64 userId) {
  for (TextMessageUserReactionList& group : m_reactionGroups) {
    const qint64 index = group.reactionIndexBy(userId);
    if (index >= 0)
      return group.takeReactionAt(index);
  }
  return TextMessageUserReaction::nullReaction();
}

void TextMessageUserReactions::insertReaction(const TextMessageUserReaction& reaction) {
  for (TextMessageUserReactionList& group : m_reactionGroups) {
    if (group.reactionAt(0).emoticonUnicodeText() == reaction.emoticonUnicodeText()) {
      group.insertReaction(reaction);
      return;
    }
  }
  TextMessageUserReactionList group;
  group.insertReaction(reaction);
  m_reactionGroups.append(group);
}

void TextMessageUserReactions::adjust() {
  m_reactionGroups.removeIf([](const TextMessageUserReactionList& group) { return group.isEmpty(); });
  std::sort(m_reactionGroups.begin(), m_reactionGroups.end(),
            [](const TextMessageUserReactionList& a, const TextMessageUserReactionList& b) {
              return a.reactionCount() > b.reactionCount();
            });
}

QByteArray TextMessageUserReactions::toByteArray() const {
  if (m_reactionGroups.isEmpty())
    return QByteArray();
  ArgList args;
  args.appendInt32(int(m_reactionGroups.size()));
  for (const TextMessageUserReactionList& group : m_reactionGroups) {
    args.appendString(group.reactionAt(0).emoticonUnicodeText());
    args.appendInt32(int(group.reactionCount()));
    for (const TextMessageUserReaction& reaction : group.reactions()) {
      args.appendInt64(reaction.userId());
      args.appendInt64(reaction.reactionTimestampUtc());
    }
  }
  return args.data();
}

TextMessageUserReactions TextMessageUserReactions::fromByteArray(const QByteArray& bytes) {
  TextMessageUserReactions result;
  if (bytes.isEmpty())
    return result;
  ArgReader reader(bytes);
  const int groupCount = reader.nextInt32();
  // A group takes two elements of five bytes at least, so a count the bytes cannot hold reserves
  // no more than they can.
  result.m_reactionGroups.reserve(std::clamp(qsizetype(groupCount), qsizetype(0), bytes.size() / 10));
  for (int i = 0; i < groupCount && !reader.hasError(); ++i) {
    const QString text = reader.nextString();
    const int reactionCount = reader.nextInt32();
    if (reader.hasError())
      break;
    QList<TextMessageUserReaction> reactions;
    for (int j = 0; j < reactionCount; ++j) {
      const qint64 userId = reader.nextInt64();
      const qint64 time = reader.nextInt64();
      if (reader.hasError())
        break;
      reactions.emplaceBack(text, userId, time);
    }
    if (reader.hasError())
      break;
    result.m_reactionGroups.emplaceBack(std::move(reactions));
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return TextMessageUserReactions();
  }
  return result;
}

QString TextMessageUserReactions::toString() const {
  if (m_reactionGroups.isEmpty())
    return QStringLiteral("TextMessageUserReactions[empty]");
  QStringList texts;
  texts.reserve(m_reactionGroups.size());
  for (const TextMessageUserReactionList& group : m_reactionGroups)
    texts.append(group.toString());
  return QLatin1String("TextMessageUserReactions[") + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QDebug operator<<(QDebug debug, const TextMessageUserReactions& reactions) {
  QDebugStateSaver saver(debug);
  debug.noquote() << reactions.toString();
  return debug;
}
