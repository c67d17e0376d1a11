#pragma once
// The pills of a row of reactions (the bar under a message, the list of the rest), one per
// emoticon, found by their emoticon: a refresh updates the pills it keeps in place, makes the new
// ones, deletes those no longer wanted and touches the layout only from the first place whose pill
// changed.
#include <QHash>
#include <QList>
#include <QString>

class HorizontalFlowLayout;
class QWidget;
class TextMessageUserReactions;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class ReactionWidget;
struct ShownReaction;

class ReactionPills {
 public:
  // The pills are children of the owner; the layout is the owner's, set before the first show.
  ReactionPills(TextMessageWidgetNeeds* needs, QWidget* owner);

  // Pills for these in this order, each with the count of its groups and whether the user's own
  // reaction is among them.
  void show(const TextMessageUserReactions& reactions, const QList<ShownReaction>& shown, qint64 myUserId);
  const QList<ReactionWidget*>& pills() const { return m_pills; }

  // The layout's items become these widgets in this order: those before the first place that
  // differs stay where they are.
  static void placeInOrder(HorizontalFlowLayout* layout, const QList<QWidget*>& widgets);

 private:
  TextMessageWidgetNeeds* m_needs;
  QWidget* m_owner;
  QList<ReactionWidget*> m_pills;
  // By the emoticon's own text, or by the text the emoticon set cannot draw.
  QHash<QString, ReactionWidget*> m_pillsByKey;
};

}  // namespace text_message_widget_impl
