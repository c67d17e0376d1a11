// The date input: the day follows the month's length, each part wraps, years stay in 1970..2100.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>

#include <functional>

#include "DateTimeTestSupport.h"
#include "support/LogCapture.h"
#include "widgets/date_time_duration/DateInputWidget.h"

namespace date_input_test {

using namespace date_time_duration_test;

// One edit made through the spin boxes, with the date expected after it and the number of
// changed() signals it may cause.
struct DateEdit {
  const char* what;
  QDate from;
  std::function<void(DateInputWidget*)> edit;
  QDate to;
  int changes;
};

// Goes through the spin box rather than setDate(), so the widget has to correct the other parts
// itself.
void setSpinBox(DateInputWidget* input, const char* name, int value) { spinBoxOf(input, name)->setValue(value); }

TEST(DateInputTest, DayFollowsTheMonthAndEachPartWraps) {
  const DateEdit edits[] = {
      // A clamped day is announced on its own before the new month.
      {"31 January to February", QDate(2025, 1, 31), [](auto* i) { setSpinBox(i, "month", 2); }, QDate(2025, 2, 28), 2},
      {"31 January to February, leap year", QDate(2024, 1, 31), [](auto* i) { setSpinBox(i, "month", 2); },
       QDate(2024, 2, 29), 2},
      {"31 March to April", QDate(2025, 3, 31), [](auto* i) { setSpinBox(i, "month", 4); }, QDate(2025, 4, 30), 2},
      {"15 March to April", QDate(2025, 3, 15), [](auto* i) { setSpinBox(i, "month", 4); }, QDate(2025, 4, 15), 1},
      {"29 February 2024 to 2025", QDate(2024, 2, 29), [](auto* i) { setSpinBox(i, "year", 2025); },
       QDate(2025, 2, 28), 2},
      {"and back to 2024 keeps the 28th", QDate(2024, 2, 29),
       [](auto* i) {
         // 2025 cuts the 29th to the 28th, which gives two signals, one for the day and one for
         // the year. Going back to 2024 raises the day's maximum to 29 again but leaves the value
         // at 28, which gives the third.
         setSpinBox(i, "year", 2025);
         setSpinBox(i, "year", 2024);
       },
       QDate(2024, 2, 28), 3},
      {"year 2100 up", QDate(2100, 6, 1), [](auto* i) { spinBoxOf(i, "year")->stepUp(); }, QDate(1970, 6, 1), 1},
      {"year 1970 down", QDate(1970, 6, 1), [](auto* i) { spinBoxOf(i, "year")->stepDown(); }, QDate(2100, 6, 1), 1},
      {"December up, year stays", QDate(2024, 12, 5), [](auto* i) { spinBoxOf(i, "month")->stepUp(); },
       QDate(2024, 1, 5), 1},
      {"31 January day up", QDate(2024, 1, 31), [](auto* i) { spinBoxOf(i, "day")->stepUp(); }, QDate(2024, 1, 1), 1},
      {"1 February day down", QDate(2023, 2, 1), [](auto* i) { spinBoxOf(i, "day")->stepDown(); }, QDate(2023, 2, 28),
       1},
  };
  for (const DateEdit& e : edits) {
    SCOPED_TRACE(e.what);
    DateInputWidget input;
    input.setDate(e.from);
    ASSERT_EQ(input.date(), e.from);
    // The spy is made after setDate(), so the signals of the starting date are not counted.
    QSignalSpy changed(&input, &DateInputWidget::changed);
    e.edit(&input);
    EXPECT_EQ(input.date(), e.to);
    EXPECT_EQ(changed.count(), e.changes);
    // The day's maximum has to follow the month, or a later step would wrap at the wrong day:
    // after 31 January to February 2025 it is 28.
    EXPECT_EQ(spinBoxOf(&input, "day")->maximum(), e.to.daysInMonth());
    EXPECT_EQ(spinBoxOf(&input, "day")->value(), e.to.day());
  }
}

// The date given, the date read back, and whether a warning is expected on the way.
struct SetDateCase {
  QDate set;
  QDate shown;
  bool clamped;
};

// Only the year is clamped, while month and day are kept: 5 May 2200 becomes 5 May 2100, and 31
// December 1969 becomes 31 December 1970 rather than the nearer 1 January. A null date has no
// parts to keep and gives 1 January 1970, also with a warning.
TEST(DateInputTest, SetDateClampsIntoTheRange) {
  const SetDateCase cases[] = {
      {QDate(2024, 2, 29), QDate(2024, 2, 29), false},
      {QDate(1970, 1, 1), QDate(1970, 1, 1), false},
      {QDate(2100, 12, 31), QDate(2100, 12, 31), false},
      {QDate(2200, 5, 5), QDate(2100, 5, 5), true},
      {QDate(1969, 12, 31), QDate(1970, 12, 31), true},
      {QDate(), QDate(1970, 1, 1), true},
  };
  for (const SetDateCase& c : cases) {
    SCOPED_TRACE(qPrintable(c.set.toString(Qt::ISODate)));
    // A new capture for each case keeps the warning of one date from counting for the next.
    LogCapture log;
    DateInputWidget input;
    input.setDate(c.set);
    EXPECT_EQ(input.date(), c.shown);
    EXPECT_EQ(log.contains(QtWarningMsg, "out of range"), c.clamped);
  }
}

TEST(DateInputTest, StartsTodayWithTheDayFocused) {
  QWidget window;
  new QBoxLayout(QBoxLayout::LeftToRight, &window);
  // First in the focus chain: it takes the focus when the window is activated.
  auto* first = new QLineEdit(&window);
  window.layout()->addWidget(first);
  auto* input = new DateInputWidget(&window);
  window.layout()->addWidget(input);
  EXPECT_EQ(input->date(), QDate::currentDate());
  EXPECT_EQ(spinBoxOf(input, "year")->range(), std::make_pair(1970, 2100));
  // The day's range already fits the current month before anything is set.
  EXPECT_EQ(spinBoxOf(input, "day")->range(), std::make_pair(1, QDate::currentDate().daysInMonth()));
  window.show();
  QApplication::setActiveWindow(&window);
  EXPECT_EQ(window.focusWidget(), first);
  // The focus comes with the next turn of the event loop.
  QCoreApplication::processEvents();
  // A spin box hands its focus to its proxy, the inner line edit, so that is the widget to compare
  // with.
  EXPECT_EQ(window.focusWidget(), spinBoxOf(input, "day")->focusProxy());
}

}  // namespace date_input_test
