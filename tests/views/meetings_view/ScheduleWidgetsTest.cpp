// The schedule's widgets: deferred layout of the base, the meeting boxes, the day columns and the
// grid, over the meetings of a week on the protocol peer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "views/meetings_view/impl/ScheduleBaseWidget.h"

namespace schedule_widgets_test {

using meetings_view_impl::ScheduleBaseWidget;

class CountingScheduleWidget : public ScheduleBaseWidget {
 public:
  explicit CountingScheduleWidget(QWidget* parent, QSize hint = QSize(0, 0))
      : ScheduleBaseWidget(parent), hint(hint) {}
  QSize calculateSizeHint() const override {
    ++hintCalls;
    return hint;
  }
  void doLayout() override { ++layouts; }
  QSize hint;
  mutable int hintCalls = 0;
  int layouts = 0;
};

int postedLayoutRequestsTo(QObject* receiver) {
  // Counting through a filter: sendPostedEvents delivers each request once.
  struct Counter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::LayoutRequest) ++count;
      return false;
    }
  } counter;
  receiver->installEventFilter(&counter);
  QCoreApplication::sendPostedEvents(receiver, QEvent::LayoutRequest);
  receiver->removeEventFilter(&counter);
  return counter.count;
}

TEST(ScheduleBaseWidgetTest, InvalidationsOfOnePassGiveOneLayoutAtTheTop) {
  CountingScheduleWidget top(nullptr);
  auto* middle = new CountingScheduleWidget(&top);
  auto* leafA = new CountingScheduleWidget(middle);
  auto* leafB = new CountingScheduleWidget(middle);
  QCoreApplication::sendPostedEvents();
  top.setLayoutGeo(0, 0, 100, 100);
  middle->setLayoutGeo(0, 0, 50, 50);
  leafA->setLayoutGeo(0, 0, 10, 10);
  leafB->setLayoutGeo(0, 10, 10, 10);
  EXPECT_FALSE(leafA->isLayoutDirty());
  top.layouts = 0;

  leafA->invalidateLayout();
  leafB->invalidateLayout();
  EXPECT_TRUE(middle->isLayoutDirty());
  EXPECT_TRUE(top.isLayoutDirty());
  EXPECT_TRUE(top.layoutGeo().isNull());
  EXPECT_EQ(leafA->top(), &top);
  EXPECT_EQ(postedLayoutRequestsTo(&top), 1);
  EXPECT_EQ(top.layouts, 1);
  EXPECT_FALSE(top.isRelayoutPending());
  EXPECT_EQ(postedLayoutRequestsTo(middle), 0);
}

TEST(ScheduleBaseWidgetTest, GeometryRunsLayoutOnlyWhenDirtyOrResizedAndHintsAreCached) {
  QWidget host;
  CountingScheduleWidget widget(&host, QSize(30, 40));
  QCoreApplication::sendPostedEvents();
  widget.setLayoutGeo(0, 0, 30, 40);  // dirty since construction
  EXPECT_EQ(widget.layouts, 1);
  widget.setLayoutGeo(5, 5, 30, 40);  // moved only
  EXPECT_EQ(widget.layouts, 1);
  EXPECT_EQ(widget.geometry(), QRect(5, 5, 30, 40));
  widget.setLayoutGeo(5, 5, 31, 40);
  EXPECT_EQ(widget.layouts, 2);

  EXPECT_EQ(widget.sizeHint(), QSize(30, 40));
  EXPECT_EQ(widget.sizeHint(), QSize(30, 40));
  EXPECT_EQ(widget.hintCalls, 1);

  // Only this widget: nothing posted, the host is no schedule widget anyway.
  widget.setLayoutDirty();
  EXPECT_TRUE(widget.isLayoutDirty());
  EXPECT_EQ(widget.sizeHint(), QSize(30, 40));
  EXPECT_EQ(widget.hintCalls, 2);
  EXPECT_FALSE(widget.isRelayoutPending());

  // Its own top: the request comes back to it.
  widget.invalidateLayout();
  EXPECT_TRUE(widget.isRelayoutPending());
  widget.setLayoutGeo(0, 0, 10, 10);  // pending: the pass will lay out
  EXPECT_EQ(widget.layouts, 2);
  EXPECT_EQ(postedLayoutRequestsTo(&widget), 1);
  EXPECT_EQ(widget.layouts, 3);

  // A zero hint is asked again each time.
  CountingScheduleWidget empty(&host);
  empty.sizeHint();
  empty.sizeHint();
  EXPECT_EQ(empty.hintCalls, 2);
}

TEST(ScheduleBaseWidgetTest, FullRelayoutMarksTheWholeTree) {
  CountingScheduleWidget top(nullptr);
  auto* middle = new CountingScheduleWidget(&top);
  auto* leaf = new CountingScheduleWidget(middle);
  QCoreApplication::sendPostedEvents();
  top.setLayoutGeo(0, 0, 100, 100);
  middle->setLayoutGeo(0, 0, 50, 50);
  leaf->setLayoutGeo(0, 0, 10, 10);
  leaf->fullRelayout();
  EXPECT_TRUE(top.isLayoutDirty());
  EXPECT_TRUE(middle->isLayoutDirty());
  EXPECT_TRUE(leaf->isLayoutDirty());
  EXPECT_EQ(postedLayoutRequestsTo(&top), 1);
}

}  // namespace schedule_widgets_test
