/*
 * Brings a row of pills in line with a new list of reactions, then its layout in line with the new
 * order. show() reuses pills by key and does not touch the layout, so the caller hands the
 * resulting widgets to placeInOrder() afterwards. Pills without a match are deleted in show(),
 * before the layout is compared.
 */
#include "views/text_message_widget/impl/ReactionPills.h"

#include "model_types/TextMessageUserReactions.h"
#include "views/emoticons/Emoticon.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/ShownReactions.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"

namespace text_message_widget_impl {

ReactionPills::ReactionPills(TextMessageWidgetNeeds* needs, QWidget* owner) : m_needs(needs), m_owner(owner) {}

void ReactionPills::show(const TextMessageUserReactions& reactions, const QList<ShownReaction>& shown,
                         qint64 myUserId) {
  QHash<QString, ReactionWidget*> old = std::move(m_pillsByKey);
  m_pillsByKey.clear();
  m_pills.clear();
  m_pills.reserve(shown.size());
  for (const ShownReaction& reaction : shown) {
    // The pill's own form is that of its first stored group: the one a user without a reaction joins.
    const QString text = reactions.emoticonUnicodeTextOfGroupAt(reaction.groupIndexes.first());
    // Two forms drawn as one emoticon share a key, so the pill survives when another form becomes
    // the first group.
    const QString key = reaction.emoticon ? reaction.emoticon->unicodeText() : text;
    bool isMine = false;
    for (const qint64 index : reaction.groupIndexes)
      isMine = isMine || reactions.reactionGroupAt(index).containsUserReaction(myUserId);
    // Taken out of the old hash, so that what remains there after the loop is no longer wanted.
    ReactionWidget* pill = old.take(key);
    if (!pill) pill = new ReactionWidget(m_needs, text, m_owner);
    pill->setEmoticonUnicodeText(text);
    pill->setReactionsCount(reaction.reactionCount);
    pill->setMyReactionSet(isMine);
    m_pills.append(pill);
    m_pillsByKey.insert(key, pill);
  }
  qDeleteAll(old);
}

void ReactionPills::placeInOrder(HorizontalFlowLayout* layout, const QList<QWidget*>& widgets) {
  // Items of deleted widgets are gone from the layout already (a child's removal takes its item).
  int same = 0;
  while (same < layout->count() && same < widgets.size() && layout->itemAt(same)->widget() == widgets.at(same)) ++same;
  while (layout->count() > same) delete layout->takeAt(layout->count() - 1);
  // From A B C to A C B, same is 1: the items of B and C are deleted, their widgets stay, and C
  // and B are added again.
  for (qsizetype i = same; i < widgets.size(); ++i) layout->addWidget(widgets.at(i), Qt::AlignVCenter);
}

}  // namespace text_message_widget_impl
