#include "views/text_message_widget/impl/ReactionPills.h"

#include "model_types/TextMessageUserReactions.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"

namespace text_message_widget_impl {

ReactionPills::ReactionPills(TextMessageWidgetNeeds* needs, QWidget* owner) : m_needs(needs), m_owner(owner) {}

void ReactionPills::show(const TextMessageUserReactions& reactions, const QList<qint64>& groupIndexes,
                         qint64 myUserId) {
  QHash<QString, ReactionWidget*> old = std::move(m_pillsByText);
  m_pillsByText.clear();
  m_pills.clear();
  m_pills.reserve(groupIndexes.size());
  for (const qint64 index : groupIndexes) {
    const QString text = reactions.emoticonUnicodeTextOfGroupAt(index);
    // Groups of one emoji are merged wherever reactions change; stored ones may not be.
    if (m_pillsByText.contains(text)) continue;
    const TextMessageUserReactionList& group = reactions.reactionGroupAt(index);
    ReactionWidget* pill = old.take(text);
    if (!pill) pill = new ReactionWidget(m_needs, text, m_owner);
    pill->setReactionsCount(group.reactionCount());
    pill->setMyReactionSet(group.containsUserReaction(myUserId));
    m_pills.append(pill);
    m_pillsByText.insert(text, pill);
  }
  qDeleteAll(old);
}

void ReactionPills::placeInOrder(HorizontalFlowLayout* layout, const QList<QWidget*>& widgets) {
  // Items of deleted widgets are gone from the layout already (a child's removal takes its item).
  int same = 0;
  while (same < layout->count() && same < widgets.size() && layout->itemAt(same)->widget() == widgets.at(same)) ++same;
  while (layout->count() > same) delete layout->takeAt(layout->count() - 1);
  for (qsizetype i = same; i < widgets.size(); ++i) layout->addWidget(widgets.at(i), Qt::AlignVCenter);
}

}  // namespace text_message_widget_impl
