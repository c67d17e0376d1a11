/*
 * Checks how HorizontalFlowLayout wraps, sizes and aligns its items, and when it invalidates
 * itself. The items are mostly boxes with known size hints, so the expected rectangles can be
 * worked out by hand, with dip spacings and margins converted through the host's DpiInfo. Wrapping
 * and alignment are tested by calling heightForWidth() and setGeometry() directly, without showing
 * a window; the last test puts the layout in a real window and narrows it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "look/DpiInfo.h"
#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"
#include "helpers/HintWidget.h"

namespace horizontal_flow_layout_test {

// A box of a given size hint that may shrink to nothing.
class Box : public widgets_test::HintWidget {
 public:
  using HintWidget::HintWidget;
  // A zero minimum lets the layout shrink a box below its hint; a test that wants a floor sets a
  // minimum width.
  QSize minimumSizeHint() const override { return QSize(0, 0); }
};

// Counts the invalidations of its own.
class CountingFlowLayout : public HorizontalFlowLayout {
 public:
  using HorizontalFlowLayout::HorizontalFlowLayout;
  void invalidate() override {
    ++invalidations;
    HorizontalFlowLayout::invalidate();
  }
  int invalidations = 0;
};

class HorizontalFlowLayoutTest : public testing::Test {
 protected:
  HorizontalFlowLayoutTest() : m_dpi(&m_host) {}

  // Three boxes of 50 by 20, spaced by `spacing` in dip.
  HorizontalFlowLayout* threeBoxes(int spacingInDip) {
    // Installs the layout on the host, which can hold only one, so a test calls this once at most.
    // The host becomes the parent of the boxes.
    auto* layout = new HorizontalFlowLayout(&m_host);
    layout->setHorizontalSpacingInDip(spacingInDip);
    for (int i = 0; i < 3; ++i) {
      m_boxes.append(new Box(QSize(50, 20)));
      layout->addWidget(m_boxes.last());
    }
    return layout;
  }

  QWidget m_host;
  DpiInfo m_dpi;
  QList<Box*> m_boxes;
};

TEST_F(HorizontalFlowLayoutTest, WithoutItemsOnlyTheMarginsCount) {
  auto* layout = new HorizontalFlowLayout(&m_host);
  layout->setContentMarginsInDip(3, 6, 9, 12);
  const QMargins margins = m_dpi.dipToLogical(QMargins(3, 6, 9, 12));
  // The dip margins are kept apart from QLayout's own, which stay zero; code that reads
  // contentsMargins() does not see them.
  EXPECT_EQ(layout->contentsMargins(), QMargins());
  EXPECT_EQ(layout->spacing(), 0);
  EXPECT_EQ(layout->sizeHint(), QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
  for (int width : {0, 10, 1000}) EXPECT_EQ(layout->heightForWidth(width), margins.top() + margins.bottom()) << width;
  EXPECT_EQ(layout->minimumSize(), QSize(0, 0));
  layout->setGeometry(QRect(0, 0, 100, 100));
  EXPECT_EQ(layout->geometry(), QRect(0, 0, 100, 100));
  EXPECT_EQ(layout->itemAt(0), nullptr);
  EXPECT_EQ(layout->takeAt(0), nullptr);
}

TEST_F(HorizontalFlowLayoutTest, ItemsWrapIntoAsManyRowsAsTheWidthNeeds) {
  HorizontalFlowLayout* layout = threeBoxes(10);
  layout->setVerticalSpacingInDip(4);
  const int gap = m_dpi.dipToLogicalX(10);
  const int rowGap = m_dpi.dipToLogicalY(4);
  const int oneRow = 150 + 2 * gap;
  EXPECT_EQ(layout->sizeHint(), QSize(oneRow, 20));
  EXPECT_TRUE(layout->hasHeightForWidth());

  struct Case {
    int width;
    int height;
  };
  // At one pixel per dip the gap is 10: 170 holds the row of three, 169 pushes the third box down
  // (20 + 4 + 20 = 44), 110 just holds two, and 109 gives three rows (60 + 8 = 68). Below a box's
  // width there is still one box per row, so the height stops growing.
  const Case cases[] = {
      {oneRow + 100, 20}, {oneRow, 20},          {oneRow - 1, 40 + rowGap},    {100 + gap, 40 + rowGap},
      {99 + gap, 60 + 2 * rowGap}, {50, 60 + 2 * rowGap}, {10, 60 + 2 * rowGap},
  };
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was remembered
    for (const Case& c : cases) {
      EXPECT_EQ(layout->heightForWidth(c.width), c.height) << c.width;
      EXPECT_EQ(layout->minimumHeightForWidth(c.width), c.height) << c.width;
    }
  }

  layout->setGeometry(QRect(5, 7, 100 + gap, 200));
  EXPECT_EQ(m_boxes[0]->geometry(), QRect(5, 7, 50, 20));
  EXPECT_EQ(m_boxes[1]->geometry(), QRect(5 + 50 + gap, 7, 50, 20));
  EXPECT_EQ(m_boxes[2]->geometry(), QRect(5, 7 + 20 + rowGap, 50, 20));

  // A box that grows is measured again.
  m_boxes[1]->setHint(QSize(50, 30));
  // The tallest box sets its row's height: 30 + 4 + 20 = 54 at one pixel per dip. Once that box is
  // hidden, the other two share one row of 20.
  EXPECT_EQ(layout->heightForWidth(100 + gap), 50 + rowGap);
  m_boxes[1]->hide();
  EXPECT_EQ(layout->heightForWidth(100 + gap), 20);
}

TEST_F(HorizontalFlowLayoutTest, ATooWideItemStandsAloneShrunkToTheRowButNotBelowItsMinimum) {
  auto* layout = new HorizontalFlowLayout(&m_host);
  auto* small = new Box(QSize(30, 10));
  auto* text = new Box(QSize(200, 20), true);  // keeps its area: 4000 px²
  auto* stiff = new Box(QSize(150, 10));
  stiff->setMinimumWidth(120);
  layout->addWidget(small);
  layout->addWidget(text);
  layout->addWidget(stiff);
  layout->setGeometry(QRect(0, 0, 100, 300));
  EXPECT_EQ(small->geometry(), QRect(0, 0, 30, 10));
  // The box does not fit beside the first one, gets a full row of 100, and its height follows: 200
  // * 20 / 100 = 40.
  EXPECT_EQ(text->geometry(), QRect(0, 10, 100, 40));  // narrower and taller
  // The explicit minimum of 120 wins over the row's 100, so the box sticks out on the right. It
  // starts at y = 10 + 40 = 50.
  EXPECT_EQ(stiff->geometry(), QRect(0, 50, 120, 10));
}

TEST_F(HorizontalFlowLayoutTest, ItemsAlignVerticallyWithinTheirRow) {
  auto* layout = new HorizontalFlowLayout(&m_host);
  auto* tall = new Box(QSize(20, 30));
  struct Case {
    Qt::Alignment alignment;
    QRect expected;
  };
  // The tall box makes the row 30 high, leaving 11 over for a box of 19: centring drops it by 5
  // (11 / 2 cut down), bottom by 11. Baseline behaves like top.
  const Case cases[] = {
      {Qt::AlignVCenter, {20, 5, 20, 19}},   {Qt::AlignBottom, {40, 11, 20, 19}},
      {Qt::AlignTop, {60, 0, 20, 19}},        {Qt::AlignBaseline, {80, 0, 20, 19}},
      {Qt::AlignLeft, {100, 0, 20, 30}},  // no vertical part: the full row
  };
  layout->addWidget(tall);
  QList<Box*> boxes;
  for (const Case& c : cases) {
    boxes.append(new Box(QSize(20, 19)));
    layout->addWidget(boxes.last(), c.alignment);
  }
  layout->setGeometry(QRect(0, 0, 500, 100));
  EXPECT_EQ(tall->geometry(), QRect(0, 0, 20, 30));
  for (int i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->geometry(), cases[i].expected) << i;
}

TEST_F(HorizontalFlowLayoutTest, SettersClampAndInvalidateOnlyOnChange) {
  auto* layout = new CountingFlowLayout(&m_host);
  layout->invalidations = 0;
  layout->setHorizontalSpacingInDip(-3);
  EXPECT_EQ(layout->horizontalSpacingInDip(), 0);
  // -3 is clamped to 0 before the comparison with the current 0, so nothing has changed.
  EXPECT_EQ(layout->invalidations, 0);
  layout->setHorizontalSpacingInDip(6);
  layout->setHorizontalSpacingInDip(6);
  EXPECT_EQ(layout->invalidations, 1);
  layout->setVerticalSpacingInDip(-1);
  EXPECT_EQ(layout->verticalSpacingInDip(), 0);
  layout->setVerticalSpacingInDip(2);
  layout->setVerticalSpacingInDip(2);
  EXPECT_EQ(layout->invalidations, 2);
  layout->setContentMarginsInDip(-2, 4, -6, 8);
  EXPECT_EQ(layout->contentMarginsInDip(), QMargins(0, 4, 0, 8));
  layout->setContentMarginsInDip(QMargins(0, 4, 0, 8));
  // The margins passed last equal the clamped ones already stored, so the two margin calls add
  // only one invalidation.
  EXPECT_EQ(layout->invalidations, 3);
}

TEST_F(HorizontalFlowLayoutTest, AFlowingPanelGrowsTallerAsItsWindowNarrows) {
  QWidget window;
  window.setStyleSheet(QStringLiteral("QLabel { background: #d8e2dc; padding: 2px; }"));
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QWidget;
  auto* flow = new HorizontalFlowLayout(panel);
  flow->setHorizontalSpacingInDip(4);
  flow->setVerticalSpacingInDip(4);
  flow->setContentMarginsInDip(4, 4, 4, 4);
  const QStringList words = QStringLiteral("reactions wrap under a message like words in a paragraph").split(' ');
  for (const QString& word : words) flow->addWidget(new QLabel(word), Qt::AlignVCenter);
  column->addWidget(panel);
  // Takes the leftover height, so that the panel gets just the height its width asks for instead
  // of being stretched to fill the window.
  column->addStretch(1);
  EXPECT_TRUE(panel->hasHeightForWidth());

  int previousHeight = 0;
  // The widths must fall from round to round, as the panel's height is compared with that of the
  // round before.
  for (int width : {600, 240, 120}) {
    window.resize(width, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    column->activate();
    EXPECT_EQ(panel->height(), flow->heightForWidth(width)) << width;
    EXPECT_GT(panel->height(), previousHeight) << width;
    previousHeight = panel->height();
    for (int i = 0; i < flow->count(); ++i) {
      EXPECT_LE(flow->itemAt(i)->geometry().right(), width - 1) << width << " " << i;
    }
    writeScreenshot(&window, QStringLiteral("flow-%1").arg(width));
  }
}

}  // namespace horizontal_flow_layout_test
