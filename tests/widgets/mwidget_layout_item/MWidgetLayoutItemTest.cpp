#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "widgets/mwidget_layout_item/MWidgetLayoutItem.h"
#include "helpers/HintWidget.h"

namespace mwidget_layout_item_test {

using AreaWidget = widgets_test::HintWidget;

// Counts the invalidations that reach it.
class CountingLayout : public QVBoxLayout {
 public:
  using QVBoxLayout::QVBoxLayout;
  void invalidate() override {
    ++invalidations;
    QVBoxLayout::invalidate();
  }
  int invalidations = 0;
};

TEST(MWidgetLayoutItemTest, HintsIncludeTheMargins) {
  QWidget host;
  auto* widget = new AreaWidget(QSize(40, 20), true);
  widget->setParent(&host);
  widget->setMinimumSize(10, 5);
  widget->setMaximumSize(200, 100);
  MWidgetLayoutItem item(widget, QMargins(8, 3, 6, 5), QPoint(1, 1));
  EXPECT_EQ(item.sizeHint(), QSize(54, 28));
  EXPECT_EQ(item.minimumSize(), QSize(24, 13));
  EXPECT_EQ(item.maximumSize(), QSize(214, 108));
  EXPECT_TRUE(item.hasHeightForWidth());
  // 8 + 6 of the 114 go to the margins: the widget gets 100 and answers 800 / 100.
  EXPECT_EQ(item.heightForWidth(114), 3 + 5 + 8);
  EXPECT_EQ(item.minimumHeightForWidth(114), 3 + 5 + 8);
  // Without margins the item answers as the bare widget.
  item.setMargins(QMargins());
  EXPECT_EQ(item.sizeHint(), QSize(40, 20));
  EXPECT_EQ(item.heightForWidth(100), 8);

  // An unlimited widget stays unlimited.
  auto* unlimited = new AreaWidget(QSize(40, 20));
  unlimited->setParent(&host);
  MWidgetLayoutItem wide(unlimited, QMargins(8, 0, 8, 0), QPoint());
  EXPECT_EQ(wide.maximumSize(), QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX));
}

TEST(MWidgetLayoutItemTest, TheWidgetSitsInsideTheMarginsShiftedByTheOffset) {
  QWidget host;
  host.resize(100, 60);
  auto* layout = new QVBoxLayout(&host);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* widget = new AreaWidget(QSize(40, 20));
  MWidgetLayoutItem* item = MWidgetLayoutItem::addToLayout(layout, widget, QMargins(8, 0, 8, 0), QPoint(), Qt::AlignTop);
  EXPECT_EQ(widget->parentWidget(), &host);
  EXPECT_EQ(layout->itemAt(0), item);
  layout->setGeometry(QRect(0, 0, 100, 60));
  EXPECT_EQ(widget->geometry(), QRect(8, 0, 84, 20));
  EXPECT_EQ(item->geometry(), QRect(0, 0, 100, 20));

  item->setOffset(QPoint(0, 2));
  layout->setGeometry(QRect(0, 0, 100, 60));
  EXPECT_EQ(widget->geometry(), QRect(8, 2, 84, 20));

  // A slot narrower than the margins leaves the widget no room rather than a negative one.
  item->setOffset(QPoint());
  item->setGeometry(QRect(0, 0, 10, 20));
  EXPECT_EQ(widget->width(), 0);
}

TEST(MWidgetLayoutItemTest, ChangingMarginsOrOffsetLaysOutAgainButEqualValuesDoNot) {
  QWidget host;
  auto* layout = new CountingLayout(&host);
  auto* widget = new AreaWidget(QSize(40, 20));
  MWidgetLayoutItem* item = MWidgetLayoutItem::addToLayout(layout, widget, QMargins());
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

  layout->invalidations = 0;
  item->setMargins(QMargins(-4, 2, 0, 0));
  EXPECT_EQ(item->margins(), QMargins(0, 2, 0, 0));
  EXPECT_EQ(layout->invalidations, 1);
  item->setMargins(QMargins(0, 2, 0, 0));
  item->setMargins(QMargins(-1, 2, 0, 0));
  EXPECT_EQ(layout->invalidations, 1);
  item->setOffset(QPoint(3, 0));
  EXPECT_EQ(item->offset(), QPoint(3, 0));
  EXPECT_EQ(layout->invalidations, 2);
  item->setOffset(QPoint(3, 0));
  EXPECT_EQ(layout->invalidations, 2);
}

TEST(MWidgetLayoutItemTest, AWidgetMovedIntoAWindowOnScreenShows) {
  QWidget host;
  auto* layout = new QVBoxLayout(&host);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QWidget elsewhere;
  auto* label = new QLabel(QStringLiteral("moved"), &elsewhere);
  auto* hidden = new QLabel(QStringLiteral("hidden"), &elsewhere);
  hidden->hide();
  MWidgetLayoutItem::addToLayout(layout, label, QMargins(12, 4, 0, 0));
  MWidgetLayoutItem::addToLayout(layout, hidden, QMargins());
  EXPECT_EQ(label->parentWidget(), &host);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(hidden->parentWidget(), &host);
  EXPECT_TRUE(hidden->isHidden());
}

}  // namespace mwidget_layout_item_test
