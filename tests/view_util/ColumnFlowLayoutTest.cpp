// The column flow layout: column counts from the width, the proposed width from the aspect ratio,
// the cache of one entry per column count, and where items land in their columns.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QLayoutItem>
#include <QWidget>

#include <memory>

#include "view_util/ColumnFlowLayout.h"

namespace column_flow_layout_test {

using HfwData = ColumnFlowLayout::HfwData;

// A fixed-size item that counts how often it is measured and remembers where it was put.
class BoxItem : public QLayoutItem {
 public:
  BoxItem(int width, int height, bool isEmpty = false, int* measures = nullptr)
      : m_size(width, height), m_isEmpty(isEmpty), m_measures(measures) {}

  QSize sizeHint() const override {
    if (m_measures)
      ++*m_measures;
    return m_size;
  }
  QSize minimumSize() const override { return m_size; }
  QSize maximumSize() const override { return m_size; }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return m_isEmpty; }
  void setGeometry(const QRect& rect) override { m_geometry = rect; }
  QRect geometry() const override { return m_geometry; }

 private:
  QSize m_size;
  bool m_isEmpty;
  int* m_measures;
  QRect m_geometry;
};

std::ostream& operator<<(std::ostream& out, const HfwData& data) {
  return out << "(" << data.minWidth << ", " << data.widthLimit << ", " << data.columnCount << ", " << data.width
             << ", " << data.height << ")";
}

class ColumnFlowLayoutTest : public ::testing::Test {
 protected:
  // Items of the given size; the layout has no parent widget, so a dip is a pixel.
  QList<BoxItem*> addBoxes(int count, int width, int height, int* measures = nullptr) {
    QList<BoxItem*> boxes;
    for (int i = 0; i < count; ++i) {
      boxes.append(new BoxItem(width, height, false, measures));
      layout.addItem(boxes.last());
    }
    return boxes;
  }
  static QList<QRect> geometries(const QList<BoxItem*>& boxes) {
    QList<QRect> rects;
    for (const BoxItem* box : boxes) rects.append(box->geometry());
    return rects;
  }

  ColumnFlowLayout layout;
};

TEST_F(ColumnFlowLayoutTest, ProposesTheWidthThatApproachesTheAspectRatio) {
  const QList<BoxItem*> boxes = addBoxes(6, 100, 50);
  // The one-column entry first: (0, 200, 1, 100, 300); the block of its area at 3:4 is 150 wide.
  EXPECT_EQ(layout.getHfwDataForWidth(0), (HfwData{0, 200, 1, 100, 300}));
  EXPECT_EQ(layout.sizeHint(), QSize(200, 150));
  EXPECT_EQ(layout.minimumSize(), QSize(100, 50));
  layout.setGeometry(QRect(0, 0, 200, 150));
  EXPECT_EQ(geometries(boxes), (QList<QRect>{QRect(0, 0, 100, 50), QRect(0, 50, 100, 50), QRect(0, 100, 100, 50),
                                             QRect(100, 0, 100, 50), QRect(100, 50, 100, 50),
                                             QRect(100, 100, 100, 50)}));
}

TEST_F(ColumnFlowLayoutTest, UsesOnlyTheColumnsTheItemsFillAndStretchesThemToTheWidth) {
  const QList<BoxItem*> boxes = addBoxes(6, 100, 50);
  EXPECT_EQ(layout.heightForWidth(450), 100);
  EXPECT_EQ(layout.getHfwDataForWidth(450), (HfwData{400, 500, 3, 300, 100}));
  layout.setGeometry(QRect(0, 0, 450, 100));
  EXPECT_EQ(geometries(boxes), (QList<QRect>{QRect(0, 0, 150, 50), QRect(0, 50, 150, 50), QRect(150, 0, 150, 50),
                                             QRect(150, 50, 150, 50), QRect(300, 0, 150, 50),
                                             QRect(300, 50, 150, 50)}));
  // With a horizontal alignment of its own the block keeps the items' width at the left.
  layout.setAlignment(Qt::AlignLeft);
  layout.setGeometry(QRect(0, 0, 450, 100));
  EXPECT_EQ(boxes.at(2)->geometry(), QRect(100, 0, 100, 50));
  EXPECT_EQ(boxes.at(5)->geometry(), QRect(200, 50, 100, 50));
}

TEST_F(ColumnFlowLayoutTest, CountsColumnsFromTheWidthInsideTheMarginsWithSpacing) {
  layout.setContentsMargins(10, 5, 10, 5);
  layout.setHorizontalSpacingInDip(6);
  layout.setVerticalSpacingInDip(4);
  const QList<BoxItem*> boxes = addBoxes(4, 100, 20);
  // 310 holds two columns and a gap (226 wide), never three (332).
  EXPECT_EQ(layout.getHfwDataForWidth(310), (HfwData{226, 332, 2, 226, 54}));
  EXPECT_EQ(layout.getHfwDataForWidth(225).columnCount, 1);
  EXPECT_EQ(layout.heightForWidth(225), 5 + 4 * 20 + 3 * 4 + 5);
  layout.setGeometry(QRect(0, 0, 226, 54));
  EXPECT_EQ(geometries(boxes), (QList<QRect>{QRect(10, 5, 100, 20), QRect(10, 29, 100, 20), QRect(116, 5, 100, 20),
                                             QRect(116, 29, 100, 20)}));
  // Spare pixels widen the first columns one each.
  layout.setGeometry(QRect(0, 0, 229, 54));
  EXPECT_EQ(boxes.at(0)->geometry().width(), 102);
  EXPECT_EQ(boxes.at(2)->geometry(), QRect(118, 5, 101, 20));
}

TEST_F(ColumnFlowLayoutTest, TheColumnCapHoldsAndEntriesAreReusedAcrossTheirRange) {
  int measures = 0;
  addBoxes(8, 50, 10, &measures);
  layout.setMaxColumnCount(2);
  EXPECT_EQ(layout.getHfwDataForWidth(1000).columnCount, 2);
  const int measured = measures;
  // Another wide width: the 2-column entry widens to cover it; nothing is measured again.
  EXPECT_EQ(layout.heightForWidth(400), 40);
  EXPECT_EQ(layout.heightForWidth(120), 40);
  EXPECT_EQ(measures, measured);
  EXPECT_EQ(layout.getHfwDataForWidth(700), (HfwData{100, 1050, 2, 100, 40}));
  // No cap: as many columns as fit.
  layout.setMaxColumnCount(-7);
  EXPECT_EQ(layout.maxColumnCount(), -1);
  EXPECT_EQ(layout.getHfwDataForWidth(400).columnCount, 8);
  EXPECT_GT(measures, measured);  // the change measured the items again
}

TEST_F(ColumnFlowLayoutTest, SettersStoreSaneValues) {
  layout.setMaxColumnCount(0);
  EXPECT_EQ(layout.maxColumnCount(), 1);
  layout.setMaxColumnCount(-7);
  EXPECT_EQ(layout.maxColumnCount(), -1);
  layout.setPreferredAspectRatio(QSize(0, 0));
  EXPECT_EQ(layout.preferredAspectRatio(), QSize(1, 1));
  layout.setPreferredAspectRatio(QSize(5, -2));
  EXPECT_EQ(layout.preferredAspectRatio(), QSize(5, 1));
  layout.setHorizontalSpacingInDip(3);
  layout.setVerticalSpacingInDip(-2);
  EXPECT_EQ(layout.horizontalSpacingInDip(), 3);
  EXPECT_EQ(layout.verticalSpacingInDip(), -2);
  EXPECT_TRUE(layout.hasHeightForWidth());
}

TEST_F(ColumnFlowLayoutTest, EmptyAndHiddenItemsTakeNoSpace) {
  layout.setContentsMargins(3, 4, 5, 6);
  EXPECT_EQ(layout.sizeHint(), QSize(8, 10));
  EXPECT_EQ(layout.minimumSize(), QSize(0, 0));
  EXPECT_EQ(layout.heightForWidth(300), 0);
  layout.setGeometry(QRect(0, 0, 300, 100));  // nothing to place

  layout.setContentsMargins(0, 0, 0, 0);
  layout.addItem(new BoxItem(100, 50, true));
  layout.addItem(new BoxItem(80, 30, true));
  EXPECT_EQ(layout.heightForWidth(300), 0);
  EXPECT_EQ(layout.sizeHint(), QSize(0, 0));

  // A hidden item between visible ones sits at the current point with no size and no gap.
  layout.setVerticalSpacingInDip(10);
  auto* first = new BoxItem(100, 50);
  auto* hidden = new BoxItem(100, 50, true);
  auto* last = new BoxItem(100, 50);
  delete layout.takeAt(0);
  delete layout.takeAt(0);
  layout.addItem(first);
  layout.addItem(hidden);
  layout.addItem(last);
  layout.setMaxColumnCount(1);
  EXPECT_EQ(layout.heightForWidth(100), 110);
  layout.setGeometry(QRect(0, 0, 100, 110));
  EXPECT_EQ(hidden->geometry(), QRect(0, 60, 0, 0));
  EXPECT_EQ(last->geometry(), QRect(0, 60, 100, 50));
}

TEST_F(ColumnFlowLayoutTest, TakeAtOutOfRangeChangesNothing) {
  addBoxes(2, 10, 10);
  EXPECT_EQ(layout.takeAt(2), nullptr);
  EXPECT_EQ(layout.takeAt(-1), nullptr);
  EXPECT_EQ(layout.itemAt(2), nullptr);
  EXPECT_EQ(layout.count(), 2);
  std::unique_ptr<QLayoutItem> taken(layout.takeAt(1));
  EXPECT_NE(taken, nullptr);
  EXPECT_EQ(layout.count(), 1);
}

TEST_F(ColumnFlowLayoutTest, ATallListOfWideItemsStillGetsASensibleProposal) {
  // The one-column area times the ratio passes 2^31.
  addBoxes(4, 1000, 300'000);
  EXPECT_EQ(layout.sizeHint(), QSize(4000, 300'000));
}

TEST_F(ColumnFlowLayoutTest, ItemsWithoutWidthDoNotBreakTheColumnCount) {
  addBoxes(3, 0, 20);
  EXPECT_EQ(layout.heightForWidth(50), 20);
}

TEST_F(ColumnFlowLayoutTest, WidgetsSitInTheirColumnsByTheirAlignment) {
  QWidget host;
  auto* columns = new ColumnFlowLayout(&host);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setMaxColumnCount(1);
  QList<QWidget*> widgets;
  for (Qt::Alignment alignment : {Qt::Alignment(Qt::AlignRight), Qt::Alignment(Qt::AlignHCenter),
                                  Qt::Alignment(), Qt::Alignment(Qt::AlignLeft)}) {
    auto* widget = new QWidget;
    widget->setMinimumSize(41, 10);
    widget->setMaximumHeight(10);
    columns->addWidget(widget, alignment);
    widgets.append(widget);
  }
  EXPECT_EQ(columns->itemAt(0)->alignment(), Qt::AlignRight);
  host.show();
  columns->setGeometry(QRect(0, 0, 100, 40));
  EXPECT_EQ(widgets.at(0)->geometry(), QRect(59, 0, 41, 10));
  EXPECT_EQ(widgets.at(1)->geometry(), QRect(29, 10, 41, 10));  // the odd pixel on the right
  EXPECT_EQ(widgets.at(2)->geometry(), QRect(0, 20, 100, 10));
  EXPECT_EQ(widgets.at(3)->geometry(), QRect(0, 30, 41, 10));
}

TEST_F(ColumnFlowLayoutTest, AlignedItemsRectFollowsTheLayoutsOwnAlignment) {
  const QRect rect(5, 6, 100, 50);
  EXPECT_EQ(layout.getAlignedItemsRect(rect, QSize(40, 20)), rect);
  layout.setAlignment(Qt::AlignRight);
  EXPECT_EQ(layout.getAlignedItemsRect(rect, QSize(40, 20)), QRect(5, 6, 40, 50));
  layout.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  EXPECT_EQ(layout.getAlignedItemsRect(rect, QSize(140, 20)), QRect(5, 6, 100, 20));
  EXPECT_EQ(layout.getAlignedItemsRect(rect, QSize(-4, 20)), QRect(5, 6, 0, 20));
}

}  // namespace column_flow_layout_test
