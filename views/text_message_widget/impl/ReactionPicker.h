#pragma once
// The reactions row of a message's menu: the five most recently used reaction emoticons and a
// button that expands the row into the whole emoticon set by category. Also the list of the users
// who reacted with one emoticon (the first of them when they are many, and how many more there
// are), and the small widget that draws one emoticon.
#include <QLayoutItem>
#include <QList>
#include <QPoint>
#include <QVBoxLayout>
#include <QWidget>

#include "view_util/ClickableWidgetBase.h"

class ColumnFlowLayout;
class Emoticon;
class MButton;
class MLabel;
class QLayout;
class TextMessageUserReaction;
class TextMessageUserReactionList;
class TextMessageWidgetNeeds;
class ViewContext;

namespace text_message_widget_impl {

inline const QPoint InvalidMousePos(-1, -1);

class ReactToTextMessageActionWidget;

class EmoticonLayoutItem : public QLayoutItem {
 public:
  EmoticonLayoutItem(ReactToTextMessageActionWidget* picker, const Emoticon* emoticon);

  const Emoticon* emoticon() const { return m_emoticon; }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override { return {}; }
  void setGeometry(const QRect& rect) override { m_geometry = rect; }
  QRect geometry() const override { return m_geometry; }
  bool isEmpty() const override { return false; }

 private:
  ReactToTextMessageActionWidget* m_picker;
  const Emoticon* m_emoticon;
  QRect m_geometry;
};

// Keeps its final arrangement while the picker grows around it.
class ExpandedLayout : public QVBoxLayout {
 public:
  using QVBoxLayout::QVBoxLayout;

  void setWidth(int width) { m_width = width; }
  int width() const { return m_width; }
  void setGeometry(const QRect& rect) override;

 private:
  int m_width = 0;
};

class ReactToTextMessageActionWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MaxRecentReactions = 18;

  ReactToTextMessageActionWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  QSize sizeHint() const override;
  QMargins margins() const;
  const EmoticonLayoutItem* emoticonItemAt(const QPoint& point) const;
  bool isExpanded() const { return m_expanded; }
  MButton* expandButton() const { return m_expandButton; }
  void onClickOrTap(const QPoint& point);
  QList<const EmoticonLayoutItem*> emoticonItems() const;

  static QList<const Emoticon*>& recentReactions();

 signals:
  void expanded();
  void reactionSelected(const Emoticon* emoticon);

 public slots:
  void onExpandBtnClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutCollapsed();
  void layoutExpanded();
  void updateItemsUnderPoints(const QList<QPoint>& points);
  void drawEmoticonItemsRecurse(QPainter* painter, QLayout* layout) const;
  void drawEmoticonItem(QPainter* painter, const EmoticonLayoutItem* item) const;
  void drawEmoticonHighlight(QPainter* painter) const;

  TextMessageWidgetNeeds* m_needs;
  MButton* m_expandButton;
  QPoint m_hoverPos = InvalidMousePos;
  QPoint m_pressPos = InvalidMousePos;
  bool m_expanded = false;
};

class EmoticonDisplayWidget : public QWidget {
 public:
  EmoticonDisplayWidget(const Emoticon* emoticon, QWidget* parent);

  void setMaxEmoticonSizeInDip(int side);
  int maxEmoticonSizeInDip() const { return m_maxSizeInDip; }
  void setAlignment(Qt::Alignment alignment);
  // The rectangle the emoticon is drawn in; empty when nothing is drawn.
  QRect emoticonRect() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Emoticon* m_emoticon;
  int m_maxSizeInDip = 32;
  Qt::Alignment m_alignment = Qt::AlignCenter;
};

class ReactionDetailsWidget : public QWidget {
 public:
  // Rows at most: one emoticon may be chosen by every member of a company's largest room.
  static constexpr int MaxShownUsers = 50;

  ReactionDetailsWidget(ViewContext* viewContext, qint64 textMessageId, const TextMessageUserReactionList& reactions,
                        QWidget* parent);

  // The line after the rows that counts the users without one; null when every user has a row.
  MLabel* moreUsersLabel() const { return m_moreUsersLabel; }

 private:
  void addUserRow(ColumnFlowLayout* rows, const TextMessageUserReaction& reaction);
  void placeWithMoreUsersLabel(ColumnFlowLayout* rows, qint64 count);

  ViewContext* m_viewContext;
  qint64 m_textMessageId;
  MLabel* m_moreUsersLabel = nullptr;
};

class UserReactionDetailsWidget : public ClickableWidgetBase {
 public:
  UserReactionDetailsWidget(ViewContext* viewContext, const TextMessageUserReaction& reaction, QWidget* parent);

  qint64 userId() const { return m_userId; }

 private:
  qint64 m_userId;
};

}  // namespace text_message_widget_impl
