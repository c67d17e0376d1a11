#pragma once
// The reactions a message's bar has no room for: the chip at the bar's end that counts them
// ("+N"), and the list that shows their pills when it is clicked, in the stored order. The
// list's pills act as the bar's do.
#include <QWidget>

#include "view_util/ClickableWidgetBase.h"
#include "views/text_message_widget/impl/ReactionPills.h"

class TextMessageUserReactions;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class MoreReactionsWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  explicit MoreReactionsWidget(QWidget* parent);

  qsizetype moreCount() const { return m_moreCount; }
  void setMoreCount(qsizetype count);
  QString text() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  QColor highlightColor() const override { return QColor(); }

 private:
  qsizetype m_moreCount = 0;
};

class MoreReactionsListWidget : public QWidget {
 public:
  // As wide as this at most; the pills wrap into rows.
  static constexpr int MaxWidthInDip = 360;

  MoreReactionsListWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  void refresh(const TextMessageUserReactions& reactions, const QList<ShownReaction>& shown, qint64 myUserId);
  const QList<ReactionWidget*>& reactionWidgets() const { return m_pills.pills(); }
  QSize sizeHint() const override;

 private:
  ReactionPills m_pills;
};

}  // namespace text_message_widget_impl
