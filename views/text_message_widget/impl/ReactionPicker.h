#pragma once
// The reactions row of a message's menu: the five most recently used reaction emoticons and a
// button that expands the row into the whole emoticon set by category. Also the list of the users
// who reacted with one emoticon, which makes the widgets of only the rows that show, and the small
// widget that draws one emoticon.
#include <QHash>
#include <QLayoutItem>
#include <QList>
#include <QPoint>
#include <QVBoxLayout>
#include <QWidget>

#include "model_types/TextMessageUserReaction.h"

#include "view_util/ClickableWidgetBase.h"

class Emoticon;
class MButton;
class QLayout;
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

class UserReactionDetailsWidget;
class UserReactionRowItem;

// Every user of the list has a row in the column layout, and every row has the size of the widest
// one; a row's widget exists only while its place lies in the part of the list that shows (inside
// the scroll area around it), so that thousands of users cost a screenful of widgets and each of
// them is reached by scrolling.
class ReactionDetailsWidget : public QWidget {
 public:
  ReactionDetailsWidget(ViewContext* viewContext, qint64 textMessageId, const TextMessageUserReactionList& reactions,
                        QWidget* parent);

  int rowCount() const { return int(m_reactions.size()); }
  // The place of the row of the list's user at that index, whether its widget exists or not.
  QRect rowGeometry(int index) const;
  // Null while the row does not show.
  UserReactionDetailsWidget* rowWidget(int index) const { return m_rowWidgets.value(index); }
  QSize rowSize() const { return m_rowSize; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void measureRowSize();
  int indexOfWidestName() const;
  void followParent();
  QRect shownArea() const;
  void makeShownRows();
  void makeRowWidget(int index);

  ViewContext* m_viewContext;
  qint64 m_textMessageId;
  QList<TextMessageUserReaction> m_reactions;
  QList<UserReactionRowItem*> m_rowItems;
  // The parent of the row widgets, over the whole list and without a layout: a row made or changed
  // asks nothing of the list's layout of thousands of places.
  QWidget* m_rowHost;
  QHash<int, UserReactionDetailsWidget*> m_rowWidgets;
  QSize m_rowSize;
  QWidget* m_followedParent = nullptr;
};

// The place of one row in the list's layout, and of its widget while that exists.
class UserReactionRowItem : public QLayoutItem {
 public:
  explicit UserReactionRowItem(const ReactionDetailsWidget* list) : m_list(list) {}

  QSize sizeHint() const override { return m_list->rowSize(); }
  QSize minimumSize() const override { return m_list->rowSize(); }
  QSize maximumSize() const override { return m_list->rowSize(); }
  Qt::Orientations expandingDirections() const override { return {}; }
  void setGeometry(const QRect& rect) override;
  QRect geometry() const override { return m_geometry; }
  bool isEmpty() const override { return false; }
  void setRowWidget(QWidget* widget) { m_rowWidget = widget; }

 private:
  const ReactionDetailsWidget* m_list;
  QRect m_geometry;
  QWidget* m_rowWidget = nullptr;
};

class UserReactionDetailsWidget : public ClickableWidgetBase {
 public:
  UserReactionDetailsWidget(ViewContext* viewContext, const TextMessageUserReaction& reaction, QWidget* parent);

  qint64 userId() const { return m_userId; }

 private:
  qint64 m_userId;
};

}  // namespace text_message_widget_impl
