#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QPainter>
#include <QScrollEvent>
#include <QScroller>
#include <QSignalSpy>
#include <QWheelEvent>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/pile_widget/PileWidget.h"

namespace pile_widget_test {

struct Counters {
  int rowsAlive = 0;
  int rowsMade = 0;
  int measured = 0;
  // Calls that give an item its place or take its widget.
  int touched = 0;
};

// A row widget: a fixed height, or, with an area, as high as the area needs at the width.
class Row : public QWidget {
 public:
  Row(int index, int height, int area, Counters* counters, QWidget* parent)
      : QWidget(parent), m_index(index), m_height(height), m_area(area), m_counters(counters) {
    ++m_counters->rowsAlive;
    ++m_counters->rowsMade;
  }
  ~Row() override { --m_counters->rowsAlive; }

  void setRowHeight(int height) {
    m_height = height;
    updateGeometry();
  }
  QSize sizeHint() const override { return QSize(100, m_height); }
  bool hasHeightForWidth() const override { return m_area > 0; }
  int heightForWidth(int width) const override { return m_area / std::max(width, 1); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(0, 0, 0, -1), QColor::fromHsv((m_index * 47) % 360, 60, 240));
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Row %1").arg(m_index));
  }

 private:
  int m_index;
  int m_height;
  int m_area;
  Counters* m_counters;
};

class Item : public PileWidgetItem {
 public:
  // An area other than 0 makes the row's height depend on the width.
  Item(PileWidget* pile, int index, int height, Counters* counters, int area = 0)
      : PileWidgetItem(pile), m_index(index), m_height(height), m_area(area), m_counters(counters) {}

  void onViewportEnter() override {
    if (m_widget) return;
    m_widget = new Row(m_index, m_height, m_area, m_counters, pileWidget()->viewport());
  }
  int heightForWidth(int width) const override {
    ++m_counters->measured;
    return PileWidgetItem::heightForWidth(width);
  }
  void onViewportLeave() override {
    ++m_counters->touched;
    PileWidgetItem::onViewportLeave();
  }
  void setWidgetGeometryInViewport(const QRect& rect) override {
    ++m_counters->touched;
    PileWidgetItem::setWidgetGeometryInViewport(rect);
  }

  int index() const { return m_index; }
  void setRowHeight(int height) {
    m_height = height;
    if (auto* row = static_cast<Row*>(widget())) row->setRowHeight(height);
  }
  void setCachedHeight(int height) { m_cachedHeight = height; }

 private:
  int m_index;
  int m_height;
  int m_area;
  Counters* m_counters;
};

// Keeps its widget, hidden, while out of view.
class HidingItem : public Item {
 public:
  using Item::Item;
  void onViewportEnter() override {
    Item::onViewportEnter();
    widget()->show();
  }
  void onViewportLeave() override {
    if (widget()) widget()->hide();
  }
};

// Measures 0 and takes no widget while collapsed, like a room that a search leaves out. Entering
// the viewport may run a hook, as a row widget made there may set off changes to other rows.
class CollapsibleItem : public Item {
 public:
  CollapsibleItem(PileWidget* pile, int index, int height, Counters* counters) : Item(pile, index, height, counters) {
    setCachedHeight(height);
  }

  bool isCollapsed() const { return m_collapsed; }
  void setCollapsed(bool collapsed) {
    m_collapsed = collapsed;
    if (collapsed) delete m_widget.data();
    pileWidget()->requestItemsLayout();
  }
  int heightForWidth(int width) const override { return m_collapsed ? 0 : Item::heightForWidth(width); }
  void onViewportEnter() override {
    if (m_collapsed) return;
    Item::onViewportEnter();
    if (onEnter) std::exchange(onEnter, {})();
  }

  std::function<void()> onEnter;

 private:
  bool m_collapsed = true;
};

// Counts its layouts and can stay at the end while items arrive, like a history of messages.
class CountingPile : public PileWidget {
 public:
  using PileWidget::PileWidget;
  int layoutRequests = 0;
  bool stickToEnd = false;
  using PileWidget::isLayoutOutdated;

 protected:
  void viewportLayoutRequestEvent(QEvent* event) override {
    ++layoutRequests;
    if (stickToEnd) {
      layoutForOffset(itemsTotalHeight());
    } else {
      PileWidget::viewportLayoutRequestEvent(event);
    }
  }
};

int variedHeight(int index) { return 20 + (index * 37) % 91; }

void settle() { QApplication::processEvents(); }

QRect geometryOf(const PileWidgetItem* item) { return item->itemGeometry(); }

void sendWheel(QWidget* viewport, int angleDeltaY) {
  const QPointF inside(10, 10);
  QWheelEvent wheel(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
}

class PileWidgetTest : public ::testing::Test {
 public:
  void SetUp() override {
    pile = std::make_unique<CountingPile>();
    pile->resize(300, 400);
  }

  // Items of the given heights (an empty function: varied heights), shown and laid out. Items
  // that know their height measure as it without a widget; the others as the default estimate.
  void fill(int count, const std::function<int(int)>& height = {}, int area = 0, bool knowHeight = false) {
    QList<PileWidgetItem*> items;
    for (int i = 0; i < count; ++i) {
      auto* added = new Item(pile.get(), i, height ? height(i) : variedHeight(i), &counters, area);
      if (knowHeight) added->setCachedHeight(height ? height(i) : variedHeight(i));
      items.append(added);
    }
    pile->appendItems(items);
    pile->show();
    settle();
  }

  Item* item(int index) const { return static_cast<Item*>(pile->itemAt(index)); }
  int viewportHeight() const { return pile->viewport()->height(); }

  // Every item intersecting the viewport owns a shown widget where the pile put it; no other does.
  // Tops follow each other from the top padding.
  void expectOnlyVisibleRowsOwnWidgets() {
    int withWidget = 0;
    int visible = 0;
    int expectedTop = pile->viewport()->contentsMargins().top();
    for (int i = 0; i < pile->itemCount(); ++i) {
      const PileWidgetItem* current = pile->itemAt(i);
      ASSERT_EQ(geometryOf(current).top(), expectedTop) << "item " << i;
      expectedTop += geometryOf(current).height();
      ASSERT_EQ(current->widget() != nullptr, current->isInViewport()) << "item " << i;
      if (current->isInViewport()) ++visible;
      if (current->widget()) {
        ++withWidget;
        EXPECT_TRUE(current->widget()->isVisible()) << "item " << i;
        EXPECT_EQ(current->widget()->geometry(), current->widgetGeometryInViewport()) << "item " << i;
      }
    }
    EXPECT_EQ(counters.rowsAlive, withWidget);
    EXPECT_GT(visible, 0);
    EXPECT_EQ(pile->verticalScrollBar()->value(), pile->verticalOffset());
    EXPECT_EQ(pile->verticalScrollBar()->maximum(), pile->maxVerticalOffset());
  }

  // Where each row with a widget sits in the viewport.
  std::map<int, QRect> rowsOnScreen() const {
    std::map<int, QRect> rows;
    for (const PileWidgetItem* current : pile->items()) {
      if (current->widget()) rows[static_cast<const Item*>(current)->index()] = current->widget()->geometry();
    }
    return rows;
  }

  Counters counters;
  std::unique_ptr<CountingPile> pile;
};

TEST_F(PileWidgetTest, TenThousandRowsOwnOnlyTheWidgetsInView) {
  fill(10000);
  expectOnlyVisibleRowsOwnWidgets();
  EXPECT_LE(counters.rowsAlive, viewportHeight() / 20 + 2);
  EXPECT_EQ(item(0)->widgetGeometryInViewport(), QRect(0, 0, 300, variedHeight(0)));

  // Page steps of the scroll bar and wheel turns scroll incrementally, each with a signal. A step
  // and the events it posts measure and place only the rows on screen and those entering it.
  QSignalSpy offsets(pile.get(), &PileWidget::verticalOffsetChanged);
  for (int step = 0; step < 30; ++step) {
    counters.measured = 0;
    counters.touched = 0;
    const int before = pile->verticalOffset();
    pile->triggerScrollBarAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    EXPECT_EQ(pile->verticalOffset(), before + viewportHeight());
    EXPECT_LT(counters.measured, 60) << "step " << step;
    EXPECT_LT(counters.touched, 60) << "step " << step;
    expectOnlyVisibleRowsOwnWidgets();
  }
  EXPECT_EQ(offsets.count(), 30);
  for (int step = 0; step < 10; ++step) {
    const int before = pile->verticalOffset();
    sendWheel(pile->viewport(), -120);
    settle();
    EXPECT_EQ(pile->verticalOffset(), before + 120);
    expectOnlyVisibleRowsOwnWidgets();
  }
  for (int step = 0; step < 15; ++step) {
    pile->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    sendWheel(pile->viewport(), 200);
    settle();
    expectOnlyVisibleRowsOwnWidgets();
  }
  EXPECT_EQ(offsets.count(), 70);

  // A drag of more than one and a half pages lays everything out again.
  counters.measured = 0;
  const int middle = pile->maxVerticalOffset() / 2;
  const int middleIndex = pile->itemIndexForOffset(middle);
  pile->verticalScrollBar()->setValue(middle);
  // Rows measured for the first time move the offset, not the row shown at it.
  EXPECT_EQ(pile->itemIndexForOffset(pile->verticalOffset()), middleIndex);
  EXPECT_GE(counters.measured, 10000);
  expectOnlyVisibleRowsOwnWidgets();
  counters.measured = 0;
  pile->verticalScrollBar()->setValue(pile->verticalOffset() + viewportHeight() * 3 / 2);
  EXPECT_LT(counters.measured, 60);
  expectOnlyVisibleRowsOwnWidgets();

  // At the end the last row ends at the viewport's bottom.
  pile->triggerScrollBarAction(QAbstractSlider::SliderToMaximum);
  expectOnlyVisibleRowsOwnWidgets();
  EXPECT_EQ(pile->verticalOffset(), pile->maxVerticalOffset());
  EXPECT_EQ(item(9999)->widgetGeometryInViewport().bottom() + 1, viewportHeight());
  EXPECT_EQ(pile->itemsTotalHeight(), geometryOf(item(9999)).bottom() + 1);
  writeScreenshot(pile.get(), QStringLiteral("pile-at-end"));
}

TEST_F(PileWidgetTest, RowsBelowTheViewportFollowTheOffset) {
  // Every item keeps its place whether it was measured or not: after any scroll, the rectangle of
  // each widgetless item below the visible ones is where it would be drawn.
  fill(3000);
  for (int step = 0; step < 40; ++step) {
    pile->scrollContentsBy(step % 3 == 2 ? -viewportHeight() / 2 : viewportHeight());
    const int offset = pile->verticalOffset();
    const int last = pile->itemIndexForOffset(offset + viewportHeight());
    for (int i = last + 1; i < pile->itemCount(); i += 97) {
      EXPECT_EQ(item(i)->widgetGeometryInViewport(), geometryOf(item(i)).translated(0, -offset)) << i;
    }
    expectOnlyVisibleRowsOwnWidgets();
  }
}

TEST_F(PileWidgetTest, AMixOfScrollsAndChangesKeepsEveryRowInPlace) {
  // Rows measure as the default estimate until first shown, so scrolling into new ground and back
  // moves the rows past the visible ones; changes land above, inside and below the visible rows.
  fill(2000);
  std::mt19937 random(25);
  const auto below = [&](int bound) { return int(random() % unsigned(bound)); };
  int nextIndex = 2000;
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    switch (below(10)) {
      case 0:
      case 1:
        pile->triggerScrollBarAction(QAbstractSlider::SliderPageStepAdd);
        break;
      case 2:
        pile->triggerScrollBarAction(QAbstractSlider::SliderPageStepSub);
        break;
      case 3:
        sendWheel(pile->viewport(), below(2) ? -90 : 150);
        break;
      case 4:
        pile->verticalScrollBar()->setValue(below(pile->maxVerticalOffset() + 1));
        break;
      case 5:
        pile->insertItem(below(pile->itemCount() + 1), new Item(pile.get(), nextIndex++, variedHeight(step), &counters));
        break;
      case 6:
        pile->removeItemAt(below(pile->itemCount()));
        break;
      case 7:
        pile->moveItem(below(pile->itemCount()), below(pile->itemCount()));
        break;
      case 8: {
        Item* changed = item(below(pile->itemCount()));
        changed->setRowHeight(variedHeight(step + 5));
        if (!changed->widget()) changed->setCachedHeight(variedHeight(step + 5));
        pile->requestItemsLayout();
        break;
      }
      default:
        pile->scrollContentsBy(below(2) ? viewportHeight() / 3 : -viewportHeight());
        break;
    }
    settle();
    expectOnlyVisibleRowsOwnWidgets();
    const int offset = pile->verticalOffset();
    for (int i = pile->itemIndexForOffset(offset + viewportHeight()) + 1; i < pile->itemCount(); ++i) {
      ASSERT_EQ(item(i)->widgetGeometryInViewport(), geometryOf(item(i)).translated(0, -offset)) << i;
    }
    if (HasFatalFailure()) return;
  }
}

TEST_F(PileWidgetTest, ARowThatAsksForMoreRoomIsLaidOutAgain) {
  fill(40, [](int) { return 50; }, 0, true);
  pile->setVerticalOffset(500);
  settle();
  const int requests = pile->layoutRequests;
  const QRect next = item(12)->widget()->geometry();
  // The row's widget alone changes: Qt's layout request reaches the pile through the event loop.
  static_cast<Row*>(item(11)->widget())->setRowHeight(80);
  settle();
  EXPECT_EQ(pile->layoutRequests, requests + 1);
  EXPECT_EQ(item(12)->widget()->geometry(), next.translated(0, 30));
  expectOnlyVisibleRowsOwnWidgets();

  // A request of the pile's own reaches a subclass even when a layout ran in between.
  pile->appendItem(new Item(pile.get(), 40, 50, &counters));
  pile->setVerticalOffset(0);
  settle();
  EXPECT_EQ(pile->layoutRequests, requests + 2);
}

TEST_F(PileWidgetTest, HiddenWidgetsOfASubclassFollowTheirItems) {
  QList<PileWidgetItem*> items;
  for (int i = 0; i < 400; ++i) items.append(new HidingItem(pile.get(), i, variedHeight(i), &counters));
  pile->appendItems(items);
  pile->show();
  settle();
  for (int step = 0; step < 30; ++step) {
    pile->triggerScrollBarAction(step % 4 == 3 ? QAbstractSlider::SliderSingleStepSub
                                               : QAbstractSlider::SliderPageStepAdd);
    for (const PileWidgetItem* current : pile->items()) {
      if (!current->widget()) continue;
      EXPECT_EQ(current->widget()->isVisible(), current->isInViewport()) << current->itemIndex();
      // A kept widget is where its item is, unless it was left above the visible ones.
      if (geometryOf(current).top() >= pile->verticalOffset()) {
        EXPECT_EQ(current->widget()->geometry(), geometryOf(current).translated(0, -pile->verticalOffset()));
      }
    }
  }
  EXPECT_GT(counters.rowsAlive, 30);
}

TEST_F(PileWidgetTest, VisibleRowsStayStillWhileRowsAboveChange) {
  struct Case {
    const char* name;
    std::function<void(PileWidgetTest&)> change;
    int offsetShift;
  };
  const Case cases[] = {
      {"ten rows inserted above",
       [](PileWidgetTest& t) {
         for (int i = 0; i < 10; ++i) {
           auto* added = new Item(t.pile.get(), 1000 + i, 30, &t.counters);
           added->setCachedHeight(30);
           t.pile->insertItem(10, added);
         }
       },
       300},
      {"a row above grows", [](PileWidgetTest& t) { t.item(5)->setCachedHeight(90); }, 40},
      {"a row above is removed", [](PileWidgetTest& t) { t.pile->removeItemAt(3); }, -50},
      {"a row above moves below", [](PileWidgetTest& t) { t.pile->moveItem(3, 150); }, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    counters = Counters();
    fill(200, [](int) { return 50; }, 0, true);
    pile->setVerticalOffset(5020);
    const std::map<int, QRect> before = rowsOnScreen();
    const int offset = pile->verticalOffset();
    ASSERT_EQ(offset, 5020);
    c.change(*this);
    pile->requestItemsLayout();
    settle();
    EXPECT_EQ(pile->verticalOffset(), offset + c.offsetShift);
    EXPECT_EQ(rowsOnScreen(), before);
    EXPECT_EQ(pile->layoutRequests, 2);
    expectOnlyVisibleRowsOwnWidgets();
  }
}

TEST_F(PileWidgetTest, AGrowingAnchorRowKeepsItsBottomEdge) {
  fill(100, [](int) { return 50; }, 0, true);
  pile->setVerticalOffset(1020);  // 20 px into row 20
  const QRect anchorBefore = item(20)->widget()->geometry();
  const QRect nextBefore = item(21)->widget()->geometry();
  item(20)->setRowHeight(90);
  pile->relayoutItems();
  EXPECT_EQ(pile->verticalOffset(), 1060);
  EXPECT_EQ(item(20)->widget()->geometry().bottom(), anchorBefore.bottom());
  EXPECT_EQ(item(20)->widget()->height(), 90);
  EXPECT_EQ(item(21)->widget()->geometry(), nextBefore);
  expectOnlyVisibleRowsOwnWidgets();
}

TEST_F(PileWidgetTest, NarrowingKeepsTheShareOfTheAnchorRowAboveTheEdge) {
  // 12,000 px² rows: 40 px high at 300 px, 80 px at 150 px.
  fill(100, [](int) { return 40; }, 12000, true);
  ASSERT_EQ(geometryOf(item(0)).height(), 40);
  pile->setVerticalOffset(geometryOf(item(30)).top() + 12);  // 30 % into row 30
  pile->resize(150, 400);
  settle();
  const QRect anchor = geometryOf(item(30));
  EXPECT_EQ(anchor.height(), 80);
  EXPECT_EQ(pile->verticalOffset() - anchor.top(), 24);
  expectOnlyVisibleRowsOwnWidgets();

  // Widening at the end stays at the end.
  pile->triggerScrollBarAction(QAbstractSlider::SliderToMaximum);
  pile->resize(300, 400);
  settle();
  EXPECT_EQ(pile->verticalOffset(), pile->maxVerticalOffset());
  EXPECT_EQ(item(99)->widgetGeometryInViewport().bottom() + 1, viewportHeight());
}

TEST_F(PileWidgetTest, AppendingAtTheEndShowsTheNewLastRowAboveTheBottomPadding) {
  pile->viewport()->setContentsMargins(0, 6, 0, 10);
  fill(50);
  EXPECT_EQ(geometryOf(item(0)).top(), 6);
  pile->triggerScrollBarAction(QAbstractSlider::SliderToMaximum);
  const int end = pile->maxVerticalOffset();
  ASSERT_GT(end, 0);
  pile->appendItem(new Item(pile.get(), 50, 70, &counters));
  settle();
  pile->setVerticalOffset(pile->itemsTotalHeight() + 500);
  EXPECT_EQ(pile->verticalOffset(), pile->maxVerticalOffset());
  EXPECT_EQ(item(50)->widgetGeometryInViewport().bottom() + 1, viewportHeight() - 10);

  // A history stays at its end by laying out for the end on each request.
  pile->stickToEnd = true;
  for (int i = 51; i < 55; ++i) pile->appendItem(new Item(pile.get(), i, 33, &counters));
  settle();
  EXPECT_EQ(item(54)->widgetGeometryInViewport().bottom() + 1, viewportHeight() - 10);
  EXPECT_EQ(item(54)->widget()->height(), 33);
  expectOnlyVisibleRowsOwnWidgets();
}

TEST_F(PileWidgetTest, InsertionsLayOutOnceAndPlaceNewRowsAfterTheirPredecessor) {
  fill(20, [](int) { return 30; });
  const int requests = pile->layoutRequests;
  for (int i = 0; i < 5; ++i) pile->insertItem(2, new Item(pile.get(), 100 + i, 25, &counters));
  pile->insertItem(-7, new Item(pile.get(), 200, 25, &counters));
  pile->insertItem(4, nullptr);
  pile->insertItems(0, {});
  // Before the layout the new rows wait with no height right after the row before them.
  EXPECT_EQ(geometryOf(item(2)), QRect(0, 60, 300, 0));
  EXPECT_EQ(geometryOf(item(25)).top(), geometryOf(item(24)).bottom() + 1);
  EXPECT_EQ(static_cast<Item*>(pile->items().last())->index(), 200);
  settle();
  EXPECT_EQ(pile->layoutRequests, requests + 1);
  EXPECT_EQ(pile->itemCount(), 26);
  EXPECT_EQ(geometryOf(item(2)), QRect(0, 60, 300, 25));
  EXPECT_EQ(item(6)->index(), 100);
  for (int i = 0; i < pile->itemCount(); ++i) EXPECT_EQ(pile->itemIndex(item(i)), i);
  expectOnlyVisibleRowsOwnWidgets();

  // Several at once, at an index past the end: appended in their order.
  pile->insertItems(99, {new Item(pile.get(), 300, 10, &counters), nullptr, new Item(pile.get(), 301, 10, &counters)});
  settle();
  EXPECT_EQ(pile->itemCount(), 28);
  EXPECT_EQ(item(27)->index(), 301);
  EXPECT_EQ(pile->layoutRequests, requests + 2);
}

TEST_F(PileWidgetTest, RowsThatStopCollapsingGetWidgetsExactlyWhenTheyLandInView) {
  struct Case {
    const char* name;
    // The rows that stop collapsing, turn by turn; several in one turn share one pending request.
    std::vector<std::vector<int>> turns;
    // When this row first gets its widget, in the middle of a layout, that one stops collapsing.
    int enteringRow = -1;
    int thenRow = -1;
  };
  const Case cases[] = {
      {"one per turn, the last below the viewport", {{6}, {1}, {3}, {0}, {4}, {2}, {5}, {7}, {8}}},
      {"several per turn, in no order", {{2, 9, 5}, {8, 4}, {0, 7, 1, 3, 6}}},
      {"one above set off by another's widget", {{0, 2}, {3}}, 3, 1},
      {"one set off that lands below the viewport", {{0, 1, 2, 3, 4, 5, 6, 7}}, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pile.reset();
    counters = {};
    pile = std::make_unique<CountingPile>();
    pile->resize(300, 400);
    QList<PileWidgetItem*> items;
    for (int i = 0; i < 10; ++i) items.append(new CollapsibleItem(pile.get(), i, 70, &counters));
    pile->appendItems(items);
    pile->show();
    settle();
    auto row = [&](int index) { return static_cast<CollapsibleItem*>(pile->itemAt(index)); };
    if (c.enteringRow >= 0) row(c.enteringRow)->onEnter = [&] { row(c.thenRow)->setCollapsed(false); };
    // Rows not yet laid out at their height, or with a widget out of view, or none in view.
    auto mismatches = [&] {
      QStringList wrong;
      for (int i = 0; i < pile->itemCount(); ++i) {
        const bool laidOut = geometryOf(row(i)).height() == (row(i)->isCollapsed() ? 0 : 70);
        const bool widgetExpected = !row(i)->isCollapsed() && row(i)->isInViewport();
        if (!laidOut || (row(i)->widget() != nullptr) != widgetExpected) wrong.append(QString::number(i));
      }
      return wrong.join(QLatin1Char(',')).toStdString();
    };
    for (const std::vector<int>& turn : c.turns) {
      for (const int index : turn) row(index)->setCollapsed(false);
      // The turn's request, then one that its layout set off.
      settle();
      settle();
      EXPECT_EQ(mismatches(), "");
    }
    // Rows appearing below the top leave the offset alone, and no row widget is left over.
    EXPECT_EQ(pile->verticalOffset(), 0);
    int withWidget = 0;
    for (const PileWidgetItem* current : pile->items()) withWidget += current->widget() ? 1 : 0;
    EXPECT_EQ(counters.rowsAlive, withWidget);
  }
}

// A run of rows given a new order in one call, as a list of rooms takes the order of their latest
// messages: rows that stay keep their place in the order given and their measured height, the others
// of the run go with their widgets, new rows are measured at the next layout, and each row of the
// run is given its index once, however many of them move.
TEST_F(PileWidgetTest, ARunOfRowsTakesItsNewOrderInOnePass) {
  fill(3000, [](int index) { return 20 + index % 7; }, 0, true);
  const QList<PileWidgetItem*> before = pile->items();
  const std::map<int, QRect> onScreen = rowsOnScreen();
  // Rows [100, 3000): the even ones first, newest first, then the odd ones but row 101, and two new.
  QList<PileWidgetItem*> order;
  for (int i = 2998; i >= 100; i -= 2) order.append(before.at(i));
  auto* fresh = new Item(pile.get(), 5000, 33, &counters);
  fresh->setCachedHeight(33);
  order.insert(10, fresh);
  for (int i = 103; i < 3000; i += 2) order.append(before.at(i));
  order.append(new Item(pile.get(), 5001, 44, &counters));
  const qint64 assignments = pile->indexAssignmentCount();
  pile->replaceItems(100, 2900, order);
  EXPECT_EQ(pile->indexAssignmentCount() - assignments, order.size());
  settle();

  EXPECT_EQ(pile->items(), before.mid(0, 100) + order);
  for (int index = 0; index < pile->itemCount(); ++index) ASSERT_EQ(pile->itemIndex(pile->itemAt(index)), index);
  EXPECT_EQ(geometryOf(before.at(2998)).top(), geometryOf(before.at(99)).bottom() + 1);
  EXPECT_EQ(geometryOf(before.at(2998)).height(), 20 + 2998 % 7);
  EXPECT_EQ(geometryOf(fresh).height(), 33);
  EXPECT_EQ(rowsOnScreen(), onScreen) << "the rows in view before the run stay still";
  expectOnlyVisibleRowsOwnWidgets();

  // The new row at the end is measured as it comes into view; a moved row gets its widget where
  // it now stands.
  pile->triggerScrollBarAction(QAbstractSlider::SliderToMaximum);
  settle();
  EXPECT_EQ(geometryOf(pile->itemAt(pile->itemCount() - 1)).height(), 44);
  expectOnlyVisibleRowsOwnWidgets();
  pile->setVerticalOffset(geometryOf(before.at(2998)).top());
  settle();
  expectOnlyVisibleRowsOwnWidgets();
  EXPECT_NE(before.at(2998)->widget(), nullptr);
}

TEST_F(PileWidgetTest, ANewOrderThatBreaksThePileLogsAndChangesNothing) {
  fill(6, [](int) { return 30; });
  const QList<PileWidgetItem*> order = pile->items();
  const QString outside = QStringLiteral("PileWidgetItem at index 5 cannot be placed again in [1, 4).");
  const QString twice = QStringLiteral("PileWidgetItem at index 2 cannot be placed again in [1, 4).");
  struct Case {
    const char* name;
    QList<PileWidgetItem*> items;
    QStringList logged;
  };
  const Case cases[] = {
      {"an item after the run", {order[3], order[5], order[1]}, {outside}},
      {"an item given twice", {order[2], order[2], order[1]}, {twice}},
      {"the run as it stands, with a null", {order[1], nullptr, order[2], order[3]}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int requests = pile->layoutRequests;
    LogCapture log;
    pile->replaceItems(1, 3, c.items);
    settle();
    EXPECT_EQ(log.messages(QtCriticalMsg), c.logged);
    EXPECT_EQ(pile->items(), order);
    EXPECT_EQ(pile->layoutRequests, requests) << "nothing to lay out";
  }

  // A range past the end is clamped: the run [4, 6) is emptied, its rows' widgets with it.
  LogCapture log;
  pile->replaceItems(4, 99, {});
  settle();
  EXPECT_EQ(pile->items(), order.mid(0, 4));
  EXPECT_EQ(counters.rowsAlive, 4);
  EXPECT_EQ(log.count(), 0);
}

TEST_F(PileWidgetTest, OutOfRangeMovesAndRemovalsLogAndChangeNothing) {
  fill(5, [](int) { return 30; });
  const QList<PileWidgetItem*> order = pile->items();
  struct Case {
    std::function<void(PileWidget&)> call;
    const char* message;
  };
  const Case cases[] = {
      {[](PileWidget& p) { p.moveItem(7, 0); }, "PileWidgetItem index (7) is out of range."},
      {[](PileWidget& p) { p.moveItem(-1, 2); }, "PileWidgetItem index (-1) is out of range."},
      {[](PileWidget& p) { p.removeItemAt(5); }, "PileWidgetItem index (5) is out of range."},
      {[](PileWidget& p) { p.removeItemAt(-3); }, "PileWidgetItem index (-3) is out of range."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    LogCapture log;
    c.call(*pile);
    settle();
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(pile->items(), order);
  }

  LogCapture log;
  pile->moveItem(3, 3);
  Item outsider(pile.get(), 9, 30, &counters);
  pile->removeItem(&outsider);
  pile->removeItem(nullptr);
  EXPECT_EQ(pile->items(), order);
  EXPECT_EQ(pile->itemIndex(&outsider), -1);

  pile->moveItem(2, 99);
  EXPECT_EQ(pile->items(), (QList<PileWidgetItem*>{order[0], order[1], order[3], order[4], order[2]}));
  settle();
  EXPECT_EQ(geometryOf(order[2]).top(), 120);
  EXPECT_EQ(pile->itemIndex(order[2]), 4);
  pile->removeItem(order[0]);
  settle();
  EXPECT_EQ(pile->itemCount(), 4);
  EXPECT_EQ(geometryOf(order[1]).top(), 0);
  EXPECT_EQ(log.count(), 0);
  expectOnlyVisibleRowsOwnWidgets();
}

TEST_F(PileWidgetTest, ClearResetsTheRange) {
  fill(1000);
  pile->setVerticalOffset(20000);
  ASSERT_GT(counters.rowsAlive, 0);
  QSignalSpy offsets(pile.get(), &PileWidget::verticalOffsetChanged);
  pile->clear();
  EXPECT_EQ(counters.rowsAlive, 0);
  EXPECT_EQ(pile->itemCount(), 0);
  EXPECT_EQ(pile->verticalOffset(), 0);
  EXPECT_EQ(pile->verticalScrollBar()->minimum(), 0);
  EXPECT_EQ(pile->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(offsets.count(), 1);
  EXPECT_EQ(pile->itemsTotalHeight(), 0);
  settle();

  fill(100);
  EXPECT_EQ(pile->verticalScrollBar()->maximum(), pile->maxVerticalOffset());
  expectOnlyVisibleRowsOwnWidgets();
}

TEST_F(PileWidgetTest, ScrollingPastEitherEndDoesNothing) {
  fill(100);
  QSignalSpy offsets(pile.get(), &PileWidget::verticalOffsetChanged);
  pile->scrollContentsBy(-10);
  EXPECT_EQ(pile->verticalOffset(), 0);
  pile->setVerticalOffset(pile->maxVerticalOffset());
  const int end = pile->verticalOffset();
  offsets.clear();
  pile->scrollContentsBy(10);
  sendWheel(pile->viewport(), -120);
  EXPECT_EQ(pile->verticalOffset(), end);
  EXPECT_EQ(offsets.count(), 0);
  pile->scrollContentsBy(-10);
  EXPECT_EQ(pile->verticalOffset(), end - 10);
  EXPECT_EQ(offsets.count(), 1);
}

TEST_F(PileWidgetTest, ViewportAndScrollBarGeometry) {
  pile->setViewportMargins(QMargins(5, 6, 7, 8));
  EXPECT_EQ(pile->viewport()->geometry(), QRect(5, 6, 288, 386));
  const int barWidth = DpiInfo(pile.get()).dipToLogicalX(8);
  EXPECT_EQ(pile->verticalScrollBar()->geometry(), QRect(300 - barWidth, 6, barWidth, 386));
  pile->setViewportMargins(QMargins(200, 300, 200, 0));
  EXPECT_EQ(pile->viewport()->geometry(), QRect(0, 300, 300, 100));
  EXPECT_EQ(pile->focusProxy(), pile->viewport());

  // Paddings inside the viewport: the contents rectangle moves every row.
  pile->setViewportMargins(QMargins());
  fill(30, [](int) { return 40; }, 0, true);
  EXPECT_EQ(pile->verticalScrollBar()->pageStep(), 400);
  EXPECT_EQ(pile->verticalScrollBar()->singleStep(), 80);
  pile->setVerticalOffset(200);
  pile->viewport()->setContentsMargins(10, 20, 10, 30);
  settle();
  EXPECT_EQ(geometryOf(item(0)), QRect(10, 20, 280, 40));
  EXPECT_EQ(pile->itemsTotalHeight(), 20 + 30 * 40 + 30);
  EXPECT_EQ(pile->verticalOffset(), 220);
  expectOnlyVisibleRowsOwnWidgets();
}

// Until the pile places an item, the item stands as an empty row at the top of the viewport's
// content, across its width: a subclass that makes a widget before the item is placed gives it that.
TEST_F(PileWidgetTest, AnItemNotPlacedYetIsAnEmptyRowAtTheTopOfTheContent) {
  const struct {
    const char* name;
    QMargins padding;
  } cases[] = {
      {"no padding", QMargins()},
      {"padding", QMargins(7, 3, 5, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    pile->show();
    settle();
    pile->viewport()->setContentsMargins(c.padding);
    const int width = pile->viewport()->width() - c.padding.left() - c.padding.right();
    ASSERT_GT(width, 200);
    const Item alone(pile.get(), 0, 40, &counters);
    EXPECT_EQ(alone.widgetGeometryInViewport(), QRect(0, 0, width, 0)) << "made, not inserted";
    auto* placed = new Item(pile.get(), 1, 40, &counters);
    pile->appendItem(placed);
    EXPECT_EQ(placed->widgetGeometryInViewport(), QRect(0, 0, width, 0)) << "inserted, not laid out";
    settle();
    EXPECT_EQ(placed->widgetGeometryInViewport(), QRect(c.padding.left(), c.padding.top(), width, 40));
    EXPECT_EQ(placed->widget()->geometry(), placed->widgetGeometryInViewport());
  }
}

// A pile filled and not laid out yet (a history made hidden) has no height: asked for its end, it
// lays out from its last row in that one layout, as it does once its rows have heights. So do
// rows appended below rows laid out at the end (a burst of messages): that one layout makes widgets
// only for the last rows, which it shows.
TEST_F(PileWidgetTest, AnUnmeasuredPileAskedForItsEndReachesItInOneLayout) {
  const struct {
    const char* name;
    QMargins padding;
    int offset;
    int laidOutBefore;  // rows laid out at the end before the unmeasured ones come
  } cases[] = {
      {"just past the top", QMargins(), 1, 0},
      {"far past the end", QMargins(), 1'000'000, 0},
      {"padding", QMargins(4, 5, 6, 7), 1, 0},
      {"padding at the top only", QMargins(0, 9, 0, 0), 1, 0},
      {"appended below rows at the end", QMargins(), 1'000'000, 50},
      {"appended below rows at the end, padding", QMargins(4, 5, 6, 7), 1'000'000, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    counters = Counters();
    pile->viewport()->setContentsMargins(c.padding);
    if (c.laidOutBefore > 0) {
      fill(c.laidOutBefore, [](int) { return 30; });
      pile->setVerticalOffset(c.offset);
      ASSERT_EQ(pile->verticalOffset(), pile->maxVerticalOffset());
    }
    const int maxBefore = pile->maxVerticalOffset();
    QList<PileWidgetItem*> items;
    for (int i = 0; i < 200; ++i) {
      auto* added = new Item(pile.get(), c.laidOutBefore + i, 30, &counters);
      added->setCachedHeight(30);
      items.append(added);
    }
    pile->appendItems(items);
    ASSERT_EQ(pile->maxVerticalOffset(), maxBefore);
    const int madeBefore = counters.rowsMade;
    pile->setVerticalOffset(c.offset);
    EXPECT_GT(pile->maxVerticalOffset(), maxBefore);
    EXPECT_EQ(pile->verticalOffset(), pile->maxVerticalOffset());
    EXPECT_TRUE(pile->items().last()->isInViewport());
    EXPECT_FALSE(pile->items().first()->isInViewport());
    EXPECT_EQ(pile->verticalScrollBar()->value(), pile->verticalOffset());
    int inView = 0;
    for (const PileWidgetItem* row : pile->items()) inView += row->isInViewport() ? 1 : 0;
    EXPECT_EQ(counters.rowsMade - madeBefore, inView);
  }
}

// A subclass may skip a layout request that a layout has answered since; whatever the pile is
// asked for after that layout began, or a row that measures differently, outdates it again.
TEST_F(PileWidgetTest, ALayoutIsOutdatedByWhatChangedSinceItBegan) {
  fill(60, [](int) { return 30; });
  ASSERT_FALSE(pile->isLayoutOutdated()) << "laid out as it showed";
  const struct {
    const char* name;
    std::function<void()> change;
    bool pilesOwnRequest;
  } cases[] = {
      {"a request", [&] { pile->requestItemsLayout(); }, true},
      {"an insertion", [&] { pile->insertItem(3, new Item(pile.get(), 100, 30, &counters)); }, true},
      {"a removal", [&] { pile->removeItemAt(4); }, true},
      {"a move", [&] { pile->moveItem(1, 7); }, true},
      {"a row in view that grows",
       [&] { item(pile->itemIndexForOffset(pile->verticalOffset()))->setRowHeight(55); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_TRUE(pile->isLayoutOutdated());
    pile->relayoutItems();
    EXPECT_FALSE(pile->isLayoutOutdated());
    // A request the pile posted still reaches the subclass, which decides; Qt's request for a
    // row that measured differently does not once the layout has taken the new height.
    const int requests = pile->layoutRequests;
    settle();
    EXPECT_EQ(pile->layoutRequests, requests + (c.pilesOwnRequest ? 1 : 0));
    EXPECT_FALSE(pile->isLayoutOutdated());
    expectOnlyVisibleRowsOwnWidgets();
  }

  // A row made as the layout reaches it asks for another: that request is not answered by the
  // layout it came from.
  auto* late = new CollapsibleItem(pile.get(), 200, 30, &counters);
  late->setCollapsed(false);
  late->onEnter = [&] { pile->requestItemsLayout(); };
  pile->insertItem(pile->itemIndexForOffset(pile->verticalOffset()) + 1, late);
  pile->relayoutItems();
  ASSERT_NE(late->widget(), nullptr);
  EXPECT_TRUE(pile->isLayoutOutdated());
}

TEST_F(PileWidgetTest, KineticScrollEventsScrollTheRows) {
  fill(500, {}, 0, true);
  pile->setVerticalOffset(1000);
  QScrollPrepareEvent prepare(QPointF(10, 10));
  QApplication::sendEvent(pile->viewport(), &prepare);
  EXPECT_TRUE(prepare.isAccepted());
  EXPECT_EQ(prepare.contentPos(), QPointF(0, 1000));
  EXPECT_EQ(prepare.contentPosRange(), QRectF(0, 0, 0, pile->maxVerticalOffset()));
  EXPECT_EQ(prepare.viewportSize(), QSizeF(300, 400));

  counters.measured = 0;
  QScrollEvent near(QPointF(0, 1150.5), QPointF(), QScrollEvent::ScrollUpdated);
  QApplication::sendEvent(pile->viewport(), &near);
  EXPECT_EQ(pile->verticalOffset(), 1151);
  EXPECT_LT(counters.measured, 60);
  QScrollEvent far(QPointF(0, 3000), QPointF(), QScrollEvent::ScrollUpdated);
  QApplication::sendEvent(pile->viewport(), &far);
  EXPECT_EQ(pile->verticalOffset(), 3000);
  EXPECT_GE(counters.measured, 500);
  expectOnlyVisibleRowsOwnWidgets();
}

TEST(PileWidgetItemTest, MeasuresItsWidgetWithinItsLimitsOrItsCachedHeight) {
  PileWidget pile;
  PileWidgetItem fresh(&pile);
  EXPECT_EQ(fresh.heightForWidth(100), 128);
  EXPECT_EQ(fresh.widget(), nullptr);
  EXPECT_EQ(fresh.itemIndex(), -1);

  Counters counters;
  struct Case {
    int height;
    int area;
    int minimum;
    int maximum;
    int expected;
  };
  const Case cases[] = {
      {50, 0, 0, QWIDGETSIZE_MAX, 50},  {50, 6000, 0, QWIDGETSIZE_MAX, 30}, {50, 0, 70, QWIDGETSIZE_MAX, 70},
      {50, 0, 0, 20, 20},               {-5, 0, 0, QWIDGETSIZE_MAX, 0},
  };
  for (const Case& c : cases) {
    Item measured(&pile, 0, c.height, &counters, c.area);
    measured.onViewportEnter();
    measured.widget()->setMinimumHeight(c.minimum);
    measured.widget()->setMaximumHeight(c.maximum);
    EXPECT_EQ(measured.heightForWidth(200), c.expected);
    // Without its widget the item remembers what it measured.
    measured.onViewportLeave();
    EXPECT_EQ(counters.rowsAlive, 0);
    EXPECT_EQ(measured.heightForWidth(10), c.expected);
  }
}

}  // namespace pile_widget_test
