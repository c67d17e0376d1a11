#pragma once
// The pills of a row of reactions (the bar under a message, the list of the rest), one per emoji,
// found by their emoji: a refresh updates the pills it keeps in place, makes the new ones, deletes
// those no longer wanted and touches the layout only from the first place whose pill changed.
#include <QHash>
#include <QList>
#include <QString>

class HorizontalFlowLayout;
class QWidget;
class TextMessageUserReactions;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class ReactionWidget;

class ReactionPills {
 public:
  // The pills are children of the owner; the layout is the owner's, set before the first show.
  ReactionPills(TextMessageWidgetNeeds* needs, QWidget* owner);

  // Pills for these groups (indices into the reactions) in this order, each with its group's count
  // and whether the user's own reaction is among them.
  void show(const TextMessageUserReactions& reactions, const QList<qint64>& groupIndexes, qint64 myUserId);
  const QList<ReactionWidget*>& pills() const { return m_pills; }

  // The layout's items become these widgets in this order: those before the first place that
  // differs stay where they are.
  static void placeInOrder(HorizontalFlowLayout* layout, const QList<QWidget*>& widgets);

 private:
  TextMessageWidgetNeeds* m_needs;
  QWidget* m_owner;
  QList<ReactionWidget*> m_pills;
  QHash<QString, ReactionWidget*> m_pillsByText;
};

}  // namespace text_message_widget_impl
