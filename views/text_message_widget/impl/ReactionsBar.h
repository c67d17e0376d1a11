#pragma once
// The reactions under a message's text: one pill per emoticon with the number of users who chose
// it, marked when the user's own reaction is that emoticon. A click sets or removes the user's
// reaction on the server; the context-menu gesture shows who reacted.
#include <QList>
#include <QWidget>

#include "view_util/ClickableWidgetBase.h"

class Emoticon;
class TextMessageUserReactions;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class ReactionWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  ReactionWidget(TextMessageWidgetNeeds* needs, const QString& emoticonUnicodeText, QWidget* parent);

  const QString& emoticonUnicodeText() const { return m_emoticonUnicodeText; }
  const Emoticon* emoticon() const { return m_emoticon; }
  qint64 reactionsCount() const { return m_reactionsCount; }
  void setReactionsCount(qint64 count);
  bool isMyReactionSet() const { return m_isMyReactionSet; }
  void setMyReactionSet(bool set);
  QMargins paddings() const;
  QSize sizeHint() const override;
  // The pill's fill and text colours as painted now.
  QColor backgroundColor() const;
  QColor textColor() const;

 public slots:
  void toggleUserReaction();
  void showReactedUsers();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QColor highlightColor() const override { return QColor(); }

 private:
  TextMessageWidgetNeeds* m_needs;
  QString m_emoticonUnicodeText;
  const Emoticon* m_emoticon;
  qint64 m_reactionsCount = 0;
  bool m_isMyReactionSet = false;
};

class ReactionsWidget : public QWidget {
  Q_OBJECT

 public:
  ReactionsWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  void refresh(const TextMessageUserReactions& reactions);
  const QList<ReactionWidget*>& reactionWidgets() const { return m_reactionWidgets; }

 private:
  TextMessageWidgetNeeds* m_needs;
  QList<ReactionWidget*> m_reactionWidgets;
};

}  // namespace text_message_widget_impl
