/*
 * Widgets of a fixed size are put into an AdaptiveLayoutWidgetList, and the tests check how its
 * width and its column maximum decide the grid, which is filled row by row. The list owns what it
 * is given: updateWidgets drops missing widgets with a deferred delete, while clear deletes them
 * at once. Positions are read back from the real QGridLayout through cellOf.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "look/DpiInfo.h"
#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "widgets/adaptive_layout_widget_list/AdaptiveLayoutWidgetList.h"

namespace adaptive_layout_widget_list_test {

// The labels have no parent, so they leak unless a list takes them over.
QList<QWidget*> fixedWidgets(int count, const QSize& size = QSize(100, 30)) {
  QList<QWidget*> widgets;
  for (int i = 0; i < count; ++i) {
    auto* label = new QLabel(QStringLiteral("Family %1").arg(i + 1));
    label->setStyleSheet(QStringLiteral("background: #cfe1f2;"));
    label->setFixedSize(size);
    widgets.append(label);
  }
  return widgets;
}

// Where the widget sits in the grid.
QPoint cellOf(const AdaptiveLayoutWidgetList& list, QWidget* widget) {
  // The result has the column as x and the row as y; (-1, -1) stands for no grid or a widget that
  // isn't in it.
  auto* grid = qobject_cast<QGridLayout*>(list.layout());
  if (!grid) return QPoint(-1, -1);
  int row = -1;
  int column = -1;
  int rowSpan = 0;
  int columnSpan = 0;
  const int index = grid->indexOf(widget);
  if (index < 0) return QPoint(-1, -1);
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  return QPoint(column, row);
}

TEST(AdaptiveLayoutWidgetListTest, AsManyColumnsAsFitUpToTheMaximum) {
  // A window would not shrink below its grid's minimum; the list lives inside one.
  QWidget window;
  window.resize(1000, 200);
  AdaptiveLayoutWidgetList& list = *new AdaptiveLayoutWidgetList(3, &window);
  const int spacing = DpiInfo(&list).dipToLogicalX(8);
  // With a spacing of 8, two columns need 208 and three need 316, so 250 gives two.
  list.resize(250, 200);
  const QList<QWidget*> widgets = fixedWidgets(4);
  list.addWidgets(widgets);
  EXPECT_EQ(list.widgets(), widgets);
  EXPECT_EQ(list.columnCount(), 2);
  EXPECT_EQ(cellOf(list, widgets[1]), QPoint(1, 0));
  EXPECT_EQ(cellOf(list, widgets[2]), QPoint(0, 1));
  EXPECT_EQ(cellOf(list, widgets[3]), QPoint(1, 1));
  auto* grid = qobject_cast<QGridLayout*>(list.layout());
  EXPECT_EQ(grid->horizontalSpacing(), spacing);
  EXPECT_EQ(grid->contentsMargins(), QMargins());
  // The hint asks for the full three columns even while the list is laid out in two.
  EXPECT_EQ(list.sizeHint().width(), 3 * 100 + 2 * spacing);

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  struct Case {
    int width;
    int columns;
  };
  // With n columns the width needed is n * 100 + (n - 1) * spacing. For a spacing of 8, 316 just
  // fits three and 315 falls back to two; 1000 stays at the maximum, and 50 still gets one column
  // though no widget fits.
  const Case cases[] = {{300 + 2 * spacing, 3}, {1000, 3}, {300 + 2 * spacing - 1, 2}, {200 + spacing, 2}, {120, 1}, {50, 1}};
  for (const Case& c : cases) {
    list.resize(c.width, 200);
    EXPECT_EQ(list.columnCount(), c.columns) << c.width;
  }
  list.resize(250, 120);
  QCoreApplication::processEvents();
  writeScreenshot(&list, "two-columns");

  // Adding a widget already there changes nothing.
  list.addWidgets({widgets[0]});
  EXPECT_EQ(list.widgets().size(), 4);
}

TEST(AdaptiveLayoutWidgetListTest, WidgetsLeaveTheListDeletedLaterOrAtOnce) {
  AdaptiveLayoutWidgetList list(0);
  // A maximum of 0 is raised to 1, so 400 gives one column although three would fit.
  EXPECT_EQ(list.maxColumns(), 1);
  list.resize(400, 100);
  const QList<QWidget*> widgets = fixedWidgets(3);
  list.addWidgets(widgets);
  EXPECT_EQ(list.columnCount(), 1);
  QPointer<QWidget> dropped = widgets[1];
  list.updateWidgets({widgets[2], widgets[0]});
  EXPECT_EQ(list.widgets(), (QList<QWidget*>{widgets[2], widgets[0]}));
  EXPECT_EQ(cellOf(list, widgets[2]), QPoint(0, 0));
  EXPECT_EQ(cellOf(list, widgets[0]), QPoint(0, 1));
  EXPECT_FALSE(dropped.isNull());
  // Deferred deletes are asked for by type, because processEvents would not deliver them outside a
  // running event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dropped.isNull());

  QPointer<QWidget> kept = widgets[0];
  list.clear();
  // No events are processed in between, which shows the deletion is immediate. The pointers in
  // widgets dangle from here on.
  EXPECT_TRUE(kept.isNull());
  EXPECT_TRUE(list.widgets().isEmpty());
  EXPECT_EQ(list.layout(), nullptr);
  EXPECT_EQ(list.sizeHint(), list.QWidget::sizeHint());
}

}  // namespace adaptive_layout_widget_list_test
