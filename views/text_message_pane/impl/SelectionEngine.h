#pragma once
// The text selection of a history pane, held by the pane rather than by the message widgets so
// that it survives their coming and going while the user scrolls: one entry per stack item, moved
// along with insertions and removals, and exported as plain text for the clipboard.
#include <QList>
#include <QObject>
#include <QPoint>

class EngineEvent;
class PileWidgetItem;
class QDebug;

namespace text_message_pane_impl {

class TextMessagePaneImpl;

// A mouse position mapped into the stack.
struct MappedPosition {
  MappedPosition() = default;
  MappedPosition(int itemIndex, int offsetX, int offsetY, int widgetX, int widgetY, int textPosition)
      : itemIndex(itemIndex), offset(offsetX, offsetY), itemWidgetPos(widgetX, widgetY), textPosition(textPosition) {}
  MappedPosition(int itemIndex, const QPoint& offset, const QPoint& itemWidgetPos, int textPosition)
      : itemIndex(itemIndex), offset(offset), itemWidgetPos(itemWidgetPos), textPosition(textPosition) {}

  bool isValid() const { return itemIndex != -1; }
  bool isBefore(const MappedPosition& other) const {
    return itemIndex < other.itemIndex || (itemIndex == other.itemIndex && textPosition < other.textPosition);
  }
  bool operator==(const MappedPosition& other) const {
    return itemIndex == other.itemIndex && offset == other.offset && itemWidgetPos == other.itemWidgetPos &&
           textPosition == other.textPosition;
  }
  bool operator!=(const MappedPosition& other) const { return !(*this == other); }

  int itemIndex = -1;
  // Content coordinates: the viewport point plus the vertical offset.
  QPoint offset;
  QPoint itemWidgetPos;
  int textPosition = 0;
};

QDebug operator<<(QDebug debug, const MappedPosition& position);

// The selection of one stack item.
struct ItemSelection {
  ItemSelection(int itemIndex, bool allSelected)
      : itemIndex(itemIndex), start(0), length(allSelected ? -1 : 0), allSelected(allSelected) {}
  ItemSelection(int itemIndex, int start, int length)
      : itemIndex(itemIndex), start(start), length(length), allSelected(start == 0 && length == -1) {}

  bool isValid() const { return itemIndex != -1; }
  bool hasSelection() const { return isValid() && length != 0; }
  void clear() {
    start = 0;
    length = 0;
    allSelected = false;
  }
  void setSelection(int newStart, int newLength) {
    start = newStart;
    length = newLength;
    allSelected = start == 0 && length == -1;
  }
  void setSelectAll() { setSelection(0, -1); }

  int itemIndex = -1;
  int start = 0;
  // -1: up to the end of the text.
  int length = 0;
  bool allSelected = false;
};

class SelectionEngine : public QObject {
  Q_OBJECT

 public:
  SelectionEngine(TextMessagePaneImpl* pane, QObject* parent);

  // One empty entry per stack item; emits nothing.
  void resetSelections();
  void clearSelection();
  bool hasSelection() const;
  void setSelection(qint64 textMessageId, int start, int length);
  void setSelection(int itemIndex, int start, int length);
  // The first item from fromPosition to its end, everything between, the last item up to
  // toPosition; fromItem must be below toItem.
  void setSelection(int fromItem, int fromPosition, int toItem, int toPosition);
  void selectAll();
  bool isMessageHasSelection(qint64 textMessageId) const;
  // Invalid when the message has no item.
  ItemSelection getMessageSelection(qint64 textMessageId) const;
  QString selectedText() const;
  PileWidgetItem* itemAt(int index) const;
  const QList<ItemSelection>& selections() const { return m_selections; }

 signals:
  void selectionChanged();

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onItemInserted(int first, int count);
  void onItemRemoved(int index);

 private:
  void clearEntries();
  int itemIndexOf(qint64 textMessageId) const;

  TextMessagePaneImpl* m_pane;
  QList<ItemSelection> m_selections;
};

}  // namespace text_message_pane_impl
