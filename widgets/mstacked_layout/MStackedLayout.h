#pragma once
// Places all its items on the same rectangle, one over the other, each sized by its own hints
// and positioned by its own alignment: an item with AlignCenter keeps its preferred size in the
// middle, an item without alignment fills the contents rectangle as far as its maximum allows.
// Unlike QStackedLayout there is no current index: several items show at once, and any item can
// be switched off, which hides every widget inside it and takes it out of hints and placement.
// The layout's own margins shrink the placement rectangle but are not added to its hints.
#include <QLayout>
#include <QList>

class MStackedLayout : public QLayout {
 public:
  struct ItemData {
    QLayoutItem* item = nullptr;
    // Takes part in hints and placement, its widgets visible.
    bool enabled = true;
  };

  explicit MStackedLayout(QWidget* parent = nullptr);
  ~MStackedLayout() override;

  void addWidget(QWidget* widget, Qt::Alignment alignment = {});
  void addLayout(QLayout* layout);

  // Switching off hides every widget of the item, however deep; switching on shows them all
  // again, whatever their visibility was before. Out-of-range indexes and unknown items are
  // ignored.
  void setItemEnabledAt(int index, bool enabled);
  void setItemEnabled(QLayoutItem* item, bool enabled);
  void setWidgetEnabled(QWidget* widget, bool enabled);
  // False outside the range.
  bool isItemEnabledAt(int index) const;

  void invalidate() override;
  void addItem(QLayoutItem* item) override;
  Qt::Orientations expandingDirections() const override;
  void setGeometry(const QRect& rect) override;
  // Enabled or not.
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  // True when no enabled item is non-empty.
  bool isEmpty() const override;
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override;

 private:
  // The enabled, non-empty items: the ones that count for hints and placement.
  QList<QLayoutItem*> activeItems() const;
  int largestHeightForWidth(int width, bool minimum) const;

  QList<ItemData> m_items;
};
