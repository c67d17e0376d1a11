// The date field and its picker: the picker opens in a tool widget over the field's window, a
// chosen date comes back once, typed dates are held to the calendar, read-only closes it.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "DateTimeTestSupport.h"
#include "helpers/WidgetsTestSupport.h"
#include "look/Glyphs.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "core/internationalization/TrCommon.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "widgets/date_time_duration/DateInputDialog.h"
#include "widgets/date_time_duration/DateInputWidget.h"
#include "widgets/date_time_duration/MDateEdit.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetFrame.h"

namespace mdate_edit_test {

using date_time_duration_test::spinBoxOf;

// Builds the expected text from the system locale, so the tests hold under whichever locale they
// run.
QString longFormatOf(const QDate& date) {
  return QLocale::system().toString(date, QLocale::system().dateFormat(QLocale::LongFormat));
}

// Focus changes and deferred deletions, as the event loop would deliver them.
void settle() {
  // Handling one event can post the next, such as a focus change after a deletion, so there are
  // several rounds. Deferred deletions are sent explicitly because processEvents() may leave them
  // waiting.
  for (int round = 0; round < 4; ++round) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class MDateEditTest : public ::testing::Test {
 protected:
  // The window owns the field, so edit is a plain pointer that is valid only until TearDown()
  // resets the window.
  void SetUp() override {
    window = in_window_test::makeActiveWindow(palette.get(), QSize(420, 300));
    edit = new MDateEdit(window.get());
    edit->move(10, 10);
    edit->show();
  }
  // The window goes first, and the deletions it leaves behind are then delivered while the palette
  // still exists.
  void TearDown() override {
    window.reset();
    settle();
  }

  // Opens the picker with a click on the button, as a user does, and returns the one the field now
  // holds. The picker deletes itself after closing, so callers that look at it later keep it in a
  // QPointer.
  DateInputDialog* openPicker() {
    QTest::mouseClick(edit->calendarButton(), Qt::LeftButton);
    return edit->dateInputDialog();
  }

  static void click(MButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Declared before the window, which is built with a raw pointer to it, because members are
  // destroyed in reverse order.
  std::unique_ptr<MPalette> palette = widgets_test::makePalette(false);
  std::unique_ptr<in_window_test::RecordingWindow> window;
  MDateEdit* edit = nullptr;
};

// "Undefined" and the picker's title are English in every display language; its buttons are not.
TEST_F(MDateEditTest, UndefinedAndThePickersTitleStayEnglishInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    // The language lasts for one round of the loop. The picker is opened and settled inside it, so
    // its texts are made and compared under the same language.
    DisplayLanguageGuard guard(language);
    edit->setDate(QDate());
    edit->setDisplayFormat(QLocale::LongFormat);
    EXPECT_EQ(edit->label()->text(), "Undefined") << int(language);
    QPointer<DateInputDialog> picker = openPicker();
    ASSERT_TRUE(picker);
    auto* toolWidget = qobject_cast<ToolWidget*>(picker->parentWidget());
    ASSERT_TRUE(toolWidget);
    EXPECT_EQ(toolWidget->windowTitle(), "Date Picker") << int(language);
    EXPECT_EQ(picker->cancelButton()->text(), TrCommon::cancel()) << int(language);
    click(picker->cancelButton());
    settle();
  }
}

TEST_F(MDateEditTest, ThePickerOpensInAToolWidgetAndTheChosenDateComesBackOnce) {
  // Without a display format the label stays empty, even for a missing date; "Undefined" appears
  // only once a format is set.
  EXPECT_EQ(edit->label()->text(), QString());
  edit->setDisplayFormat(QLocale::LongFormat);
  EXPECT_EQ(edit->label()->text(), "Undefined");
  EXPECT_EQ(edit->calendarButton()->fetchSvgIcon(), Glyphs::calendar());
  EXPECT_EQ(edit->calendarButton()->style(), MButtonStyleLight::global());
  EXPECT_EQ(edit->calendarButton()->focusPolicy(), Qt::NoFocus);

  QPointer<DateInputDialog> picker = openPicker();
  ASSERT_TRUE(picker);
  // The widgets are found by walking up from the picker: tool widget, frame, overlay, and then the
  // field's window.
  auto* toolWidget = qobject_cast<ToolWidget*>(picker->parentWidget());
  ASSERT_TRUE(toolWidget);
  EXPECT_TRUE(toolWidget->toolWidgetKey().isNull());
  EXPECT_EQ(toolWidget->host(), window.get());
  EXPECT_EQ(toolWidget->windowTitle(), "Date Picker");
  auto* frame = qobject_cast<ToolWidgetFrame*>(toolWidget->parentWidget());
  ASSERT_TRUE(frame);
  QPointer<OverlayWidget> overlay = qobject_cast<OverlayWidget*>(frame->parentWidget());
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parentWidget(), window.get());
  EXPECT_TRUE(picker->isVisible());
  EXPECT_EQ(picker->applyButton()->text(), "Apply");
  EXPECT_EQ(picker->cancelButton()->text(), "Cancel");
  EXPECT_EQ(picker->date(), QDate(1990, 1, 1));
  // The day gets the focus through the event loop, so the events have to run before it is checked.
  settle();
  EXPECT_EQ(QApplication::focusWidget(), spinBoxOf(picker->dateInput(), "day")->focusProxy());

  QSignalSpy dateChanged(edit, &MDateEdit::dateChanged);
  // A change inside the picker stays there; the field takes the date and signals only on Apply.
  picker->setDate(QDate(1985, 3, 5));
  EXPECT_EQ(dateChanged.count(), 0);
  click(picker->applyButton());
  ASSERT_EQ(dateChanged.count(), 1);
  EXPECT_EQ(dateChanged.at(0).at(0).toDate(), QDate(1985, 3, 5));
  EXPECT_EQ(edit->date(), QDate(1985, 3, 5));
  EXPECT_EQ(edit->label()->text(), longFormatOf(QDate(1985, 3, 5)));
  settle();
  // Closing deletes later, so the pointers are null only after settle(). The field also has to
  // forget the picker, or dateInputDialog() would return a deleted one.
  EXPECT_TRUE(picker.isNull());
  EXPECT_TRUE(overlay.isNull());
  EXPECT_EQ(edit->dateInputDialog(), nullptr);
}

// The picker takes the field's date when it is valid and not after today. Today itself still
// counts, while tomorrow falls back to 1 January 1990, as an unset or impossible date such as 30
// February does.
TEST_F(MDateEditTest, ThePickerStartsOnThePastDateOrElseOnNewYear1990) {
  struct Case {
    const char* what;
    QDate date;
    QDate start;
  };
  // Read once, so that the table and the later comparisons use the same day.
  const QDate today = QDate::currentDate();
  const Case cases[] = {
      {"unset", QDate(), QDate(1990, 1, 1)},
      {"invalid", QDate(2023, 2, 30), QDate(1990, 1, 1)},
      {"tomorrow", today.addDays(1), QDate(1990, 1, 1)},
      {"today", today, today},
      {"a birthday", QDate(1975, 11, 30), QDate(1975, 11, 30)},
  };
  edit->setDisplayFormat(QLocale::LongFormat);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit->setDate(c.date);
    QPointer<DateInputDialog> picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->date(), c.start);
    // The field keeps showing its own date.
    EXPECT_EQ(edit->label()->text(), c.date.isValid() ? longFormatOf(c.date) : QStringLiteral("Undefined"));
    click(picker->cancelButton());
    settle();
    EXPECT_TRUE(picker.isNull());
    // Cancelling must not store the picker's starting date in the field: tomorrow stays tomorrow,
    // and an unset date stays unset.
    EXPECT_EQ(edit->date(), c.date);
  }
}

TEST_F(MDateEditTest, EqualDatesAndCancelChangeNothing) {
  QSignalSpy dateChanged(edit, &MDateEdit::dateChanged);
  edit->setDate(QDate(2001, 9, 9));
  edit->setDate(QDate(2001, 9, 9));
  // The second call gives an equal date and is silent, so the count is 1 and not 2.
  EXPECT_EQ(dateChanged.count(), 1);

  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  EXPECT_EQ(edit->label()->text(), "2001-09-09");
  // A null format string falls back to the long format; it does not return the label to the empty
  // text it starts with.
  edit->setDisplayFormat(QString());
  EXPECT_EQ(edit->label()->text(), longFormatOf(QDate(2001, 9, 9)));

  // Applying the date already stored.
  click(openPicker()->applyButton());
  settle();
  // Cancel after a change in the picker.
  DateInputDialog* picker = openPicker();
  picker->setDate(QDate(2002, 2, 2));
  click(picker->cancelButton());
  settle();
  EXPECT_EQ(edit->date(), QDate(2001, 9, 9));
  // The one signal is still that of the first setDate(). Applying the stored date and cancelling a
  // changed one have both added none.
  EXPECT_EQ(dateChanged.count(), 1);
}

TEST_F(MDateEditTest, ReadOnlyHidesTheButtonClosesThePickerAndRefusesItsDate) {
  edit->setDate(QDate(1980, 6, 15));
  QPointer<DateInputDialog> picker = openPicker();
  ASSERT_TRUE(picker);
  picker->setDate(QDate(1981, 7, 16));
  QSignalSpy dateChanged(edit, &MDateEdit::dateChanged);

  // Read-only closes the picker, but its deletion is deferred. For a moment it still exists with
  // the date 16 July 1981 in it, and Apply can still be triggered.
  edit->setReadOnly(true);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_FALSE(edit->calendarButton()->isVisible());
  // Apply before the picker's deferred end.
  ASSERT_TRUE(picker);
  // The signal is emitted directly, so the button does not have to be visible or able to take a
  // click.
  emit picker->applyButton()->clicked();
  // The field has to refuse the date itself, as the picker does not know that it became read-only.
  EXPECT_EQ(dateChanged.count(), 0);
  EXPECT_EQ(edit->date(), QDate(1980, 6, 15));
  settle();
  EXPECT_TRUE(picker.isNull());

  edit->setReadOnly(false);
  EXPECT_TRUE(edit->calendarButton()->isVisible());
}

// A second click opens another picker while the first is still there. The field listens only to
// the newer one, so a date applied in the older one is dropped.
TEST_F(MDateEditTest, OnlyThePickerOpenedLastSpeaksForTheField) {
  QPointer<DateInputDialog> first = openPicker();
  QPointer<DateInputDialog> second = openPicker();
  ASSERT_TRUE(first && second && first != second);
  first->setDate(QDate(1971, 1, 11));
  second->setDate(QDate(1972, 2, 12));
  QSignalSpy dateChanged(edit, &MDateEdit::dateChanged);
  // Emitted rather than clicked, so it does not matter that the second picker lies on top.
  emit first->applyButton()->clicked();
  EXPECT_EQ(dateChanged.count(), 0);
  EXPECT_FALSE(edit->date().isValid());
  emit second->applyButton()->clicked();
  EXPECT_EQ(edit->date(), QDate(1972, 2, 12));
  EXPECT_EQ(dateChanged.count(), 1);
  settle();
  // The first picker also goes away after its Apply, though its date was ignored.
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

// Typed values are brought to the nearest allowed one: day 31 in February 2023 becomes 28, day 0
// becomes 1, month 13 becomes 12, and the year 1850 becomes 1970. Changing the month or year can
// also shorten the day, so 31 January with month 2 gives 28 February. Keys that do not fit are
// ignored, so "123" leaves 12 and letters leave the old day.
TEST_F(MDateEditTest, TypedDatesAreHeldToTheCalendar) {
  struct Case {
    const char* what;
    QDate start;
    const char* spinBox;
    const char* keys;
    QDate typed;
  };
  const Case cases[] = {
      {"a day", QDate(1985, 3, 5), "day", "17", QDate(1985, 3, 17)},
      {"31 in February", QDate(2023, 2, 10), "day", "31", QDate(2023, 2, 28)},
      {"29 in a leap February", QDate(2024, 2, 10), "day", "29", QDate(2024, 2, 29)},
      {"day 0", QDate(2023, 2, 10), "day", "0", QDate(2023, 2, 1)},
      {"three digits stop at two", QDate(2023, 5, 10), "day", "123", QDate(2023, 5, 12)},
      {"letters are not typed", QDate(2023, 5, 10), "day", "ab", QDate(2023, 5, 10)},
      {"month 13", QDate(1985, 3, 5), "month", "13", QDate(1985, 12, 5)},
      {"February after the 31st", QDate(1985, 1, 31), "month", "2", QDate(1985, 2, 28)},
      {"a year before 1970", QDate(1985, 3, 5), "year", "1850", QDate(1970, 3, 5)},
      {"a year after 2100", QDate(1985, 3, 5), "year", "2150", QDate(2100, 3, 5)},
      {"a leap day's year", QDate(2024, 2, 29), "year", "2023", QDate(2023, 2, 28)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit->setDate(c.start);
    DateInputDialog* picker = openPicker();
    ASSERT_TRUE(picker);
    // The keys go to the focus proxy, the line edit inside the spin box, since that is where text
    // is typed.
    QWidget* view = spinBoxOf(picker->dateInput(), c.spinBox)->focusProxy();
    QTest::keyClicks(view, QString::fromLatin1(c.keys));
    // Return ends the typing, so the checks below see the finished value and not a half-typed
    // year.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(picker->date(), c.typed);
    EXPECT_TRUE(picker->date().isValid());
    click(picker->applyButton());
    EXPECT_EQ(edit->date(), c.typed);
    // Lets this picker go before the next case opens its own.
    settle();
  }
}

// The docked picker over its window. (Light only: the picker is made without a parent, so its
// spin boxes take their text colours from the application's palette, not the window's.)
TEST(MDateEditPictureTest, ThePickerOverItsWindow) {
  auto palette = widgets_test::makePalette(false);
  auto window = in_window_test::makeActiveWindow(palette.get(), QSize(300, 200));
  auto* edit = new MDateEdit(window.get());
  edit->setDisplayFormat(QLocale::LongFormat);
  edit->move(8, 8);
  edit->show();
  QTest::mouseClick(edit->calendarButton(), Qt::LeftButton);
  ASSERT_TRUE(edit->dateInputDialog());
  // January: the same short name in the English and the German runs.
  edit->dateInputDialog()->setDate(QDate(1990, 1, 25));
  in_window_test::flushPosted();
  // The picker's posted events and focus changes have to be through before the picture is taken,
  // or it could show a state in between.
  settle();
  // The overlay is a child of the window, so a picture of the window contains the picker as well.
  const QImage picture = in_window_test::windowPicture(window.get(), palette->bg(0));
  writeScreenshot(picture, "date-picker");
  expectLooksLike(picture, "date-picker");
}

}  // namespace mdate_edit_test
