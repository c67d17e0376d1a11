// The combined widget: values in and out, its one changed() signal, and its three arrangements.
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QSignalSpy>

#include "DateTimeTestSupport.h"
#include "helpers/WidgetsTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/date_time_duration/DateInputWidget.h"
#include "widgets/date_time_duration/DateTimeDurationWidget.h"
#include "widgets/date_time_duration/DurationInputWidget.h"
#include "widgets/date_time_duration/TimeInputWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace date_time_duration_widget_test {

using namespace date_time_duration_test;

TEST(DateTimeDurationWidgetTest, LabelsAndValues) {
  DateTimeDurationWidget widget;
  QStringList labels;
  // Only direct children are taken, so labels inside the three inputs do not count.
  for (const MLabel* label : widget.findChildren<MLabel*>(Qt::FindDirectChildrenOnly)) labels << label->text();
  EXPECT_EQ(labels, QStringList({"Date:", "Time:", "Duration:"}));

  QSignalSpy changed(&widget, &DateTimeDurationWidget::changed);
  const QDateTime meeting(QDate(2025, 3, 14), QTime(15, 9, 26));
  widget.setDateAndTime(meeting);
  // How many parts change depends on the values the widget starts with, the current date among
  // them, so only a lower bound can be given.
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(widget.dateAndTime(), meeting);
  EXPECT_EQ(widget.dateInput()->date(), meeting.date());
  EXPECT_EQ(widget.timeInput()->time(), meeting.time());
  changed.clear();
  widget.setDateAndTime(meeting);
  // Setting the value already held has to stay silent, or two widgets bound to each other could
  // keep signalling.
  EXPECT_EQ(changed.count(), 0);

  widget.setDuration(QTime(1, 15));
  // The duration starts at 0:30, so 1:15 changes both the hours and the minutes, and each is
  // announced on its own.
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(widget.duration(), QTime(1, 15));
  changed.clear();
  widget.setDuration(QTime(1, 15));
  EXPECT_EQ(changed.count(), 0);

  // A user's step in any input is the widget's change too.
  spinBoxOf(widget.dateInput(), "day")->stepUp();
  spinBoxOf(widget.timeInput(), "minutes")->stepUp();
  spinBoxOf(widget.durationInput(), "hours")->stepUp();
  EXPECT_EQ(changed.count(), 3);
  // The minute step takes 15:09:26 to 15:10:26: the seconds, which came in with setDateAndTime(),
  // are kept.
  EXPECT_EQ(widget.dateAndTime(), QDateTime(QDate(2025, 3, 15), QTime(15, 10, 26)));
  EXPECT_EQ(widget.duration(), QTime(2, 15));
}

enum class Arrangement { ThreeRows, TwoRows, OneRow };

// Tells the arrangement from the layout alone: a grid is three rows, a vertical box two.
// Everything else counts as one row, even a missing layout.
Arrangement arrangementOf(const QWidget& widget) {
  if (qobject_cast<QGridLayout*>(widget.layout())) return Arrangement::ThreeRows;
  const auto* box = qobject_cast<QBoxLayout*>(widget.layout());
  return box && box->direction() == QBoxLayout::TopToBottom ? Arrangement::TwoRows : Arrangement::OneRow;
}

TEST(DateTimeDurationWidgetTest, RearrangesWhenShortOfHeight) {
  // The palette is declared before the host, which gets a raw pointer to it, so that it is
  // destroyed after the host.
  auto palette = widgets_test::makePalette(false);
  auto host = widgets_test::makeHost(palette.get(), QSize(900, 400));
  auto* widget = new DateTimeDurationWidget(host.get());
  const QSize hint = widget->sizeHint();
  ASSERT_GT(hint.height(), 0);
  EXPECT_EQ(arrangementOf(*widget), Arrangement::ThreeRows);
  // Hidden widgets get their resize events only when shown.
  host->show();

  widget->resize(hint);
  EXPECT_EQ(arrangementOf(*widget), Arrangement::ThreeRows);
  writeScreenshot(widget, "three-rows");

  // One pixel less than the tall arrangement needs is enough to switch; at exactly that height,
  // just above, it still held.
  widget->resize(QSize(hint.width(), hint.height() - 1));
  ASSERT_EQ(arrangementOf(*widget), Arrangement::TwoRows);
  // The height is taken from the layout, because the widget's own sizeHint() keeps answering for
  // three rows.
  const QSize twoRows = widget->layout()->totalSizeHint();
  EXPECT_LT(twoRows.height(), hint.height());
  widget->resize(twoRows);
  EXPECT_EQ(arrangementOf(*widget), Arrangement::TwoRows);
  writeScreenshot(widget, "two-rows");

  widget->resize(QSize(twoRows.width(), twoRows.height() - 1));
  ASSERT_EQ(arrangementOf(*widget), Arrangement::OneRow);
  // The width now follows the single row's own need while the height stays one pixel short of two
  // rows, so the arrangement has to stay.
  widget->resize(QSize(widget->layout()->totalSizeHint().width(), twoRows.height() - 1));
  EXPECT_EQ(arrangementOf(*widget), Arrangement::OneRow);
  writeScreenshot(widget, "one-row");
  // It still asks for the tallest arrangement, and takes it again when given the room.
  EXPECT_EQ(widget->sizeHint().height(), hint.height());
  widget->resize(hint);
  EXPECT_EQ(arrangementOf(*widget), Arrangement::ThreeRows);
}

}  // namespace date_time_duration_widget_test
