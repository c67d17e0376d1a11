/*
 * Exercises a spin box built from a line edit between two step buttons: stepping by click, hold,
 * arrow key and wheel, typing a number, range handling and looks. The fixture puts the box next to
 * a second line edit that can take the focus away, and finds the inner parts by icon, focus proxy
 * and object name. Auto-stepping runs on a delay timer followed by a repeat timer, and the tests
 * fire both by hand, so nothing waits for real time. Tests that send keys call showAndFocus()
 * first, since typed text is taken when the focus leaves.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>

#include <climits>
#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "look/Glyphs.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace mspin_box_test {

using namespace widgets_test;

// Has to match the widget's warning exactly. Several tests check that this text is absent and
// would pass for nothing if the wording drifted; the clamping test, which expects it, guards
// against that.
const QString kOutOfRange =
    QStringLiteral("Setting MSpinbox out of range value -  value will be bounded to [min, max] range");

// The layout gives the box and the line edit to the host as children, so the raw pointers are
// valid as long as m_host lives.
class MSpinBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(300, 200));
    auto* layout = new QHBoxLayout(m_host.get());
    m_spinBox = new MSpinBox;
    layout->addWidget(m_spinBox);
    m_next = new QLineEdit;
    layout->addWidget(m_next);
  }

  void showAndFocus() {
    m_host->show();
    // Qt gives the keyboard focus only to widgets of the active window, so the window is activated
    // before the box asks for it. The box passes the focus on to its proxy, the line edit.
    QApplication::setActiveWindow(m_host.get());
    m_spinBox->setFocus();
    ASSERT_TRUE(textView()->hasFocus());
  }

  // Finds a button by the icon it shows at the moment, so the result depends on the orientation:
  // plus() and minus() are for the horizontal form. Returns null if no button shows the icon.
  MButton* button(const SvgIcon& icon) const {
    for (MButton* b : m_spinBox->findChildren<MButton*>()) {
      if (b->fetchSvgIcon() == icon) return b;
    }
    return nullptr;
  }
  MButton* plus() const { return button(Glyphs::squarePlus()); }
  MButton* minus() const { return button(Glyphs::squareMinus()); }
  QLineEdit* textView() const { return qobject_cast<QLineEdit*>(m_spinBox->focusProxy()); }
  // The timers are found by object name; renaming them in the widget makes these lookups return
  // null.
  QTimer* delayTimer() const { return m_spinBox->findChild<QTimer*>(QStringLiteral("delayTimer")); }
  QTimer* repeatTimer() const { return m_spinBox->findChild<QTimer*>(QStringLiteral("repeatTimer")); }

  // Delivers the timer's next timeout now instead of waiting for it.
  static void fire(QTimer* timer) {
    // Only a running timer has an id that its own handler will recognise.
    ASSERT_TRUE(timer->isActive());
    // QTimer compares the id in the event with its own and then emits timeout, so all slots
    // connected directly have run when sendEvent returns. A single-shot timer also stops itself on
    // the way.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
  }

  void key(QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    // simulateEvent is used because it can set the auto-repeat flag, which tells the platform's
    // repeated events from real presses and releases.
    QTest::simulateEvent(textView(), type == QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
  }
  void typeKeys(const QString& keys) { QTest::keyClicks(textView(), keys); }

  // Angles are in eighths of a degree, so 120 is one notch of a common wheel. The event goes to
  // the box itself and not to the line edit.
  void wheel(int angleY, int angleX = 0) {
    QWheelEvent event(QPointF(5, 5), m_spinBox->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(angleX, angleY),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_spinBox, &event);
  }

  // Declared before m_host and therefore destroyed after it, so the palette outlives the widgets
  // that were set up with it.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  MSpinBox* m_spinBox = nullptr;
  QLineEdit* m_next = nullptr;
};

TEST_F(MSpinBoxTest, NewSpinBoxShowsZeroBetweenMinusAndPlus) {
  EXPECT_EQ(m_spinBox->value(), 0);
  EXPECT_EQ(m_spinBox->range(), std::make_pair(0, 99));
  EXPECT_EQ(m_spinBox->singleStep(), 1);
  EXPECT_EQ(m_spinBox->orientation(), Qt::Horizontal);
  EXPECT_FALSE(m_spinBox->isReadOnly());
  EXPECT_FALSE(m_spinBox->isEditable());
  EXPECT_FALSE(m_spinBox->useSpinLoop());
  // The box takes no focus by policy; its line edit does so as the focus proxy.
  EXPECT_EQ(m_spinBox->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(m_spinBox->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
  ASSERT_NE(textView(), nullptr);
  EXPECT_EQ(textView()->text(), QStringLiteral("0"));
  // Read-only is the resting state of the line edit. It is lifted only while a number is being
  // typed, and later tests read the flag to tell whether typing is going on.
  EXPECT_TRUE(textView()->isReadOnly());
  EXPECT_FALSE(textView()->hasFrame());
  EXPECT_EQ(textView()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
  ASSERT_NE(plus(), nullptr);
  ASSERT_NE(minus(), nullptr);
  EXPECT_EQ(plus()->focusPolicy(), Qt::NoFocus);

  auto* layout = qobject_cast<QBoxLayout*>(m_spinBox->layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->direction(), QBoxLayout::LeftToRight);
  EXPECT_EQ(layout->itemAt(0)->widget(), minus());
  EXPECT_EQ(layout->itemAt(1)->widget(), textView());
  EXPECT_EQ(layout->itemAt(2)->widget(), plus());
  // A held button or key waits 500 ms once and then steps every 80 ms, hence one single-shot and
  // one repeating timer.
  EXPECT_EQ(delayTimer()->interval(), 500);
  EXPECT_TRUE(delayTimer()->isSingleShot());
  EXPECT_EQ(repeatTimer()->interval(), 80);
  EXPECT_FALSE(repeatTimer()->isSingleShot());
}

TEST_F(MSpinBoxTest, VerticalFormHasArrowsAboveAndBelow) {
  m_spinBox->setOrientation(Qt::Vertical);
  MButton* up = button(Glyphs::arrowUp());
  MButton* down = button(Glyphs::arrowDown());
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  auto* layout = qobject_cast<QBoxLayout*>(m_spinBox->layout());
  EXPECT_EQ(layout->direction(), QBoxLayout::TopToBottom);
  EXPECT_EQ(layout->itemAt(0)->widget(), up);
  EXPECT_EQ(layout->itemAt(1)->widget(), textView());
  EXPECT_EQ(layout->itemAt(2)->widget(), down);
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(m_spinBox->value(), 1);
  m_spinBox->setOrientation(Qt::Horizontal);
  // The same button object serves both orientations and only changes its icon, so a pointer to it
  // stays valid when the form is switched.
  EXPECT_EQ(plus(), up);
}

TEST_F(MSpinBoxTest, OutOfRangeValuesAreClampedAndEqualOnesAreSilent) {
  LogCapture log;
  QSignalSpy changes(m_spinBox, &MSpinBox::valueChanged);
  m_spinBox->setValue(150);
  EXPECT_TRUE(log.contains(QtWarningMsg, kOutOfRange));
  EXPECT_EQ(m_spinBox->value(), 99);
  EXPECT_EQ(textView()->text(), QStringLiteral("99"));
  // One signal for the whole call, carrying the bounded 99 and not the requested 150.
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toInt(), 99);
  m_spinBox->setValue(99);
  EXPECT_EQ(changes.count(), 1);

  log.clear();
  // A minimum above the maximum rejects the whole call: the ends are not swapped and 0..99 stays.
  m_spinBox->setRange(20, 10);
  EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("MSpinBox range minimum must be less or equal to maximum")));
  EXPECT_EQ(m_spinBox->range(), std::make_pair(0, 99));

  // A new range takes the value along, quietly.
  log.clear();
  // The value 99 lies above the new maximum and moves to 50. That emits valueChanged but logs no
  // out-of-range warning, which is kept for values passed in by a caller.
  m_spinBox->setRange(std::make_pair(10, 50));
  EXPECT_EQ(m_spinBox->value(), 50);
  EXPECT_EQ(changes.count(), 2);
  m_spinBox->setMinimum(60);  // above the maximum
  EXPECT_EQ(m_spinBox->range(), std::make_pair(10, 50));
  // To move a range upwards the maximum goes first; with 10..50 in force a minimum of 60 has just
  // been refused.
  m_spinBox->setMaximum(70);
  m_spinBox->setMinimum(60);
  EXPECT_EQ(m_spinBox->range(), std::make_pair(60, 70));
  EXPECT_EQ(m_spinBox->value(), 60);
  // The three changes are 0 to 99, 99 to 50 and 50 to 60. The refused calls and the repeated 99
  // added none.
  EXPECT_EQ(changes.count(), 3);
  EXPECT_FALSE(log.contains(kOutOfRange));
}

TEST_F(MSpinBoxTest, StepsStopOrWrapAtTheEnds) {
  // One step from start, with the range, step size and wrapping given, and the value it must end
  // at.
  struct Case {
    int minimum, maximum, step, start;
    bool up, loop;
    int expected;
  };
  // A step past an end goes to that end, or with the loop on to the opposite end, with no
  // remainder carried over: 2 - 5 = -3 gives 99 and not 97. From -1 a step of INT_MAX gives
  // INT_MAX - 1, which fits and must not be bounded.
  const Case cases[] = {
      {0, 99, 1, 99, true, false, 99},
      {0, 99, 1, 99, true, true, 0},
      {0, 99, 1, 0, false, false, 0},
      {0, 99, 1, 0, false, true, 99},
      {0, 99, 5, 97, true, false, 99},
      {0, 99, 5, 2, false, true, 99},
      {-10, 10, 3, 0, false, false, -3},
      // Near the int limits value ± step leaves the int range.
      {INT_MAX - 5, INT_MAX, 10, INT_MAX, true, false, INT_MAX},
      {INT_MAX - 5, INT_MAX, 10, INT_MAX, true, true, INT_MAX - 5},
      {INT_MAX - 5, INT_MAX, 10, INT_MAX - 5, true, false, INT_MAX},
      {INT_MIN, INT_MIN + 5, 10, INT_MIN, false, false, INT_MIN},
      {INT_MIN, INT_MIN + 5, 10, INT_MIN, false, true, INT_MIN + 5},
      {INT_MIN, INT_MAX, INT_MAX, INT_MAX, true, false, INT_MAX},
      {INT_MIN, INT_MAX, INT_MAX, INT_MIN, false, true, INT_MAX},
      {INT_MIN, INT_MAX, INT_MAX, -1, true, false, INT_MAX - 1},
  };
  for (const Case& c : cases) {
    MSpinBox spinBox;
    spinBox.setRange(c.minimum, c.maximum);
    // The range comes first, because setValue() bounds the start to the range in force.
    spinBox.setValue(c.start);
    spinBox.setSingleStep(c.step);
    spinBox.setUseSpinLoop(c.loop);
    // The spy and the log start after the setup, so they see only what the step itself causes.
    QSignalSpy changes(&spinBox, &MSpinBox::valueChanged);
    LogCapture log;
    if (c.up) {
      spinBox.stepUp();
    } else {
      spinBox.stepDown();
    }
    EXPECT_EQ(spinBox.value(), c.expected) << c.minimum << ".." << c.maximum << " from " << c.start;
    // A step that ends where it began, such as 99 upwards without the loop, must stay silent.
    EXPECT_EQ(changes.count(), c.expected == c.start ? 0 : 1) << c.start;
    EXPECT_FALSE(log.contains(kOutOfRange)) << c.start;
  }
}

TEST_F(MSpinBoxTest, ShortClickStepsOnceOnRelease) {
  QSignalSpy changes(m_spinBox, &MSpinBox::valueChanged);
  // A press only starts the delay timer. The step waits for the release, because it is not yet
  // known whether this is a click or a hold.
  QTest::mousePress(plus(), Qt::LeftButton);
  EXPECT_EQ(m_spinBox->value(), 0);
  EXPECT_TRUE(delayTimer()->isActive());
  QTest::mouseRelease(plus(), Qt::LeftButton);
  EXPECT_EQ(m_spinBox->value(), 1);
  EXPECT_FALSE(delayTimer()->isActive());
  QTest::mouseClick(minus(), Qt::LeftButton);
  QTest::mouseClick(minus(), Qt::LeftButton);
  EXPECT_EQ(m_spinBox->value(), 0);  // stops at the minimum
  // The two changes are 0 to 1 and 1 to 0; the last click on minus found the value at the minimum
  // already.
  EXPECT_EQ(changes.count(), 2);
}

// Once the delay has fired, the hold has done its stepping and the release must add nothing. Plus
// goes 50, 51, 52, 53 and ends at 54 after the extra click; minus mirrors this down to 46.
TEST_F(MSpinBoxTest, HoldingAButtonStepsAfterTheDelayThenRepeatsWithoutAnExtraStepOnRelease) {
  for (bool up : {true, false}) {
    m_spinBox->setValue(50);
    MButton* held = up ? plus() : minus();
    const int sign = up ? 1 : -1;
    QTest::mousePress(held, Qt::LeftButton);
    EXPECT_TRUE(delayTimer()->isActive());
    EXPECT_FALSE(repeatTimer()->isActive());
    fire(delayTimer());
    // The end of the delay is itself the first step, and it hands over to the repeat timer.
    EXPECT_EQ(m_spinBox->value(), 50 + sign);
    EXPECT_FALSE(delayTimer()->isActive());
    EXPECT_TRUE(repeatTimer()->isActive());
    fire(repeatTimer());
    fire(repeatTimer());
    EXPECT_EQ(m_spinBox->value(), 50 + 3 * sign);
    QTest::mouseRelease(held, Qt::LeftButton);
    EXPECT_EQ(m_spinBox->value(), 50 + 3 * sign);
    EXPECT_FALSE(repeatTimer()->isActive());
    // The next short click is a step again.
    QTest::mouseClick(held, Qt::LeftButton);
    EXPECT_EQ(m_spinBox->value(), 50 + 4 * sign);
  }
}

// Unlike a button, an arrow key steps on the press, since the release brings no step. A held key
// therefore gives one step at once, a second after the delay and more from the repeat timer.
TEST_F(MSpinBoxTest, ArrowKeysStepAtOnceThenAutoStepUntilRelease) {
  showAndFocus();
  QSignalSpy changes(m_spinBox, &MSpinBox::valueChanged);
  key(QEvent::KeyPress, Qt::Key_Up);
  EXPECT_EQ(m_spinBox->value(), 1);
  EXPECT_TRUE(delayTimer()->isActive());
  key(QEvent::KeyPress, Qt::Key_Up, true);  // the platform's auto-repeat adds nothing
  // Some platforms send a release with each auto-repeated press. It carries the flag too and must
  // not end the hold.
  key(QEvent::KeyRelease, Qt::Key_Up, true);
  EXPECT_EQ(m_spinBox->value(), 1);
  EXPECT_TRUE(delayTimer()->isActive());
  fire(delayTimer());
  EXPECT_EQ(m_spinBox->value(), 2);
  fire(repeatTimer());
  EXPECT_EQ(m_spinBox->value(), 3);
  key(QEvent::KeyRelease, Qt::Key_Up);
  EXPECT_FALSE(delayTimer()->isActive());
  EXPECT_FALSE(repeatTimer()->isActive());

  key(QEvent::KeyPress, Qt::Key_Down);
  key(QEvent::KeyRelease, Qt::Key_Down);
  EXPECT_EQ(m_spinBox->value(), 2);
  // The values seen are 1, 2, 3 and 2, one signal each.
  EXPECT_EQ(changes.count(), 4);
}

TEST_F(MSpinBoxTest, OtherKeysGoToTheParent) {
  showAndFocus();
  // Page Up is a key the box has no use for. Leaving the event unaccepted is what lets Qt offer it
  // to the parent.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QCoreApplication::sendEvent(m_spinBox, &tab);
  EXPECT_FALSE(tab.isAccepted());
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(m_spinBox, &up);
  EXPECT_TRUE(up.isAccepted());
}

TEST_F(MSpinBoxTest, WheelStepsOncePerNotch) {
  struct Case {
    int angleY, angleX, expectedDelta;
  };
  // The angle is divided by 120 and rounded, halves away from zero: 59 gives 0, 60 gives 1 and -60
  // gives -1. A purely horizontal turn does not step.
  const Case cases[] = {{120, 0, 1}, {-240, 0, -2}, {59, 0, 0}, {60, 0, 1}, {-60, 0, -1}, {0, 120, 0}, {360, 0, 3}};
  for (const Case& c : cases) {
    m_spinBox->setValue(50);
    wheel(c.angleY, c.angleX);
    EXPECT_EQ(m_spinBox->value(), 50 + c.expectedDelta) << c.angleY << "," << c.angleX;
  }
  // The wheel ends auto-stepping.
  QTest::mousePress(plus(), Qt::LeftButton);
  EXPECT_TRUE(delayTimer()->isActive());
  // Turning the wheel while the button is still down must stop the delay timer, or the hold would
  // go on stepping beside the wheel.
  wheel(120);
  EXPECT_FALSE(delayTimer()->isActive());
  QTest::mouseRelease(plus(), Qt::LeftButton);
}

TEST_F(MSpinBoxTest, TypingIsLimitedToTheLengthOfTheMaximumAndReturnTakesIt) {
  m_spinBox->setEditable(true);
  showAndFocus();
  QSignalSpy changes(m_spinBox, &MSpinBox::valueChanged);
  // The maximum is 99, so two characters fit and the 3 is dropped.
  typeKeys(QStringLiteral("123"));
  EXPECT_EQ(textView()->text(), QStringLiteral("12"));
  EXPECT_FALSE(textView()->isReadOnly());
  // Typed text is only a draft; the value and its signal wait until the text is taken.
  EXPECT_EQ(m_spinBox->value(), 0);
  // Arrow keys do not step while typing, the wheel neither.
  key(QEvent::KeyPress, Qt::Key_Up);
  key(QEvent::KeyRelease, Qt::Key_Up);
  wheel(120);
  EXPECT_EQ(m_spinBox->value(), 0);
  EXPECT_EQ(textView()->text(), QStringLiteral("12"));

  QTest::keyClick(textView(), Qt::Key_Return);
  EXPECT_EQ(m_spinBox->value(), 12);
  EXPECT_EQ(textView()->text(), QStringLiteral("12"));
  EXPECT_TRUE(textView()->isReadOnly());
  // Taking the number moves the focus to the next widget, so a test that wants to type again has
  // to focus the box first.
  EXPECT_TRUE(m_next->hasFocus());  // Return moves on
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(MSpinBoxTest, EscapeDropsTheTypedNumberAndFocusLossTakesIt) {
  m_spinBox->setEditable(true);
  m_spinBox->setValue(42);
  showAndFocus();
  typeKeys(QStringLiteral("7"));
  // The first typed digit replaces the 42 that was shown instead of being added to it.
  EXPECT_EQ(textView()->text(), QStringLiteral("7"));
  // Escape throws the draft away and shows the text of the unchanged value again.
  QTest::keyClick(textView(), Qt::Key_Escape);
  EXPECT_EQ(textView()->text(), QStringLiteral("42"));
  EXPECT_EQ(m_spinBox->value(), 42);

  typeKeys(QStringLiteral("7"));
  // Losing the focus takes the typed number, just as Return does.
  m_next->setFocus();
  EXPECT_EQ(m_spinBox->value(), 7);
  EXPECT_EQ(textView()->text(), QStringLiteral("7"));

  // setValue drops what is being typed.
  m_spinBox->setFocus();
  typeKeys(QStringLiteral("3"));
  // A value set by the program wins over the draft: the 3 is lost and typing ends.
  m_spinBox->setValue(20);
  EXPECT_EQ(textView()->text(), QStringLiteral("20"));
  EXPECT_TRUE(textView()->isReadOnly());
}

TEST_F(MSpinBoxTest, TypedNumbersAreClampedAndNothingUsableKeepsTheValue) {
  m_spinBox->setEditable(true);
  m_spinBox->setRange(10, 20);
  m_spinBox->setValue(15);
  showAndFocus();
  typeKeys(QStringLiteral("5"));
  QTest::keyClick(textView(), Qt::Key_Enter);
  // 5 is a valid number below the minimum, so it is bounded to 10 and not refused.
  EXPECT_EQ(m_spinBox->value(), 10);

  // Backspace starts typing with an empty text; nothing typed keeps the value.
  m_spinBox->setFocus();
  m_spinBox->setValue(15);
  // An empty draft differs from a typed 0: there is no number to take, so 15 remains and its text
  // comes back.
  QTest::keyClick(textView(), Qt::Key_Backspace);
  EXPECT_EQ(textView()->text(), QString());
  QTest::keyClick(textView(), Qt::Key_Return);
  EXPECT_EQ(m_spinBox->value(), 15);
  EXPECT_EQ(textView()->text(), QStringLiteral("15"));
}

TEST_F(MSpinBoxTest, BackspaceDeleteAndCursorKeysEditTheTypedText) {
  m_spinBox->setEditable(true);
  // Five digits of room are needed here; with the default maximum of 99 the text would stop at
  // two.
  m_spinBox->setMaximum(99999);
  showAndFocus();
  typeKeys(QStringLiteral("1234"));
  // With | as the cursor the text goes from 12|34 by Backspace to 1|34, by Delete to 1|4 and by
  // typing 9 to 19|4.
  QTest::keyClick(textView(), Qt::Key_Left);
  QTest::keyClick(textView(), Qt::Key_Left);
  EXPECT_EQ(textView()->cursorPosition(), 2);
  QTest::keyClick(textView(), Qt::Key_Backspace);
  EXPECT_EQ(textView()->text(), QStringLiteral("134"));
  EXPECT_EQ(textView()->cursorPosition(), 1);
  QTest::keyClick(textView(), Qt::Key_Delete);
  EXPECT_EQ(textView()->text(), QStringLiteral("14"));
  EXPECT_EQ(textView()->cursorPosition(), 1);
  typeKeys(QStringLiteral("9"));
  EXPECT_EQ(textView()->text(), QStringLiteral("194"));
  EXPECT_EQ(textView()->cursorPosition(), 2);
  QTest::keyClick(textView(), Qt::Key_Right);
  QTest::keyClick(textView(), Qt::Key_Delete);  // at the end: nothing
  EXPECT_EQ(textView()->text(), QStringLiteral("194"));
  QTest::keyClick(textView(), Qt::Key_Return);
  EXPECT_EQ(m_spinBox->value(), 194);
}

TEST_F(MSpinBoxTest, DoubleClickStartsTypingOnlyWhenEditable) {
  showAndFocus();
  QTest::mouseDClick(textView(), Qt::LeftButton);
  EXPECT_TRUE(textView()->isReadOnly());
  // Without the editable mode, digits are ignored as well, not just the double click.
  typeKeys(QStringLiteral("5"));
  EXPECT_EQ(textView()->text(), QStringLiteral("0"));

  m_spinBox->setEditable(true);
  QTest::mouseDClick(textView(), Qt::LeftButton);
  EXPECT_FALSE(textView()->isReadOnly());
  // A double click starts with an empty text, as Backspace does, so the old number need not be
  // deleted.
  EXPECT_EQ(textView()->text(), QString());
  typeKeys(QStringLiteral("5"));
  // Leaving the editable mode takes the typed number.
  m_spinBox->setEditable(false);
  EXPECT_EQ(m_spinBox->value(), 5);
  EXPECT_TRUE(textView()->isReadOnly());
}

TEST_F(MSpinBoxTest, ReadOnlyIgnoresTypingButStillSteps) {
  m_spinBox->setEditable(true);
  // Read-only wins over editable, but it blocks typing only and leaves the value open to stepping.
  m_spinBox->setReadOnly(true);
  showAndFocus();
  typeKeys(QStringLiteral("5"));
  QTest::mouseDClick(textView(), Qt::LeftButton);
  EXPECT_TRUE(textView()->isReadOnly());
  EXPECT_EQ(textView()->text(), QStringLiteral("0"));
  QTest::mouseClick(plus(), Qt::LeftButton);
  key(QEvent::KeyPress, Qt::Key_Up);
  key(QEvent::KeyRelease, Qt::Key_Up);
  wheel(120);
  // One step each from the click, the arrow key and the wheel.
  EXPECT_EQ(m_spinBox->value(), 3);
}

TEST_F(MSpinBoxTest, AutoSteppingStopsOnDisableAndFocusLoss) {
  showAndFocus();
  QTest::mousePress(plus(), Qt::LeftButton);
  fire(delayTimer());
  EXPECT_TRUE(repeatTimer()->isActive());
  // The button is still held down here, so no release will come to stop the timer; disabling has
  // to do it.
  m_spinBox->setEnabled(false);
  EXPECT_FALSE(repeatTimer()->isActive());
  m_spinBox->setEnabled(true);

  // Disabling takes the focus away from the box, so it is asked for again before keys are sent.
  m_spinBox->setFocus();
  key(QEvent::KeyPress, Qt::Key_Down);
  EXPECT_TRUE(delayTimer()->isActive());
  // The key release would now go to the other widget, so losing the focus must end the hold.
  m_next->setFocus();
  EXPECT_FALSE(delayTimer()->isActive());
}

TEST_F(MSpinBoxTest, TheNumberTakesTheAccentWhileFocusedAndNeverNarrows) {
  QLineEdit* view = textView();
  // A transparent base and highlight let the background show through the line edit, also where
  // text is selected.
  EXPECT_EQ(view->palette().color(QPalette::Base), QColor(Qt::transparent));
  EXPECT_EQ(view->palette().color(QPalette::Highlight), QColor(Qt::transparent));
  EXPECT_EQ(view->palette().color(QPalette::Text), m_palette->qpalette().color(QPalette::Text));
  showAndFocus();
  EXPECT_EQ(view->palette().color(QPalette::Text), m_palette->accent());
  m_next->setFocus();
  EXPECT_EQ(view->palette().color(QPalette::Text), m_palette->qpalette().color(QPalette::Text));

  EXPECT_EQ(view->width(), 29);  // a short number gets the minimum width
  m_spinBox->setMaximum(INT_MAX);
  m_spinBox->setValue(1234567890);
  const int wide = view->width();
  // The width is that of the text in the view's own font plus 4 pixels, as long as this exceeds
  // the minimum of 29.
  EXPECT_EQ(wide, QFontMetrics(view->font()).size(0, QStringLiteral("1234567890")).width() + 4);
  m_spinBox->setValue(1);
  // The width only grows: back at a single digit the view keeps the room for ten.
  EXPECT_EQ(view->width(), wide);
  // Equal minimum and maximum sizes fix the view, so a layout cannot stretch or squeeze it.
  EXPECT_EQ(view->minimumSize(), view->maximumSize());
}

// Month names instead of numbers.
class MonthSpinBox : public MSpinBox {
 public:
  // Expects values from 1 upwards: 1 maps to index 0 and 12 to index 11, while 0 would give the
  // index -1.
  QString textFromValue(int value) const override {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[(value - 1) % 12]);
  }
};

TEST_F(MSpinBoxTest, SubclassesShowTheirOwnTexts) {
  MonthSpinBox months;
  months.setRange(1, 12);
  months.setUseSpinLoop(true);
  // Setting the range has moved the value from 0 to 1, and the text followed through the override
  // without any call of setValue().
  EXPECT_EQ(qobject_cast<QLineEdit*>(months.focusProxy())->text(), QStringLiteral("Jan"));
  months.stepDown();
  EXPECT_EQ(months.value(), 12);
  EXPECT_EQ(qobject_cast<QLineEdit*>(months.focusProxy())->text(), QStringLiteral("Dec"));
}

// Paints the horizontal, vertical and disabled forms one by one and joins them in a single
// picture, so one reference image per colour scheme covers all three.
QImage spinBoxesPicture(MPalette* palette) {
  auto host = makeHost(palette, QSize(260, 120));
  // The boxes live on the stack as children of the host. They are declared after it and so
  // destroyed first, which removes them from the host before it deletes its children.
  MSpinBox horizontal(host.get());
  horizontal.setValue(42);
  horizontal.adjustSize();
  MSpinBox vertical(host.get());
  vertical.setOrientation(Qt::Vertical);
  vertical.setValue(7);
  vertical.adjustSize();
  MSpinBox disabled(host.get());
  disabled.setMaximum(9999);
  disabled.setValue(2024);
  disabled.setEnabled(false);
  disabled.adjustSize();
  const QImage images[] = {paintedImage(&horizontal), paintedImage(&vertical), paintedImage(&disabled)};
  const double ratio = images[0].devicePixelRatio();
  // The size is in device pixels: at ratio 2 the 260 by 120 picture becomes 520 by 240. With the
  // ratio set on the image before painting, the positions below are logical ones.
  QImage picture(QSize(int(260 * ratio), int(120 * ratio)), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(palette->bg(0));
  QPainter painter(&picture);
  painter.drawImage(QPoint(4, 4), images[0]);
  painter.drawImage(QPoint(120, 4), images[1]);
  painter.drawImage(QPoint(4, 60), images[2]);
  return picture;
}

TEST_F(MSpinBoxTest, LooksOfTheForms) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    const QImage picture = spinBoxesPicture(palette.get());
    const QString name = dark ? QStringLiteral("mspin-box-dark") : QStringLiteral("mspin-box-light");
    // Written before the comparison, so there is a picture to look at when the comparison fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace mspin_box_test
