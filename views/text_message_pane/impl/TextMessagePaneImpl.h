/*
 * Gathers the parts that show one room's messages in a pane class, which lends them to its helpers
 * through plain getters. The key handler, the layout and the per-message adapter each hold a raw
 * pointer to the pane and find the other parts through it, so the pane has to be alive whenever
 * they are called. The selection, scrolling and placing of children therefore all act on the same
 * set of objects.
 */
#pragma once
#include <QLayout>
#include <QObject>

#include <optional>

#include "views/text_message_pane/TextMessagePane.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"

class ConfigUpdatedEvent;
class QKeyEvent;
class QPainter;
class RoomSearchResultsWidget;

namespace text_message_pane_impl {

class TextMessageStackView;
class SelectionEngine;
class FloatingDateWidget;
class ScrollDownPopupButton;

class TextMessagePaneImpl : public text_message_pane::TextMessagePane {
  Q_OBJECT

 public:
  TextMessagePaneImpl(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext, QWidget* parent);
  ~TextMessagePaneImpl() override;

  qint64 roomId() const { return m_roomId; }
  qint64 parentTextMessageId() const { return m_parentTextMessageId; }
  ViewContext* viewContext() const { return m_viewContext; }
  TextMessageStackView* stackView() const { return m_stackView; }
  SelectionEngine* selectionEngine() const { return m_selectionEngine; }
  FloatingDateWidget* floatingDateWidget() const { return m_floatingDateWidget; }
  ScrollDownPopupButton* scrollDownButton() const { return m_scrollDownButton; }
  RoomSearchResultsWidget* searchResultsWidget() const { return m_searchResultsWidget; }
  // Empty until setTextMessageViewStyle() is first called.
  const std::optional<text_message_pane::TextMessagePaneStyle>& style() const { return m_style; }

  void setTextMessageViewStyle(const text_message_pane::TextMessagePaneStyle& style) override;
  void setCoveredBottomHeight(int height) override;
  void scrollToTextMessage(qint64 textMessageId) override;
  void scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                           bool isVerticalMarginFixed) override;
  void scrollToAttachment(qint64 textMessageId, qint64 attachmentId) override;
  void scrollUp() override;
  void scrollDown() override;
  void reset() override;
  bool findFirstVisibleTextMessage(qint64* textMessageId, int* y) override;
  // Reads the global configuration at each call; 100 leaves the body font at its own size.
  int zoomPercent() const;
  // Steps the room's message search to the next older (backwards) or newer hit and shows it.
  void search(bool backwards);
  QFont getTextMessagePaneFont() const;
  // The background colour when no style is set.
  QColor defaultBackgroundColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void onVerticalOffsetChanged(int offset);
  void onFloatingDateWidgetClicked();

 private:
  // Must agree with paintEvent(): a true answer tells Qt that the pane fills each pixel itself, so
  // a place left unpainted would keep stale content.
  bool paintsOpaque() const;
  void updateOpaquePainting();
  // Fills the given region when pixels line up with the device, and otherwise the whole pane,
  // relying on the painter's clip.
  void fillBackground(QPainter* painter, const QRegion& region, const QColor& color) const;

  qint64 m_roomId;
  // The value -1 selects the room's top-level messages; another id selects that message together
  // with its children.
  qint64 m_parentTextMessageId;
  ViewContext* m_viewContext;
  // These parts are children of the pane, but its destructor deletes them itself. Starting as null
  // matters, since a font change is handled before they are made.
  TextMessageStackView* m_stackView = nullptr;
  ScrollDownPopupButton* m_scrollDownButton = nullptr;
  SelectionEngine* m_selectionEngine = nullptr;
  // A plain QObject is enough here: the pane only deletes through this pointer, and the virtual
  // destructor does the rest.
  QObject* m_keyEventsHandler = nullptr;
  FloatingDateWidget* m_floatingDateWidget = nullptr;
  RoomSearchResultsWidget* m_searchResultsWidget = nullptr;
  std::optional<text_message_pane::TextMessagePaneStyle> m_style;
};

class KeyEventsHandler : public QObject {
 public:
  explicit KeyEventsHandler(TextMessagePaneImpl* pane);

 protected:
  // Runs before the pane's own handlers, and returning true keeps the event from them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressEvent(QKeyEvent* event);

  TextMessagePaneImpl* m_pane;
};

// Only places the pane's children: the stack over the whole pane, the rest over it.
class TextMessagePaneImplLayout : public QLayout {
 public:
  explicit TextMessagePaneImplLayout(TextMessagePaneImpl* pane);

  // The children are not layout items, so the generic QLayout code finds nothing to walk over or
  // take out.
  int count() const override { return 0; }
  QLayoutItem* itemAt(int) const override { return nullptr; }
  QLayoutItem* takeAt(int) override { return nullptr; }
  void addItem(QLayoutItem*) override {}
  // The base class would judge a layout without items to be empty, so the answer is given by hand.
  bool isEmpty() const override { return false; }
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  TextMessagePaneImpl* m_pane;
};

// What one message widget asks of the pane.
class TextMessageWidgetNeedsImpl : public TextMessageWidgetNeeds {
 public:
  TextMessageWidgetNeedsImpl(TextMessagePaneImpl* pane, qint64 textMessageId);

  qint64 textMessageId() const override { return m_textMessageId; }
  qint64 topTextMessageId() const override;
  ViewContext* viewContext() const override;
  bool hasSelection() const override;
  QString selectedText() const override;
  // Gives this message's share of a selection that may span several; each pointer may be null.
  void getSelection(int* start, int* length, bool* allSelected) const override;
  void setSelection(int start, int length) override;

 private:
  // Not owned. This object belongs to its message widget, which goes when the pane deletes the
  // stack view.
  TextMessagePaneImpl* m_pane;
  qint64 m_textMessageId;
};

}  // namespace text_message_pane_impl
