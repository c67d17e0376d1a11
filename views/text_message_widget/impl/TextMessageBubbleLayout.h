#pragma once
// Places a bubble's parts in one column: title, quote, body and attachments from the top; footer
// (reactions, time, read state), tool bar and discussion link from the bottom. The time and read
// state share the text's last line when it leaves room for them, so short messages do not grow
// by a footer line. A layout takes the parts that exist when it is made; the bubble makes a new
// one when that set changes.
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTextDocument>
#include <QWidgetItemV2>

#include <array>
#include <optional>

class QHBoxLayout;

namespace text_message_widget_impl {

class TextDocumentWidget;
class TextMessageBubble;

// The item of a widget that may grow both ways: its maximum size is the widget's, which
// QWidgetItemV2 finds by reading the size hint too, and a body's hint lays a wrapping text out
// unwrapped.
class GrowingWidgetItem : public QWidgetItemV2 {
 public:
  using QWidgetItemV2::QWidgetItemV2;

  QSize maximumSize() const override;
};

// Measures the body at given widths and remembers, per width, the free room right of its last line.
class TextMessageContentBodyLayoutItem : public GrowingWidgetItem {
 public:
  struct LayoutData {
    QSize size{-1, -1};
    // Body coordinates: right of the last text line, down to the body's bottom.
    QRect lastLineFreeRect;
    bool isSingleLine = false;

    bool isValid() const { return size.width() >= 0 && size.height() >= 0; }
  };

  explicit TextMessageContentBodyLayoutItem(TextDocumentWidget* body);
  ~TextMessageContentBodyLayoutItem() override;

  QSize sizeHint() const override;
  // sizeHint() where it is at most that wide, none where it is wider; see
  // TextDocumentWidget::sizeHintWithin().
  std::optional<QSize> sizeHintWithin(int width) const;
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
  // Every activation of the bubble's layout invalidates its items; the measurements stay as long
  // as the body's own do, since measuring the last line lays the document out again.
  void invalidate() override;
  void forgetMeasurements();

  const LayoutData& layoutDataForSizeHint() const;
  const LayoutData& layoutDataForHeightForWidth(int width) const;
  QRect lastLineFreeSpace() const;
  static bool isSingleLineDocument(QTextDocument* document);

 private:
  // The last line's free room at the size.
  void measure(const QSize& size, LayoutData* data) const;
  void dropStaleMeasurements() const;

  TextDocumentWidget* m_body;
  mutable quint64 m_measurementsRevision = 0;
  mutable LayoutData m_sizeHintData;
  mutable std::array<LayoutData, 5> m_widthData;
};

class TextMessageBubbleLayout : public QLayout {
 public:
  explicit TextMessageBubbleLayout(TextMessageBubble* bubble);
  ~TextMessageBubbleLayout() override;

  void invalidate() override;
  QRect geometry() const override { return QLayout::geometry(); }
  void addItem(QLayoutItem* item) override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  bool isEmpty() const override { return false; }
  QSize sizeHint() const override;
  // sizeHint()'s width where it is at most that wide, more than that width otherwise: a body
  // wider than the room it can have is not laid out unwrapped to tell by how much.
  int preferredWidthWithin(int width) const;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override { return heightForWidth(width); }

  int vSpacing() const;
  int spacingBetweenBodyTextAndTimeStatus() const;

  void onMessageDocumentChanged();
  void onMessageDocumentContentsChanged();

 private:
  enum Slot { Title, Quote, Body, Attachments, Footer, ToolBar, DiscussionLink, SlotCount };

  static bool isItemEmpty(const QLayoutItem* item);
  TextMessageContentBodyLayoutItem* bodyItem() const {
    return static_cast<TextMessageContentBodyLayoutItem*>(m_items[Body]);
  }
  static int itemHeightForWidth(const QLayoutItem* item, int width);
  bool isPresent(Slot slot) const { return !isItemEmpty(m_items[slot]); }
  bool isReactionsVisible() const;
  bool isFooterSharingBodyLine() const;
  // Ascent minus cap height of the time label's font: how far the footer may reach into the
  // line above it; 0 without a time label.
  int footerOverlap() const;
  static void invalidateLayoutsRecursive(QLayout* layout);

  TextMessageBubble* m_bubble;
  std::array<QLayoutItem*, SlotCount> m_items{};
  QHBoxLayout* m_footer = nullptr;
  // The body's document whose changes re-measure the body, connected once.
  QPointer<QTextDocument> m_watchedDocument;
};

}  // namespace text_message_widget_impl
