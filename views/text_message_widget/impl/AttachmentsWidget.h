#pragma once
// The attachments of one message in a bubble, one row each, ordered by file name and kept in step
// with the engine. A message may carry thousands of files: a row has its attachment widget only
// while it lies in or near the part of the bubble that is shown, and otherwise keeps its place by
// the height it had (or the rows' usual height). What an attachment widget shows is its own
// business; this list only creates, orders, finds and removes them.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class EngineEvent;
class QLayoutItem;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class AttachmentRowsLayout;

class AttachmentsWidget : public QWidget {
  Q_OBJECT

 public:
  AttachmentsWidget(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~AttachmentsWidget() override;

  // The widgets the rows have now, top to bottom: those in and near the part shown.
  QList<QWidget*> attachmentWidgets() const;
  // The attachment's widget, made for its row when it has none; null for an attachment not listed.
  QWidget* findAttachmentWidgetByAttachmentId(qint64 attachmentId);
  // Edges included.
  QWidget* attachmentWidgetAt(const QPoint& pos) const;
  // -1 for a widget that is not an attachment widget of a list.
  static qint64 attachmentIdOf(const QWidget* widget);

  // The rows, with a widget or without.
  int rowCount() const { return int(m_rows.size()); }
  // How often the rows were read from the engine: once for all the attachment events of a turn.
  int updateCount() const { return m_updateCount; }
  // How many times the rows' tops were counted over from the first row.
  int topsCountedCount() const { return m_topsCountedCount; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  friend class AttachmentRowsLayout;

  struct Row {
    qint64 attachmentId = -1;
    QString fileName;
    // The layout's item of the row's widget, null while the row has none.
    QLayoutItem* item = nullptr;
    // Last measured; -1 until the row has had a widget.
    int height = -1;
    // Where its widget was placed last.
    QRect placedAt;
  };

  bool concernsThisMessage(const EngineEvent& event) const;
  void requestUpdateFromEngine();
  void updateFromEngineIfRequested() const;
  void updateFromEngine();
  void removeRow(qint64 attachmentId);
  void rowsChanged();

  // The part of this widget that its ancestors leave in view, in its own coordinates; empty when
  // it is not shown.
  QRect shownRect() const;
  void watchAncestors();
  // Makes the widgets of the rows in and near the part shown and drops those far from it.
  void fitWidgetsToShownPart();
  QWidget* makeWidget(int row);
  void dropWidget(Row& row);
  // The layout gave the item up (its widget went).
  void forgetItem(QLayoutItem* item);

  // Row geometry at the given width, computed on demand.
  int spacing() const;
  int rowHeight(const Row& row) const { return rowHeightAt(row, m_topsWidth > 0 ? m_topsWidth : width()); }
  int rowHeightAt(const Row& row, int width) const;
  int usualRowHeight() const;
  // The height a row had when the tops were counted.
  int countedHeight(const Row& row) const { return row.height >= 0 ? row.height : m_topsUsualRowHeight; }
  // The rows' total height at the width, and their tops into `tops` (sized) when given.
  int countRows(int width, std::vector<int>* tops) const;
  void computeTops(int width) const;
  // Only rows with a widget change their height between two counts: the rows below one move by as
  // much, and the gap above it with it when it comes to or goes from nothing. False when nothing
  // shows above such a row, whose gap would pass to the next row that shows.
  bool moveRowsBelowRemeasured() const;
  // What the rows' widgets would change at another width than that of the tops; nullopt when a
  // row's height goes to or from nothing there.
  std::optional<int> madeRowsChangeAt(int width) const;
  int totalHeight(int width) const;
  QRect rowRect(int row) const;
  // The first row whose rectangle reaches below y.
  int rowIndexAt(int y) const;
  void placeWidgets();

  TextMessageWidgetNeeds* m_needs;
  AttachmentRowsLayout* m_layout;
  std::vector<Row> m_rows;
  QHash<qint64, int> m_rowIndexById;
  QHash<qint64, QWidget*> m_widgetsById;
  // The height of a row without a widget that never had one: that of the first widget measured.
  int m_usualRowHeight = -1;
  bool m_updateRequested = false;
  bool m_fitting = false;
  int m_updateCount = 0;
  QList<QPointer<QWidget>> m_watchedAncestors;
  // The tops of the rows and the total height, valid for m_topsWidth.
  mutable std::vector<int> m_tops;
  mutable int m_topsWidth = -1;
  mutable int m_topsTotal = 0;
  // What the tops were counted with besides the rows' heights.
  mutable int m_topsGap = 0;
  mutable int m_topsUsualRowHeight = 0;
  // Set when the layout was invalidated: a widget's size hint may have changed.
  mutable bool m_madeRowsMayHaveChanged = false;
  mutable int m_topsCountedCount = 0;
};

}  // namespace text_message_widget_impl
