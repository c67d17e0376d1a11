#pragma once
// The scrolling list inside a history pane: one light item per message of the room's main history
// or of one discussion, in ascending id order, with a date bar wherever the local day changes. A
// message's widget exists only while its item is in the viewport of the shown view; the item keeps
// the height last measured. Follows created and deleted messages and keeps a view at the bottom at
// the bottom.
#include <QDate>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <QWidgetItemV2>

#include <cstddef>
#include <memory>

#include "core/prime/FlatSet.h"
#include "widgets/pile_widget/PileWidget.h"
#include "widgets/pile_widget/PileWidgetItem.h"

class EngineEvent;
class MLabel;
class TextMessage;
class TextMessageDeletedEngineEvent;
class TextMessagesCreatedEngineEvent;

namespace text_message_pane_impl {

class MouseEventsHandler;
class TextMessagePaneImpl;
class TextMessageStackView;

class TextMessageWidgetStackViewItem : public PileWidgetItem {
 public:
  TextMessageWidgetStackViewItem(qint64 textMessageId, TextMessagePaneImpl* pane, TextMessageStackView* stackView);
  ~TextMessageWidgetStackViewItem() override;

  // From the items' block pool (see ItemBlockPool).
  static void* operator new(std::size_t size);
  static void operator delete(void* storage, std::size_t size);

  qint64 textMessageId() const { return m_textMessageId; }
  int heightForWidth(int width) const override;
  void onViewportEnter() override;
  void onViewportLeave() override;

 private:
  void deleteWidget();

  qint64 m_textMessageId;
  TextMessagePaneImpl* m_pane;
  std::unique_ptr<QWidgetItemV2> m_layoutItem;
};

class DateBarStackViewItem : public PileWidgetItem {
 public:
  DateBarStackViewItem(const QDate& date, TextMessageStackView* stackView);

  const QDate& date() const { return m_date; }
  void onViewportEnter() override;

 private:
  QDate m_date;
};

// The day between two lines across the pane.
class DateBar : public QWidget {
 public:
  DateBar(const QDate& date, QWidget* parent);

  MLabel* label() const { return m_label; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  MLabel* m_label;
};

// Flashes the accent colour over a widget once, then deletes itself.
class AnimatedWidgetHighlighter : public QObject {
 public:
  explicit AnimatedWidgetHighlighter(QWidget* widget);

  QColor color() const { return m_color; }
  QAbstractAnimation* animation() const { return m_group; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_widget;
  QColor m_color;
  QAbstractAnimation* m_group;
};

class TextMessageStackView : public PileWidget {
  Q_OBJECT

 public:
  TextMessageStackView(TextMessagePaneImpl* pane, QWidget* parent);
  ~TextMessageStackView() override;

  void init();
  // The ids the pane shows: the room's top-level messages, or a discussion's parent and comments.
  FlatSet<qint64> textMessageIds() const;
  void initItems();
  void resetItems();

  void appendTextMessage(const TextMessage& message);
  void prependTextMessage(const TextMessage& message);
  void insertTextMessage(qint64 previousTextMessageId, const TextMessage& message);
  bool deleteTextMessage(qint64 textMessageId);
  int indexOfTextMessageItem(qint64 textMessageId) const;

  void ensureItemVisible(int index, int textPosition, int margin, bool isMarginFixed);
  void ensureItemVisible(int index, int margin) { ensureItemVisible(index, -1, margin, false); }
  void showTextMessage(qint64 textMessageId, int textPosition, int verticalMargin, bool isVerticalMarginFixed);
  void showAttachment(qint64 textMessageId, qint64 attachmentId);
  void scrollDown();
  void scrollUp();
  QRect getDisplayRect(int margin) const;
  int itemIndexAtOffset(const QPoint& contentPoint) const;
  int itemIndexAtViewportCoord(const QPoint& viewportPoint) const;
  QPoint offset() const { return QPoint(0, verticalOffset()); }
  bool findFirstVisibleTextMessageItem(qint64* textMessageId, int* y) const;
  void performScrollingAction(Qt::Orientation orientation, QAbstractSlider::SliderAction action);

  TextMessagePaneImpl* textMessagePaneImpl() const { return m_pane; }
  MouseEventsHandler* mouseEventsHandler() const { return m_mouseEventsHandler; }
  qint64 roomId() const;
  TextMessage textMessage(qint64 textMessageId) const;
  bool isAtBottom() const { return verticalOffset() == maxVerticalOffset(); }
  // Of the view, from its bottom edge: the rows end above it (the viewport's margin counts).
  void setCoveredBottomHeight(int height);

 public slots:
  void jumpToDate(const QDate& date);

 signals:
  void itemsInserted(int first, int count);
  void itemRemoved(int index);
  void itemsResetted();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void viewportResizeEvent(QResizeEvent* event) override;
  void viewportLayoutRequestEvent(QEvent* event) override;

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  void handle(const TextMessagesCreatedEngineEvent& event);
  void handle(const TextMessageDeletedEngineEvent& event);
  // The local day of the message, invalid when it is not stored.
  QDate localDateOf(qint64 textMessageId) const;
  static QDate localDate(qint64 createdUtcMillis);
  void insertItemAndSignal(int index, PileWidgetItem* item);
  void removeItemAndSignal(int index);
  // Invalid for an item that is neither kind (logged).
  QDate itemDate(int index) const;
  void highlight(QWidget* widget);
  void layOutAtOffsetOrBottom();
  // False until a layout has given some row a height.
  bool hasMeasuredRows() const;
  bool isBottomWaitingForShow() const;
  void layOutBottomStillWaiting();
  void layOutAtBottom();
  void keepBottomAfterLayout(bool wasAtBottom);

  TextMessagePaneImpl* m_pane;
  MouseEventsHandler* m_mouseEventsHandler = nullptr;
  // The viewport took a new size while the view was visible and hidden since: that layout gave
  // the rows in view their widgets.
  bool m_laidOutWhileVisible = false;
  // The bottom was asked for while the view was hidden and had measured nothing yet.
  bool m_bottomWaitsForShow = false;
  // Messages came or went while the view was at the bottom: the next layout lays out there,
  // unless the view is moved before it.
  bool m_bottomAfterLayout = false;
  bool m_isLayingOutAtBottom = false;
};

}  // namespace text_message_pane_impl
