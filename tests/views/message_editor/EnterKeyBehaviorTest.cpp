/*
 * Checks how Return and Enter with their modifiers become a send, a new line or nothing, and how
 * the chooser widget edits that choice. The first part hands a behaviour number to the executor
 * through a fixed configuration and compares its answers with a table. The second part finds the
 * chooser's controls by their label, switches them and reads the resulting value back. The values
 * 0 to 6 are the ones the chooser can hold; numbers outside them are tried on their own.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "views/message_editor/EnterKeyBehavior.h"
#include "views/message_editor/EnterKeyBehaviorExecutor.h"
#include "views/message_editor/EnterKeyBehaviorWidget.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace enter_key_behavior_test {

class FixedConfig : public TextMessageEditorViewConfig {
 public:
  explicit FixedConfig(int behavior) : TextMessageEditorViewConfig(nullptr), m_behavior(behavior) {}
  EnterKeyBehavior enterKeyBehavior() const override {
    // The number is cast directly and not passed through fromInt, which would turn an unknown
    // number into the default. That is how the table's last row, 7, reaches the executor
    // unchanged.
    return EnterKeyBehavior(static_cast<EnterKeyBehavior::Value>(m_behavior));
  }
  QFont font(const QPaintDevice*) const override { return QFont(); }
  QFont monospacedFont(const QPaintDevice*) const override { return QFont(); }
  Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
  void setLayoutDirection(Qt::LayoutDirection) override {}
  bool isSymbolicEmoticonsReplaceEnabled() const override { return false; }
  bool isSendFilesAllowed() const override { return false; }

 private:
  int m_behavior;
};

// The row index is the behaviour number. Row 1, {S, X, N, X}, reads: Enter sends, Shift+Enter does
// nothing, Ctrl+Enter breaks the line, and both modifiers together do nothing. Row 7 is no known
// behaviour and asks for nothing with any modifiers.
TEST(EnterKeyBehaviorTest, EachBehaviourDecidesByControlAndShiftOnly) {
  constexpr auto S = EnterKeyBehaviorExecutor::SendRequested;
  constexpr auto N = EnterKeyBehaviorExecutor::NewLineRequested;
  constexpr auto X = EnterKeyBehaviorExecutor::NothingRequested;
  // Columns: none, Shift, Control, Control+Shift.
  const QList<QList<EnterKeyBehaviorExecutor::Action>> table = {
      {S, N, N, N}, {S, X, N, X}, {S, N, X, X}, {N, S, S, S}, {N, X, S, X}, {N, S, X, X}, {N, X, X, X}, {X, X, X, X},
  };
  // Must keep the order of the table's columns, as one index is used for both.
  const QList<Qt::KeyboardModifiers> modifiers = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                  Qt::ControlModifier | Qt::ShiftModifier};
  for (int behavior = 0; behavior < table.size(); ++behavior) {
    const FixedConfig config(behavior);
    for (int column = 0; column < 4; ++column) {
      const auto expected = table[behavior][column];
      // Alt, Meta and the keypad flag do not count.
      for (const Qt::KeyboardModifiers extra :
           {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier)}) {
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
          // The event is never dispatched; the executor only reads its key and modifiers, so no
          // widget is needed.
          const QKeyEvent event(QEvent::KeyPress, key, modifiers[column] | extra);
          EXPECT_EQ(EnterKeyBehaviorExecutor::requestedAction(&event, &config), expected) << behavior << "/" << column;
          // Where the table says X, both questions must be answered with no.
          EXPECT_EQ(EnterKeyBehaviorExecutor::isSendRequested(&event, &config), expected == S);
          EXPECT_EQ(EnterKeyBehaviorExecutor::isNewLineRequested(&event, &config), expected == N);
        }
      }
      // Any other key is neither a send nor a new line, whatever modifiers the behaviour reacts
      // to.
      const QKeyEvent other(QEvent::KeyPress, Qt::Key_A, modifiers[column]);
      EXPECT_FALSE(EnterKeyBehaviorExecutor::isSendRequested(&other, &config));
      EXPECT_FALSE(EnterKeyBehaviorExecutor::isNewLineRequested(&other, &config));
    }
  }
}

TEST(EnterKeyBehaviorTest, UnknownNumbersAreLoggedAndSendByEnter) {
  // The two numbers next to the known range of 0 to 6, one on each side.
  for (const int number : {7, -1}) {
    // Made anew in each round and before fromInt, so that it is in place when the message is
    // logged.
    LogCapture log;
    EXPECT_EQ(EnterKeyBehavior::fromInt(number), EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: " + QString::number(number)));
  }
}

// Reaches the chooser's controls by their English labels, so a changed label breaks these tests.
// An unknown label gives a null pointer, which the tests do not check before use.
class EnterKeyBehaviorWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_widget.resize(320, 200);
    // isVisible is true only for a control whose window is shown, and the tests ask for it.
    m_widget.show();
    const QList<MCheckBox*> controls = m_widget.findChildren<MCheckBox*>();
    for (MCheckBox* control : controls) m_byText.insert(control->text(), control);
    // Two controls with the same label would share one key, so the count also shows that the
    // labels differ. A fatal failure here keeps the test body from running.
    ASSERT_EQ(m_byText.size(), 6);
  }
  MCheckBox* control(const char* text) const { return m_byText.value(QString::fromLatin1(text)); }

  EnterKeyBehaviorWidget m_widget;
  QMap<QString, MCheckBox*> m_byText;
};

TEST_F(EnterKeyBehaviorWidgetTest, ANewChooserSendsByEnterWithBothNewLineCombinations) {
  EnterKeyBehaviorWidget fresh;
  QSignalSpy changed(&fresh, &EnterKeyBehaviorWidget::changed);
  EXPECT_EQ(fresh.value(), EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
  // The spy was attached after construction, so this says that reading the value announces
  // nothing.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(control("Send by Enter")->mode(), MCheckBox::RadioButton);
  EXPECT_EQ(control("New line by Enter")->mode(), MCheckBox::RadioButton);
  EXPECT_EQ(control("Send by Ctrl+Enter")->mode(), MCheckBox::CheckBox);
  writeScreenshot(&m_widget, "send-by-enter");
}

// The steps build on one another, starting from the default value with both new-line boxes
// checked.
TEST_F(EnterKeyBehaviorWidgetTest, TheRadioRuleAndTheLastNewLineCombination) {
  QSignalSpy changed(&m_widget, &EnterKeyBehaviorWidget::changed);
  // The last remaining new-line combination cannot be switched off.
  control("New line by Shift+Enter")->setChecked(false);
  EXPECT_EQ(m_widget.value(), EnterKeyBehavior::SendByEnterNewLineByCtrlEnter);
  // The box still checked is locked, while the cleared one stays enabled so that the user can
  // bring it back.
  EXPECT_FALSE(control("New line by Ctrl+Enter")->isEnabled());
  EXPECT_TRUE(control("New line by Shift+Enter")->isEnabled());
  // How often one switch is announced is left open; it must be at least once.
  EXPECT_GE(changed.count(), 1);

  // A radio figure is not switched off by itself; the other one switches it off.
  control("Send by Enter")->setChecked(false);
  // The call to clear it had no effect, so the pair is never left without a choice.
  EXPECT_TRUE(control("Send by Enter")->isChecked());
  QTest::mouseClick(control("New line by Enter"), Qt::LeftButton, {}, control("New line by Enter")->rect().center());
  EXPECT_TRUE(control("New line by Enter")->isChecked());
  EXPECT_FALSE(control("Send by Enter")->isChecked());
  // The new-line boxes hide and keep their states; the send boxes show.
  EXPECT_FALSE(control("New line by Ctrl+Enter")->isVisible());
  EXPECT_FALSE(control("New line by Shift+Enter")->isVisible());
  EXPECT_TRUE(control("Send by Ctrl+Enter")->isVisible());
  // These are the states left by the first step: Ctrl+Enter on, Shift+Enter off.
  EXPECT_TRUE(control("New line by Ctrl+Enter")->isChecked());
  EXPECT_FALSE(control("New line by Shift+Enter")->isChecked());
  writeScreenshot(&m_widget, "new-line-by-enter");
  // Both send boxes off: the Send button only.
  control("Send by Ctrl+Enter")->setChecked(false);
  control("Send by Shift+Enter")->setChecked(false);
  // Unlike the new-line boxes, both send boxes may be off at once, as the button remains.
  EXPECT_EQ(m_widget.value(), EnterKeyBehavior::NewLineByEnterSendBySendButton);
  control("Send by Shift+Enter")->setChecked(true);
  EXPECT_EQ(m_widget.value(), EnterKeyBehavior::NewLineByEnterSendByShiftEnter);
}

// Goes through all 49 pairs of values, since what the hidden boxes keep from the old value must
// not leak into the new one.
TEST_F(EnterKeyBehaviorWidgetTest, EveryValueReadsBackFromEveryStart) {
  for (int from = 0; from <= 6; ++from) {
    for (int to = 0; to <= 6; ++to) {
      m_widget.setValue(EnterKeyBehavior::fromInt(from));
      ASSERT_EQ(int(m_widget.value().value()), from);
      // Made after the start value is set, so it counts the second setValue alone.
      QSignalSpy changed(&m_widget, &EnterKeyBehaviorWidget::changed);
      m_widget.setValue(EnterKeyBehavior::fromInt(to));
      EXPECT_EQ(int(m_widget.value().value()), to) << "from " << from;
      // Setting the value already held must stay silent; for a real change the number of signals
      // is not checked.
      if (from == to) {
        EXPECT_EQ(changed.count(), 0);
      }
    }
  }
}

}  // namespace enter_key_behavior_test
