#pragma once
// The reactions under a message's text: one pill per emoticon with the number of users who chose
// it in any form of its emoji, marked when the user's own reaction is that emoticon. A click sets
// or removes the user's reaction on the server; the context-menu gesture shows who reacted. The
// bar shows the first ones in the stored order up to a bound and a chip that counts the others and
// lists them on a click.
#include <QList>
#include <QPointer>
#include <QWidget>

#include "view_util/ClickableWidgetBase.h"
#include "views/text_message_widget/impl/ReactionPills.h"

class Emoticon;
class HorizontalFlowLayout;
class MScrollArea;
class TextMessageUserReactionList;
class TextMessageUserReactions;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class ReactionWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  ReactionWidget(TextMessageWidgetNeeds* needs, const QString& emoticonUnicodeText, QWidget* parent);

  // The form of the emoji that a user without a reaction here sends: that of the pill's first stored
  // group, which the message's menu sends too. Another form of the same emoticon only; the emoticon stays.
  const QString& emoticonUnicodeText() const { return m_emoticonUnicodeText; }
  void setEmoticonUnicodeText(const QString& text) { m_emoticonUnicodeText = text; }
  // Whether a reaction of this text belongs to the pill: its own form, or another the emoticon set
  // draws as the pill's emoticon.
  bool isReactionOfPill(const QString& emoticonUnicodeText) const;
  const Emoticon* emoticon() const { return m_emoticon; }
  qint64 reactionsCount() const { return m_reactionsCount; }
  void setReactionsCount(qint64 count);
  bool isMyReactionSet() const { return m_isMyReactionSet; }
  void setMyReactionSet(bool set);
  QMargins paddings() const { return paddingsOf(this); }
  // Those of any chip of the bar.
  static QMargins paddingsOf(const QWidget* chip);
  QSize sizeHint() const override;
  // The pill's fill and text colours as painted now.
  QColor backgroundColor() const { return backgroundColorOf(this, m_isMyReactionSet); }
  QColor textColor() const { return textColorOf(this, m_isMyReactionSet); }
  static QColor backgroundColorOf(const ClickableWidgetBase* chip, bool isMyReaction);
  static QColor textColorOf(const QWidget* chip, bool isMyReaction);

 public slots:
  void toggleUserReaction();
  void showReactedUsers();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QColor highlightColor() const override { return QColor(); }

 private:
  TextMessageUserReactionList reactedUsers(const TextMessageUserReactions& reactions) const;

  TextMessageWidgetNeeds* m_needs;
  QString m_emoticonUnicodeText;
  const Emoticon* m_emoticon;
  qint64 m_reactionsCount = 0;
  bool m_isMyReactionSet = false;
};

class MoreReactionsWidget;
class MoreReactionsListWidget;

class ReactionsWidget : public QWidget {
  Q_OBJECT

 public:
  // Pills in the bar at most; a message may carry thousands of reactions, one emoji each.
  static constexpr int MaxShownReactions = 20;

  ReactionsWidget(TextMessageWidgetNeeds* needs, QWidget* parent);
  // Closes the list of the others with the bar: its pills act for this message.
  ~ReactionsWidget() override;

  void refresh(const TextMessageUserReactions& reactions);
  // The pills of the bar in display order (those of emoticons the set lacks are hidden).
  const QList<ReactionWidget*>& reactionWidgets() const { return m_pills.pills(); }
  // The chip of the others; null until a refresh had more than the bar shows, hidden while none.
  MoreReactionsWidget* moreReactionsWidget() const { return m_more; }
  // The list of the others while it is open; null otherwise.
  MoreReactionsListWidget* moreReactionsList() const;

 public slots:
  void showMoreReactions();

 private:
  HorizontalFlowLayout* flowLayout();
  void showMoreCount(qsizetype count);

  TextMessageWidgetNeeds* m_needs;
  ReactionPills m_pills;
  MoreReactionsWidget* m_more = nullptr;
  QPointer<MScrollArea> m_moreListArea;
};

}  // namespace text_message_widget_impl
