// What follows the system's locale: the clock notation of the time input and the month names of
// the date input. CTest runs this program under a 12-hour (en_US) and a 24-hour (de_DE) LC_TIME.
#include <gtest/gtest.h>

#include <QLocale>

#include <memory>

#include "widgets/date_time_duration/DateInputWidget.h"
#include "widgets/date_time_duration/DateTimeDurationWidget.h"
#include "widgets/date_time_duration/TimeInputWidget.h"
#include "widgets/date_time_duration/impl/Time12HourWidget.h"
#include "widgets/date_time_duration/impl/Time24HourWidget.h"
#include "DateTimeTestSupport.h"
#include "widgets/mlabel/MLabel.h"

namespace system_clock_test {

using namespace date_time_duration_test;

// Each test compares the widgets with what expectedSystemClock() gives for the locale in force, so
// the same bodies serve both notations.
class SystemClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_clock = expectedSystemClock();
    // Skipping here keeps the test body from running, which is why the tests can dereference
    // m_clock without a check of their own.
    if (!m_clock) GTEST_SKIP() << "LC_TIME is neither en_US.UTF-8 nor de_DE.UTF-8 (CTest sets it)";
  }

  std::optional<SystemClock> m_clock;
};

TEST_F(SystemClockTest, TimeInputTakesTheNotationOfTheSystemClock) {
  EXPECT_EQ(TimeInputWidget::isSystemClockUse12HourFormat(), m_clock->twelveHour)
      << qPrintable(QLocale::system().dateTimeFormat(QLocale::LongFormat));

  QWidget parent;
  TimeInputWidget* input = TimeInputWidget::createInstance(&parent);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->parent(), &parent);
  MSpinBox* hours = spinBoxOf(input, "hours");
  ASSERT_NE(hours, nullptr);
  // Half past midnight tells the notations apart: the same QTime reads 12 with AM in one and 00 in
  // the other.
  input->setTime(QTime(0, 30));
  QStringList labels;
  for (const MLabel* label : input->findChildren<MLabel*>()) labels << label->text();
  if (m_clock->twelveHour) {
    // The factory returns the base type, so only the cast shows which notation it chose.
    EXPECT_NE(dynamic_cast<date_time_duration_impl::Time12HourWidget*>(input), nullptr);
    EXPECT_EQ(hours->range(), std::make_pair(1, 12));
    ASSERT_NE(spinBoxOf(input, "meridiem"), nullptr);
    EXPECT_EQ(shownText(hours), "12");
    EXPECT_EQ(shownText(spinBoxOf(input, "meridiem")), "AM");
    EXPECT_EQ(labels, QStringList({":"}));
  } else {
    EXPECT_NE(dynamic_cast<date_time_duration_impl::Time24HourWidget*>(input), nullptr);
    EXPECT_EQ(hours->range(), std::make_pair(0, 23));
    EXPECT_EQ(spinBoxOf(input, "meridiem"), nullptr);
    EXPECT_EQ(shownText(hours), "00");
    EXPECT_EQ(labels, QStringList({":", "h:m"}));
  }
  // Whatever the boxes show, the time read back stays the 24-hour QTime that was set.
  EXPECT_EQ(input->time(), QTime(0, 30));
}

TEST_F(SystemClockTest, TheCombinedWidgetUsesTheSystemNotation) {
  DateTimeDurationWidget widget;
  // One comparison covers both locales: the meridiem box has to exist exactly when the clock is a
  // 12-hour one.
  EXPECT_EQ(spinBoxOf(widget.timeInput(), "meridiem") != nullptr, m_clock->twelveHour);
}

TEST_F(SystemClockTest, DateInputNamesTheMonthsInTheSystemLanguage) {
  DateInputWidget input;
  MSpinBox* month = spinBoxOf(&input, "month");
  ASSERT_NE(month, nullptr);
  for (int m = 1; m <= 12; ++m) {
    // Month m has its name at index m - 1, so December is at 11.
    input.setDate(QDate(2024, m, 1));
    EXPECT_EQ(shownText(month), m_clock->shortMonthNames.at(m - 1)) << "month " << m;
    EXPECT_EQ(input.date().month(), m);
  }
  // Stepping past December wraps to January.
  month->stepUp();
  // The loop left the input at 2024-12-01, so the step gives 2024-01-01: the year is not carried
  // to 2025.
  EXPECT_EQ(shownText(month), m_clock->shortMonthNames.at(0));
  EXPECT_EQ(input.date(), QDate(2024, 1, 1));
}

}  // namespace system_clock_test
