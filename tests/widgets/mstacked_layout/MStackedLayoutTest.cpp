/*
 * Checks a layout that gives all its items the same room at the same time, one over another, each
 * placed by its own hints, maximum and alignment. Items can be switched off by index, item or
 * widget; such an item is hidden and no longer counts in the size hints, but stays in the layout.
 * A sub-layout is switched as one unit with everything nested in it. Most tests never show the
 * host and so ask isHidden(), which tells a widget's own state, where isVisible() would be false
 * throughout.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "widgets/mstacked_layout/MStackedLayout.h"
#include "helpers/HintWidget.h"

namespace mstacked_layout_test {

using HintWidget = widgets_test::HintWidget;

// One item in a room of 100 by 60. The margins are left, top, right, bottom, and the expected
// rectangle is in the host's coordinates.
struct PlacementCase {
  const char* name;
  QSize hint;
  QSize maximum;
  Qt::Alignment alignment;
  QMargins margins;
  Qt::LayoutDirection direction;
  QRect expected;
};

TEST(MStackedLayoutTest, EachItemIsPlacedByItsOwnHintsAndAlignment) {
  const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Within margins 10, 4, 20, 6 the room is 70 by 50, so a 40 by 20 item is centred at x = 10 + 15
  // = 25 and y = 4 + 15 = 19. Right to left, the left margin of 10 moves to the right side, and a
  // left-aligned item starts at 100 - 10 - 40 = 50. A direction without alignment is filled up to
  // the maximum size.
  const PlacementCase cases[] = {
      {"centred", {40, 40}, unlimited, Qt::AlignCenter, {}, Qt::LeftToRight, {30, 10, 40, 40}},
      {"no alignment fills", {40, 40}, unlimited, {}, {}, Qt::LeftToRight, {0, 0, 100, 60}},
      {"no alignment up to the maximum", {40, 40}, {80, 50}, {}, {}, Qt::LeftToRight, {0, 0, 80, 50}},
      {"top left", {40, 40}, unlimited, Qt::AlignLeft | Qt::AlignTop, {}, Qt::LeftToRight, {0, 0, 40, 40}},
      {"bottom right", {40, 40}, unlimited, Qt::AlignRight | Qt::AlignBottom, {}, Qt::LeftToRight, {60, 20, 40, 40}},
      {"centred across, filling down", {40, 40}, unlimited, Qt::AlignHCenter, {}, Qt::LeftToRight, {30, 0, 40, 60}},
      {"centred within margins", {40, 20}, unlimited, Qt::AlignCenter, {10, 4, 20, 6}, Qt::LeftToRight,
       {25, 19, 40, 20}},
      {"wider than the room", {140, 80}, unlimited, Qt::AlignCenter, {}, Qt::LeftToRight, {0, 0, 100, 60}},
      {"right to left mirrors", {40, 40}, unlimited, Qt::AlignLeft | Qt::AlignTop, {}, Qt::RightToLeft,
       {60, 0, 40, 40}},
      {"right to left swaps the margins", {40, 40}, unlimited, Qt::AlignLeft | Qt::AlignTop, {10, 0, 0, 0},
       Qt::RightToLeft, {50, 0, 40, 40}},
      {"absolute stays left", {40, 40}, unlimited, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, {},
       Qt::RightToLeft, {0, 0, 40, 40}},
  };
  for (const PlacementCase& c : cases) {
    QWidget host;
    host.setLayoutDirection(c.direction);
    auto* layout = new MStackedLayout(&host);
    layout->setContentsMargins(c.margins);
    auto* widget = new HintWidget(c.hint);
    widget->setMaximumSize(c.maximum);
    layout->addWidget(widget, c.alignment);
    // Setting the geometry by hand places the item at once, without showing the host or running
    // the event loop.
    layout->setGeometry(QRect(0, 0, 100, 60));
    EXPECT_EQ(widget->geometry(), c.expected) << c.name;
  }
}

TEST(MStackedLayoutTest, SeveralItemsShowAtOnceOverOneAnother) {
  QWidget host;
  host.resize(200, 120);
  auto* layout = new MStackedLayout(&host);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* background = new QLabel(QStringLiteral("background"));
  background->setStyleSheet(QStringLiteral("background: #8fb8de;"));
  background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* centre = new QLabel(QStringLiteral("centre"));
  centre->setStyleSheet(QStringLiteral("background: #f4d35e;"));
  auto* corner = new QLabel(QStringLiteral("corner"));
  corner->setStyleSheet(QStringLiteral("background: #ee964b;"));
  layout->addWidget(background);
  layout->addWidget(centre, Qt::AlignCenter);
  layout->addWidget(corner, Qt::AlignRight | Qt::AlignBottom);
  host.show();
  // Carries out a pending layout now, so the geometries below are final without a turn of the
  // event loop.
  layout->activate();
  writeScreenshot(&host, "stacked");
  EXPECT_EQ(background->geometry(), QRect(0, 0, 200, 120));
  EXPECT_EQ(centre->geometry().center(), QRect(0, 0, 200, 120).center());
  // QRect counts its last pixel as inside: a width of 200 ends at 199.
  EXPECT_EQ(corner->geometry().bottomRight(), QPoint(199, 119));
  EXPECT_TRUE(centre->isVisible() && corner->isVisible() && background->isVisible());
  // The items overlap, so the hint is the largest width and the largest height among them and not
  // a sum.
  EXPECT_EQ(layout->sizeHint(), background->sizeHint().expandedTo(centre->sizeHint()).expandedTo(corner->sizeHint()));
}

TEST(MStackedLayoutTest, ASwitchedOffItemIsHiddenAndCountsForNothing) {
  QWidget host;
  auto* layout = new MStackedLayout(&host);
  layout->setContentsMargins(5, 3, 5, 3);
  auto* only = new HintWidget(QSize(40, 30), true);
  layout->addWidget(only);
  EXPECT_EQ(layout->sizeHint(), QSize(40, 30));  // the margins are not added
  EXPECT_TRUE(layout->hasHeightForWidth());
  EXPECT_EQ(layout->heightForWidth(30), 60);  // the item gets 30 - 5 - 5 = 20
  EXPECT_EQ(layout->minimumHeightForWidth(30), 60);

  // With one item, -1 and 1 lie just outside both ends. Such an index changes nothing and reads as
  // switched off.
  for (int index : {-1, 1}) {
    layout->setItemEnabledAt(index, false);
    EXPECT_FALSE(only->isHidden()) << index;
    EXPECT_FALSE(layout->isItemEnabledAt(index)) << index;
  }

  layout->setWidgetEnabled(only, false);
  EXPECT_TRUE(only->isHidden());
  EXPECT_TRUE(layout->isEmpty());
  // Switched off is not removed: the item keeps its index, which is how it can be switched on
  // again below.
  EXPECT_EQ(layout->count(), 1);
  EXPECT_NE(layout->itemAt(0), nullptr);
  EXPECT_EQ(layout->sizeHint(), QSize(0, 0));
  EXPECT_FALSE(layout->hasHeightForWidth());
  // -1 is Qt's answer for a layout whose height does not depend on its width.
  EXPECT_EQ(layout->heightForWidth(30), -1);
  EXPECT_EQ(layout->minimumHeightForWidth(30), -1);

  layout->setItemEnabled(layout->itemAt(0), true);
  EXPECT_FALSE(only->isHidden());
  EXPECT_FALSE(layout->isEmpty());
  EXPECT_EQ(layout->sizeHint(), QSize(40, 30));
}

TEST(MStackedLayoutTest, SwitchingOffASubLayoutHidesEveryWidgetInItHoweverDeep) {
  QWidget host;
  auto* layout = new MStackedLayout(&host);
  auto* top = new QWidget;
  layout->addWidget(top);
  auto* sub = new QVBoxLayout;
  auto* first = new QWidget;
  auto* deeper = new QVBoxLayout;
  auto* second = new QWidget;
  auto* wasHidden = new QWidget;
  layout->addLayout(sub);
  sub->addWidget(first);
  sub->addLayout(deeper);
  deeper->addWidget(second);
  deeper->addWidget(wasHidden);
  // Hidden by hand before the switching, to show that this state is not remembered.
  wasHidden->hide();
  EXPECT_EQ(layout->count(), 2);
  EXPECT_EQ(layout->itemAt(1), sub);

  // One call on the outer item has to reach second and wasHidden, which sit two layouts down.
  layout->setItemEnabledAt(1, false);
  for (QWidget* widget : {first, second, wasHidden}) EXPECT_TRUE(widget->isHidden());
  EXPECT_FALSE(top->isHidden());
  layout->setItemEnabled(sub, true);
  // Switching on shows everything, whatever was hidden before.
  for (QWidget* widget : {first, second, wasHidden}) EXPECT_FALSE(widget->isHidden());

  // takeAt() gives the ownership to the caller, hence the delete at the end. The widgets are
  // children of a widget and not of the layout, so they are not deleted with it.
  QLayoutItem* taken = layout->takeAt(1);
  EXPECT_EQ(taken, sub);
  EXPECT_EQ(layout->count(), 1);
  // The item at index 1 has just gone, so the index now lies past the end and gives null.
  EXPECT_EQ(layout->takeAt(1), nullptr);
  EXPECT_EQ(layout->itemAt(-1), nullptr);
  EXPECT_EQ(layout->expandingDirections(), Qt::Horizontal | Qt::Vertical);
  delete taken;
}

}  // namespace mstacked_layout_test
