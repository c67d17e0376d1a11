/*
 * Runs a check box that can also appear as radio button, toggle switch or chevron through clicks,
 * keys, groups, captions and painting. A click and a programmatic change both end in the toggled
 * signal, but differ on the way: only the click goes through the overridable onClicked() and
 * animates the figure. The signal log and the spies check that a state change is announced once
 * and that a refused or repeated one is not. Tests of position and focus need a shown parent,
 * while many others work on hidden widgets.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <cmath>
#include <functional>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"
#include "widgets/mcheck_box/impl/SwitchFigures.h"
#include "widgets/mlabel/MLabel.h"

namespace {

using namespace widgets_test;
using mcheck_box_impl::ToggleSwitchFigure;

// The point is in the box's own coordinates, close to its top left corner, and so lies inside the
// box whether or not it has been laid out.
void click(MCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 3)); }

// Who emitted toggled with what, in order.
class ToggleLog : public QObject {
 public:
  QList<std::pair<MCheckBox*, bool>> entries;
  void watch(MCheckBox* box) {
    // The log is the context object, so the connections end with it. The box is captured as a
    // pointer and stored only to be compared.
    connect(box, &MCheckBox::toggled, this, [this, box](bool checked) { entries.append({box, checked}); });
  }
};

// A caption with a setText slot but no text property.
class SlotCaption : public QWidget {
  Q_OBJECT

 public:
  QString shown;

 public slots:
  // Q_OBJECT makes this slot known to Qt's meta-object system, so that it can be found by name.
  // That is why the generated .moc file is included at the end.
  void setText(const QString& text) { shown = text; }
};

TEST(MCheckBoxTest, SiblingRadioButtonsExcludeEachOther) {
  QWidget parent;
  MCheckBox first(MCheckBox::RadioButton, QStringLiteral("First"), &parent);
  MCheckBox second(MCheckBox::RadioButton, QStringLiteral("Second"), &parent);
  MCheckBox third(MCheckBox::RadioButton, QStringLiteral("Third"), &parent);
  first.setChecked(true);
  // Watching starts after the first button has been checked, so that this preparation does not
  // appear in the log.
  ToggleLog log;
  for (MCheckBox* box : {&first, &second, &third}) log.watch(box);

  click(&second);
  EXPECT_TRUE(second.isChecked());
  EXPECT_FALSE(first.isChecked());
  EXPECT_FALSE(third.isChecked());
  // The order is part of the check: the newly checked button reports before the one that gives
  // way.
  EXPECT_EQ(log.entries, (QList<std::pair<MCheckBox*, bool>>{{&second, true}, {&first, false}}));

  log.entries.clear();
  click(&second);  // a checked radio button stays checked
  // Unchecking the chosen radio button directly is refused too, as it would leave its siblings
  // with none checked.
  second.setChecked(false);
  EXPECT_TRUE(second.isChecked());
  EXPECT_TRUE(log.entries.isEmpty());
}

// Both radio buttons have the same parent and would normally exclude each other. Belonging to a
// group takes a button out of that rule, so both can be checked.
TEST(MCheckBoxTest, ARadioButtonInAGroupIsLeftToTheGroup) {
  QWidget parent;
  MCheckBox grouped(MCheckBox::RadioButton, &parent);
  MCheckBox loose(MCheckBox::RadioButton, &parent);
  MCheckBoxesGroup group;
  group.addCheckBox(&grouped);
  grouped.setChecked(true);
  loose.setChecked(true);
  EXPECT_TRUE(grouped.isChecked());
  EXPECT_TRUE(loose.isChecked());
}

TEST(MCheckBoxTest, ChecksBoxesAndSwitchesBothWays) {
  // The last value names none of the modes and must still give a box that can be switched on and
  // off.
  for (MCheckBox::Mode mode : {MCheckBox::CheckBox, MCheckBox::ToggleSwitch, MCheckBox::RotarySwitch,
                               MCheckBox::UpDownSwitch, MCheckBox::Mode(42)}) {
    QWidget parent;
    MCheckBox box(mode, &parent);
    QSignalSpy toggled(&box, &MCheckBox::toggled);
    click(&box);
    EXPECT_TRUE(box.isChecked()) << mode;
    click(&box);
    EXPECT_FALSE(box.isChecked()) << mode;
    box.setChecked(false);
    box.toggle();
    EXPECT_TRUE(box.isChecked());
    // Two clicks and toggle() make three signals. setChecked(false) on a box that is already
    // unchecked adds none.
    ASSERT_EQ(toggled.count(), 3);
    EXPECT_TRUE(toggled.at(2).at(0).toBool());
  }
}

TEST(MCheckBoxTest, ChangingTheModeKeepsTheStateQuietly) {
  QWidget parent;
  MCheckBox box(MCheckBox::CheckBox, QStringLiteral("Option"), &parent);
  box.setChecked(true);
  QSignalSpy toggled(&box, &MCheckBox::toggled);
  box.setMode(MCheckBox::ToggleSwitch);
  EXPECT_EQ(box.mode(), MCheckBox::ToggleSwitch);
  EXPECT_TRUE(box.isChecked());
  EXPECT_NE(qobject_cast<ToggleSwitchFigure*>(box.figure()), nullptr);
  // Exactly one figure may remain. No events run after setMode(), so an old figure that was only
  // scheduled for deletion would still be found here.
  EXPECT_EQ(box.findChildren<mcheck_box_impl::AbstractSwitchFigure*>().size(), 1);
  EXPECT_EQ(toggled.count(), 0);
  EXPECT_EQ(box.text(), QStringLiteral("Option"));
}

TEST(MCheckBoxTest, AProgrammaticChangeJumpsAClickAnimates) {
  QWidget parent;
  MCheckBox box(MCheckBox::ToggleSwitch, &parent);
  auto* figure = qobject_cast<ToggleSwitchFigure*>(box.figure());
  ASSERT_NE(figure, nullptr);
  QVariantAnimation* animation = figure->animation();
  EXPECT_EQ(figure->switchAnimationDuration(), 100);
  EXPECT_EQ(figure->animationEasingCurve().type(), QEasingCurve::Linear);

  box.setChecked(true);
  // A change from code puts the animation at its end value without running it.
  EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
  EXPECT_DOUBLE_EQ(animation->currentValue().toDouble(), 1.0);

  click(&box);  // off, animated
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
  // Switching off runs the same animation backwards from 1 to 0.
  EXPECT_EQ(animation->direction(), QAbstractAnimation::Backward);
  // The test moves the animation on instead of waiting for it.
  animation->setCurrentTime(50);
  // The curve is linear and takes 100 ms, so 50 ms means 0.5.
  EXPECT_DOUBLE_EQ(animation->currentValue().toDouble(), 0.5);
  // For an animation that runs backwards, time 0 is the end, so Qt stops it there.
  animation->setCurrentTime(0);
  EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
  EXPECT_DOUBLE_EQ(animation->currentValue().toDouble(), 0.0);
}

TEST(MCheckBoxTest, SpaceTogglesOnceHoweverLongItIsHeld) {
  QWidget parent;
  MCheckBox box(&parent);
  EXPECT_EQ(box.focusPolicy(), Qt::TabFocus);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&box, &press);
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(press.isAccepted());
  // The last argument marks the events as auto-repeat. Their number is odd on purpose: if each one
  // toggled, the box would end unchecked.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&box, &repeat);
  }
  EXPECT_TRUE(box.isChecked());
  QTest::keyClick(&box, Qt::Key_A);
  EXPECT_TRUE(box.isChecked());
}

// A box that, like one asking a server first, leaves its mark alone on a click.
class ClickCountingBox : public MCheckBox {
 public:
  using MCheckBox::MCheckBox;
  int clicks = 0;

 protected:
  // The base class is not called, so nothing toggles the box.
  void onClicked() override { ++clicks; }
};

TEST(MCheckBoxTest, SpaceOnAFocusedBoxIsItsClickAlsoWhereTheClickIsOverridden) {
  // The mouse entry clicks the box it is given. The space entry ignores it and types into
  // whichever widget has the focus, as a user would.
  const struct {
    const char* name;
    std::function<void(MCheckBox*)> activate;
  } ways[] = {
      {"mouse", [](MCheckBox* box) { click(box); }},
      {"space", [](MCheckBox*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
  };
  for (const auto& way : ways) {
    QWidget window;
    auto* overridden = new ClickCountingBox(QStringLiteral("Asks first"), &window);
    auto* grouped = new MCheckBox(QStringLiteral("In a group"), &window);
    MCheckBoxesGroup group(QList<MCheckBox*>{grouped});
    group.setExclusive(false);
    QSignalSpy groupClicks(&group, &MCheckBoxesGroup::checkBoxClicked);
    window.show();
    QApplication::setActiveWindow(&window);

    overridden->setFocus(Qt::TabFocusReason);
    // Checked before activating, because the key press would otherwise go to another widget and
    // the result would mean nothing.
    ASSERT_EQ(QApplication::focusWidget(), overridden);
    QSignalSpy toggled(overridden, &MCheckBox::toggled);
    way.activate(overridden);
    EXPECT_EQ(overridden->clicks, 1) << way.name;
    EXPECT_FALSE(overridden->isChecked()) << way.name << ": only the override decides";
    EXPECT_EQ(toggled.count(), 0) << way.name;

    grouped->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), grouped);
    way.activate(grouped);
    EXPECT_EQ(groupClicks.count(), 1) << way.name << ": the group hears of the user's click";
    EXPECT_TRUE(grouped->isChecked()) << way.name;
  }
}

TEST(MCheckBoxTest, ASwitchShowsItsCaptionLeftAndItselfAtTheRightEdge) {
  QWidget parent;
  MCheckBox toggle(MCheckBox::ToggleSwitch, QStringLiteral("Notifications"), &parent);
  toggle.resize(300, toggle.sizeHint().height());
  parent.show();
  // Lets the pending layout run; before that the caption and the figure have no final positions.
  QApplication::processEvents();
  // One more pixel on each side comes on top of the box's own margins.
  const QMargins margins = toggle.margins() + QMargins(1, 1, 1, 1);
  EXPECT_EQ(toggle.buddy()->x(), margins.left());
  // QRect::right() is the last column inside the rectangle, one less than left plus width, hence
  // the final - 1. With margins of 3 the expected column is 296.
  EXPECT_EQ(toggle.figure()->geometry().right(), 300 - margins.right() - 1);

  MCheckBox check(MCheckBox::CheckBox, QStringLiteral("Remember"), &parent);
  check.resize(300, check.sizeHint().height());
  // A child created after its parent was shown stays hidden until it is shown itself.
  check.show();
  QApplication::processEvents();
  EXPECT_EQ(check.figure()->x(), margins.left());
  EXPECT_GT(check.buddy()->x(), check.figure()->geometry().right());
  EXPECT_EQ(check.margins(), DpiInfo(&check).dipToLogicalMargins(2));
}

TEST(MCheckBoxTest, FigureSizesFollowTheFont) {
  QWidget parent;
  QFont font = parent.font();
  font.setPixelSize(14);
  parent.setFont(font);
  // The side is slightly larger than the font's height: 16 gives 17, and 20 gives 21.25, rounded
  // to 21. A toggle switch is twice as wide as it is high. The font is set on the parent first, so
  // that the boxes inherit it.
  const int side = int(std::lround(QFontMetrics(font).height() * 1.0625));
  MCheckBox check(&parent);
  MCheckBox toggle(MCheckBox::ToggleSwitch, &parent);
  EXPECT_EQ(check.figure()->sizeHint(), QSize(side, side));
  EXPECT_EQ(toggle.figure()->sizeHint(), QSize(2 * side, side));
  EXPECT_EQ(toggle.figure()->minimumSizeHint(), QSize(2 * side, side));
}

TEST(MCheckBoxTest, CaptionsAndBuddies) {
  QWidget parent;
  MCheckBox none(&parent);
  // Without a caption argument no caption widget is created, and text() still answers with an
  // empty string.
  EXPECT_EQ(none.buddy(), nullptr);
  EXPECT_TRUE(none.text().isEmpty());
  MCheckBox empty(QString(""), &parent);
  auto* emptyLabel = qobject_cast<MLabel*>(empty.buddy());
  ASSERT_NE(emptyLabel, nullptr);
  EXPECT_TRUE(emptyLabel->isWordWrapEnabled());
  empty.setText(QStringLiteral("Now with text"));
  EXPECT_EQ(emptyLabel->text(), QStringLiteral("Now with text"));
  empty.setWordWrapEnabled(false);
  EXPECT_FALSE(emptyLabel->isWordWrapEnabled());

  QPointer<QWidget> old = empty.buddy();
  auto* qlabel = new QLabel(QStringLiteral("Qt label"));
  // The box becomes the new caption's parent and deletes the former caption at once, which the
  // QPointer above shows.
  empty.setBuddy(qlabel);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(qlabel->parent(), &empty);
  EXPECT_EQ(empty.text(), QStringLiteral("Qt label"));
  empty.setWordWrapEnabled(true);
  EXPECT_TRUE(qlabel->wordWrap());

  auto* slot = new SlotCaption;
  empty.setBuddy(slot);
  empty.setText(QStringLiteral("through the slot"));
  EXPECT_EQ(slot->shown, QStringLiteral("through the slot"));
  // text() cannot read back what went through the slot, because this caption has no text property.
  EXPECT_TRUE(empty.text().isEmpty());

  empty.setBuddy(new QWidget);  // neither: ignored
  empty.setText(QStringLiteral("lost"));
  EXPECT_TRUE(empty.text().isEmpty());
}

TEST(MCheckBoxTest, TheFocusFrameOnlyWhileFocused) {
  QWidget parent;
  parent.resize(200, 60);
  MCheckBox box(QStringLiteral("Focus"), &parent);
  box.resize(200, 40);
  parent.show();
  QApplication::setActiveWindow(&parent);
  // Activating the window may have given the focus to the box, so it is taken away before the
  // reference image is made.
  box.clearFocus();
  const QImage unfocused = paintedImage(&box);
  QTest::keyClick(&parent, Qt::Key_Tab);  // styles draw the frame for keyboard focus
  ASSERT_EQ(QApplication::focusWidget(), &box);
  EXPECT_NE(paintedImage(&box), unfocused);
  box.clearFocus();
  // Getting the first image again shows that the difference came from the focus and not from some
  // other change between the paintings.
  EXPECT_EQ(paintedImage(&box), unfocused);
}

// Every figure in its states, drawn by the controls themselves.
QImage figuresPicture(MPalette* palette) {
  auto host = makeHost(palette, QSize(400, 200));
  QFont font = host->font();
  font.setPixelSize(22);
  // The figures take their size from the font, so this is what makes them large in the picture. It
  // has to come before the boxes are created and measured.
  host->setFont(font);
  const MCheckBox::Mode modes[] = {MCheckBox::CheckBox, MCheckBox::RadioButton, MCheckBox::ToggleSwitch,
                                   MCheckBox::RotarySwitch, MCheckBox::UpDownSwitch};
  struct State {
    bool checked, enabled;
  };
  const State states[] = {{false, true}, {true, true}, {false, false}, {true, false}};
  const double ratio = host->devicePixelRatioF();
  QImage picture(QSize(int(4 * 70 * ratio), int(5 * 36 * ratio)), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(palette->bg(0));
  QPainter painter(&picture);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 4; ++column) {
      MCheckBox box(modes[row], host.get());
      box.setChecked(states[column].checked);
      box.setEnabled(states[column].enabled);
      box.resize(box.sizeHint());
      // The box is never shown, so its layout request would stay in the queue. Delivering it for
      // this box alone places the figure before painting.
      QCoreApplication::sendPostedEvents(&box, QEvent::LayoutRequest);
      // Cells are 70 x 36 logical units with an offset of 4: row 2, column 3 is drawn at (214,
      // 76).
      painter.drawImage(QPoint(column * 70 + 4, row * 36 + 4), paintedImage(&box));
    }
  }
  return picture;
}

TEST(MCheckBoxLooksTest, FiguresInTheirStates) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    const QImage picture = figuresPicture(palette.get());
    const QString name = dark ? QStringLiteral("mcheck-box-figures-dark") : QStringLiteral("mcheck-box-figures-light");
    // Saved first, so that a failed comparison leaves a picture to look at.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace

#include "MCheckBoxTest.moc"
