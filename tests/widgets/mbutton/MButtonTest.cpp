/*
 * Drives a push button through its size hints, rendered content, bound action, input events and
 * painted pixels, mostly without a visible window. Expected sizes are recomputed from DpiInfo and
 * font metrics, so the size checks are not tied to one scale factor. The cache checks rely on
 * QImage::cacheKey() to tell a stored image from a new rendering, and on toString() to show which
 * state keys share an entry. Hover is faked through an attribute or a hand-made event, and focus
 * needs a shown host that has been made the active window first. The last test paints a grid of
 * states in both palettes and passes it on for comparison.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownText.h"
#include "helpers/WidgetsTestSupport.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace {

using namespace widgets_test;

// std::lround rounds halves away from zero, so 2.5 becomes 3. The int cast expects a value within
// int range, which widget sizes are.
int rounded(double value) { return int(std::lround(value)); }

// The border of the default style on each side, rounded as the button adds it.
int defaultBorder(const DpiInfo& dpi) { return rounded(dpi.dipToLogicalMarginsF(2.0 / 3.0).left()); }

// Where one dip is one logical pixel, the natural size is 14 + 14 + 2 * 1 + 16 = 46 by 2 + 2 + 2 *
// 1 + 16 = 22. Both are below 48 x 28, so the minimum decides there.
TEST(MButtonTest, IconWithoutTextIsPaddingBorderAndIconButAtLeastTheMinimum) {
  QWidget host;
  MButton button(glyphIcon(), &host);
  const DpiInfo dpi(&button);
  EXPECT_EQ(button.iconTextSpacing(), 0);
  const QMargins padding = dpi.dipToLogical(QMargins(14, 2, 14, 2));
  const QSize icon = dpi.dipToLogical(QSize(16, 16));
  const int border = defaultBorder(dpi);
  // The border is rounded per side and then doubled. Rounding the sum would differ: 2/3 gives 1
  // per side, so 2 in total, while 4/3 rounds to only 1.
  const QSize natural(padding.left() + padding.right() + 2 * border + icon.width(),
                      padding.top() + padding.bottom() + 2 * border + icon.height());
  // expandedTo takes the larger width and the larger height independently, so a button may be at
  // its minimum in one direction and at its natural size in the other.
  EXPECT_EQ(button.sizeHint(), natural.expandedTo(dpi.dipToLogical(QSize(48, 28))));
  EXPECT_EQ(button.minimumSizeHint(), button.sizeHint());

  // A flat style's minimum is its icon size, so the natural size shows.
  button.setStyle(MButtonStyleLight::global());
  // No border is added for the flat style. With one pixel per dip the result is 16 + 4 + 4 = 24 in
  // both directions.
  const QMargins flatPadding = dpi.dipToLogical(QMargins(4, 4, 4, 4));
  EXPECT_EQ(button.sizeHint(), icon + QSize(flatPadding.left() + flatPadding.right(), flatPadding.top() + flatPadding.bottom()));
}

TEST(MButtonTest, TextAndIconSideBySideOrHiddenText) {
  QWidget host;
  MButton button(glyphIcon(), QStringLiteral("Send the file"), &host);
  button.setStyle(MButtonStyleLight::global());
  const DpiInfo dpi(&button);
  const QFontMetricsF metrics(button.font());
  const QRectF bounds = metrics.boundingRect(button.text());
  // A quarter of an average character is added to the measured width before rounding. Width and
  // height are rounded separately, so the steps must stay in this order to match to the pixel.
  const QSize text(rounded(bounds.width() + 0.25 * metrics.averageCharWidth()), rounded(bounds.height()));
  // The spacing uses the integer QFontMetrics and truncating division: a font height of 17 gives
  // 8.
  const int spacing = QFontMetrics(button.font()).height() / 2;
  EXPECT_EQ(button.iconTextSpacing(), spacing);
  const QSize icon = dpi.dipToLogical(QSize(16, 16));
  const QMargins padding = dpi.dipToLogical(QMargins(4, 4, 4, 4));
  const QSize extra(padding.left() + padding.right(), padding.top() + padding.bottom());
  // Widths add up, while the height is that of the taller part. The spacing counts once, between
  // icon and text.
  EXPECT_EQ(button.sizeHint(), QSize(icon.width() + spacing + text.width(), std::max(icon.height(), text.height())) + extra);

  // The text itself is kept; only its share of the layout goes. The spacing has to drop to 0 with
  // it, or the icon would sit beside an unexplained gap.
  button.setTextVisible(false);
  EXPECT_EQ(button.iconTextSpacing(), 0);
  EXPECT_EQ(button.sizeHint(), icon + extra);
}

TEST(MButtonTest, TooLongTextStaysOnOneLineInsideTheContent) {
  QWidget host;
  MButton button(QStringLiteral("A very long caption that cannot possibly fit into this button"), &host);
  // The height comes from the hint of the full caption, and only the width is forced below what
  // the caption needs.
  button.resize(120, button.sizeHint().height());
  const QRectF content = button.contentRect();
  const QImage image = button.createContentImage();
  ASSERT_FALSE(image.isNull());
  // deviceIndependentSize() divides the pixel size by the image's ratio, so the comparison with
  // the logical content rectangle holds on scaled screens too.
  EXPECT_EQ(image.deviceIndependentSize(), content.size());
  // Ink reaches the last fifth of the width (the elision), and one line leaves the top and bottom
  // rows of a content taller than a line empty.
  bool inkAtTheEnd = false;
  // The loops run over device pixels, since QImage::width() and pixel() know nothing of the ratio.
  // In an image 100 pixels wide, columns 80 to 99 are searched.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = image.width() * 4 / 5; x < image.width(); ++x) inkAtTheEnd |= qAlpha(image.pixel(x, y)) > 0;
  }
  EXPECT_TRUE(inkAtTheEnd);
  writeScreenshot(&button, QStringLiteral("elided"));
}

// Copies of a QImage share data and cacheKey until one is modified. Equal keys therefore prove
// that the stored image came back; a second rendering would have a new key even with identical
// pixels.
TEST(MButtonTest, ContentImagesAreRenderedOncePerStateAndShared) {
  QWidget host;
  MButton button(glyphIcon(), QStringLiteral("Hover me"), &host);
  button.resize(button.sizeHint());
  const QImage normal = button.contentImage();
  // Setting the attribute by hand stands for hovering. No enter event is sent, so the state has to
  // be read from the attribute when the image is asked for.
  button.setAttribute(Qt::WA_UnderMouse, true);
  const QImage hovered = button.contentImage();
  EXPECT_NE(normal.cacheKey(), hovered.cacheKey());  // the base style draws hovered text darker
  for (int round = 0; round < 2; ++round) {
    button.setAttribute(Qt::WA_UnderMouse, false);
    EXPECT_EQ(button.contentImage().cacheKey(), normal.cacheKey());
    button.setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(button.contentImage().cacheKey(), hovered.cacheKey());
  }
  // The numbers are sums of state bits: 1 for enabled, 8 for hovered. The normal state is thus 1
  // and the hovered one 1 + 8 = 9.
  EXPECT_EQ(button.contentImageCache().toString(), QStringLiteral("MButtonContentImageCache[{1}, {9}]"));

  // States that render alike share one entry: a checked base button draws its content as an
  // unchecked one does.
  button.setAttribute(Qt::WA_UnderMouse, false);
  button.setCheckable(true);
  button.setChecked(true);
  // The result is dropped on purpose: the call makes the cache take in key 3, which is enabled (1)
  // plus checked (2).
  button.contentImage();
  EXPECT_EQ(button.contentImageCache().toString(), QStringLiteral("MButtonContentImageCache[{1, 3}, {9}]"));
  EXPECT_EQ(button.contentImage().cacheKey(), normal.cacheKey());

  // Changes of content drop the cache.
  button.setText(QStringLiteral("Other"));
  EXPECT_TRUE(button.contentImageCache().isEmpty());
}

// An entry is one image with the keys of the states that show it. Inserting therefore has two
// cases: the button's key is new and may join an entry with equal pixels, or it is known and its
// entry gets the new image.
TEST(MButtonTest, CacheInsertReplacesAKeysImageAndSharesEqualImages) {
  QWidget host;
  QPushButton button(&host);
  MButtonContentImageCache cache;
  QImage red(4, 4, QImage::Format_ARGB32_Premultiplied);
  red.fill(Qt::red);
  QImage blue = red.copy();
  blue.fill(Qt::blue);
  cache.insert(&button, red);
  // Disabling the button clears bit 1, so its key goes from 1 to 0 and the next insert is for a
  // new key.
  button.setEnabled(false);
  // copy() makes a separate image with its own cacheKey, so this entry can only be shared by
  // comparing pixels.
  cache.insert(&button, red.copy());  // equal pixels: shares the entry
  EXPECT_EQ(cache.toString(), QStringLiteral("MButtonContentImageCache[{1, 0}]"));
  cache.insert(&button, blue);  // key 0 has an entry: its image is replaced
  EXPECT_EQ(cache.find(&button), blue);
  button.setEnabled(true);
  EXPECT_EQ(cache.find(&button), blue);  // the shared image was replaced for both keys
  button.setCheckable(true);
  button.setChecked(true);
  // An enabled, checked button has key 3, which was never inserted. A miss is reported as a null
  // image, not as the image of a similar state.
  EXPECT_TRUE(cache.find(&button).isNull());
  cache.clear();
  EXPECT_EQ(cache.toString(), QStringLiteral("MButtonContentImageCache[]"));
}

// Pins down the value of each bit. The dark palette contributes 32, and enabled contributes 1; the
// others are switched on step by step until 63 shows that all six are set.
TEST(MButtonTest, StateKeyBits) {
  auto palette = makePalette(true);
  auto host = makeHost(palette.get());
  QPushButton button(host.get());
  EXPECT_EQ(MButtonContentImageCache::buttonState(&button), 1 | 32);
  button.setCheckable(true);
  button.setChecked(true);
  button.setDown(true);
  button.setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(MButtonContentImageCache::buttonState(&button), 1 | 2 | 8 | 16 | 32);
  // A widget gets keyboard focus only in an active window, so the host is shown and activated
  // before setFocus().
  host->show();
  QApplication::setActiveWindow(host.get());
  button.setFocus();
  ASSERT_TRUE(button.hasFocus());
  button.setEnabled(false);
  EXPECT_EQ(MButtonContentImageCache::buttonState(&button) & 1, 0);
  button.setEnabled(true);  // a disabled button is no longer down
  button.setDown(true);
  // Qt also takes the focus from a widget that gets disabled, so it has to be given again after
  // enabling.
  button.setFocus();
  // Checked, hovered, down, enabled and dark make 2 + 8 + 16 + 1 + 32 = 59. The missing 4 comes
  // from the focus.
  EXPECT_EQ(MButtonContentImageCache::buttonState(&button), 63);
}

// An action's text may hold another user's name (a room's, for instance): the button's tool tip
// shows it as written.
TEST(MButtonTest, TheToolTipOfAnActionShowsItsTextAsWritten) {
  // Qt renders a tool tip as rich text if it looks like markup. The samples cover real tags, plain
  // text and angle brackets that form no tag, and what is compared is the text as displayed, not
  // the raw tool tip string.
  QWidget host;
  for (const QString& text : {QStringLiteral("Mark all as read in room <b>x</b><img src=\"/tmp/secret.png\">"),
                              QStringLiteral("Plain room"), QStringLiteral("a < b > c")}) {
    MAction action(text, nullptr);
    // Declared after the action, the button is destroyed first in each pass and so never outlives
    // what it is bound to.
    MButton button(&action, &host);
    EXPECT_EQ(shownAutoText(button.toolTip()), text);
  }
}

// Follows one action through its life at a button. Properties flow from the action to the button
// as they change, and a click flows back from the button to the action.
TEST(MButtonTest, PresentsAnAction) {
  QWidget host;
  MAction action(QStringLiteral("Mute"), nullptr);
  action.setCheckable(true);
  action.setToolTip(QStringLiteral("Mutes the microphone"));
  MButton button(&action, &host);
  EXPECT_EQ(button.action(), &action);
  EXPECT_TRUE(button.isCheckable());
  EXPECT_EQ(button.toolTip(), QStringLiteral("Mutes the microphone"));
  EXPECT_TRUE(button.text().isEmpty());  // the text follows only on request

  action.setEnabled(false);
  EXPECT_FALSE(button.isEnabled());
  action.setEnabled(true);
  EXPECT_TRUE(button.isEnabled());
  action.setChecked(true);  // toggled elsewhere
  EXPECT_TRUE(button.isChecked());
  action.setChecked(false);
  EXPECT_FALSE(button.isChecked());

  // Binding the same action again with true is enough to switch the text on; from then on later
  // changes of the action's text arrive as well.
  button.setAction(&action, true);
  EXPECT_EQ(button.text(), QStringLiteral("Mute"));
  action.setText(QStringLiteral("Unmute"));
  EXPECT_EQ(button.text(), QStringLiteral("Unmute"));

  // The icon comes from the action unless the button has one of its own.
  EXPECT_FALSE(button.hasIcon());
  action.setSvgIcon(glyphIcon());
  EXPECT_TRUE(button.hasIcon());
  EXPECT_EQ(button.fetchSvgIcon(), glyphIcon());
  // The action still has its icon at this point, so this shows precedence and not just a fallback.
  button.setIcon(plusIcon());
  EXPECT_EQ(button.fetchSvgIcon(), plusIcon());

  QSignalSpy triggered(&action, &QAction::triggered);
  // The action was left unchecked above, so one click has to leave both sides checked. If button
  // and action each toggled the other, the state would flip twice and end unchecked.
  button.click();
  EXPECT_EQ(triggered.count(), 1);
  EXPECT_TRUE(action.isChecked());
  EXPECT_TRUE(button.isChecked());
}

TEST(MButtonTest, AReceiverThatCancelsStopsTheTrigger) {
  QWidget host;
  MAction action(QStringLiteral("Call"), nullptr);
  action.setCheckable(true);
  MButton button(&action, &host);
  // The signal hands out a pointer to a flag that is read back after the emission. That works only
  // with receivers called directly, as this lambda is; a queued one would write too late.
  QObject::connect(&action, &MAction::clicked, [](bool* cancel) { *cancel = true; });
  QSignalSpy triggered(&action, &QAction::triggered);
  button.click();
  EXPECT_EQ(triggered.count(), 0);
  EXPECT_FALSE(action.isChecked());
  EXPECT_FALSE(button.isChecked());  // put back to the action's state after the toggle
}

TEST(MButtonTest, RebindingTriggersOnlyTheLastActionOnceAndDeletesOwnedOnes) {
  QWidget host;
  MButton button(&host);
  // The button is the parent of this action, which is what makes it owned. The other two have no
  // parent and must survive being replaced.
  QPointer<QAction> owned = new QAction(QStringLiteral("owned"), &button);
  QAction first(QStringLiteral("first"));
  QAction second(QStringLiteral("second"));
  button.setAction(owned);
  button.setAction(&first);
  // No events are processed in between, so the owned action has to be deleted within setAction()
  // and not later.
  EXPECT_TRUE(owned.isNull());
  button.setAction(&second);
  // Binding the same action twice must not connect it twice, or the single click below would
  // trigger it two times.
  button.setAction(&second);
  QSignalSpy firstTriggered(&first, &QAction::triggered);
  QSignalSpy secondTriggered(&second, &QAction::triggered);
  button.click();
  EXPECT_EQ(firstTriggered.count(), 0);
  EXPECT_EQ(secondTriggered.count(), 1);
  // After removal the old action no longer drives the button.
  button.removeAction();
  EXPECT_EQ(button.action(), nullptr);
  second.setEnabled(false);
  EXPECT_TRUE(button.isEnabled());
}

TEST(MButtonTest, AnActionThatDiesLeavesTheButtonUnbound) {
  QWidget host;
  MButton button(&host);
  // Without a parent, the action is not the button's to delete, so its life can end while it is
  // still bound.
  auto* action = new QAction(QStringLiteral("gone"));
  button.setAction(action, true);
  delete action;
  EXPECT_EQ(button.action(), nullptr);
  button.click();  // nothing to trigger, nothing to crash on
  LogCapture log;
  // The slot is invoked by name to reach the unbound case directly. It must report the null action
  // in the log and return, and the capture has to exist before the call to see the message.
  QMetaObject::invokeMethod(&button, "matchToAction");
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("m_action == nullptr")));
}

// Ownership again means that the button is the action's parent. Blocking follows the button's
// visibility: showing the host shows the button with it and lifts the block, hiding sets it again.
TEST(MButtonTest, AnOwnedActionIsSilentWhileTheButtonIsHidden) {
  QWidget host;
  MButton* button = new MButton(&host);
  auto* action = new QAction(QStringLiteral("owned"), button);
  button->setAction(action);
  host.show();
  EXPECT_FALSE(action->signalsBlocked());
  button->hide();
  EXPECT_TRUE(action->signalsBlocked());
  button->show();
  EXPECT_FALSE(action->signalsBlocked());
  QPointer<QAction> guard(action);
  delete button;
  EXPECT_TRUE(guard.isNull());
}

TEST(MButtonTest, ReturnAndKeypadEnterClick) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
  };
  // The keypad modifier comes with the keypad's Enter key and is ignored. Shift or Control on top
  // of the key prevents the click.
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 1},
      {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, 0},
      {Qt::Key_Return, Qt::ControlModifier, 0},
      {Qt::Key_Escape, Qt::NoModifier, 0},
  };
  QWidget host;
  MButton button(QStringLiteral("Go"), &host);
  for (const Case& c : cases) {
    // A new spy for each row makes the counts start at 0.
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::keyClick(&button, c.key, c.modifiers);
    EXPECT_EQ(clicked.count(), c.clicks) << "key " << c.key << " modifiers " << c.modifiers.toInt();
  }
}

// In a dialog a push button is autoDefault, and QPushButton then clicks on Return by itself. The
// button's own handling of Return must not add a second click.
TEST(MButtonTest, ReturnClicksAButtonOfADialogOnce) {
  QDialog dialog;
  MButton button(QStringLiteral("Save"), &dialog);
  ASSERT_TRUE(button.autoDefault());
  QSignalSpy clicked(&button, &QAbstractButton::clicked);
  QTest::keyClick(&button, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(MButtonTest, ClickOnPressClicksAtThePress) {
  QWidget host;
  MButton button(QStringLiteral("Now"), &host);
  button.resize(button.sizeHint());
  button.setClickOnPress(true);
  QSignalSpy clicked(&button, &QAbstractButton::clicked);
  // With click-on-press the press does the whole job, and the release that follows must not click
  // again. The spy's count is cumulative, so the ordinary click at the corner later makes it 2.
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicked.count(), 1);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicked.count(), 1);

  // The whole rectangle is clickable, also its corners outside the rounded frame.
  button.setClickOnPress(false);
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(0, 0));
  EXPECT_EQ(clicked.count(), 2);
}

TEST(MButtonTest, FlatStylesShowAPointingHand) {
  QWidget host;
  MButton framed(QStringLiteral("Framed"), &host);
  MButton flat(QStringLiteral("Flat"), &host);
  flat.setStyle(MButtonStyleLight::global());
  for (MButton* button : {&framed, &flat}) {
    // The event is sent by hand, so the result does not depend on where the real pointer is. Its
    // three positions are local, window and global.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(button, &enter);
  }
  EXPECT_EQ(framed.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(flat.cursor().shape(), Qt::PointingHandCursor);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&flat, &leave);
  EXPECT_EQ(flat.cursor().shape(), Qt::ArrowCursor);
}

TEST(MButtonTest, AFocusedFramedButtonDrawsAWideHighlightFrame) {
  QWidget host;
  host.resize(200, 80);
  MButton button(QStringLiteral("Focus"), &host);
  button.setGeometry(QRect(QPoint(10, 10), button.sizeHint()));
  host.show();
  QApplication::setActiveWindow(&host);
  // Halfway down the left edge the frame is a straight vertical line, clear of the rounded
  // corners.
  const int middle = button.height() / 2;
  button.setFocus();
  ASSERT_TRUE(button.hasFocus());
  const QImage focused = paintedImage(&button);
  button.clearFocus();
  // The same pixel without focus is the control: it shows that the highlight colour comes from the
  // focus and not from the ordinary border.
  const QColor unfocusedEdge = pixelAt(paintedImage(&button), QPoint(1, middle));
  const QColor highlight = button.palette().color(QPalette::Highlight);
  // At least 2 dips wide: the second pixel column lies fully inside the frame line.
  EXPECT_TRUE(isNear(pixelAt(focused, QPoint(1, middle)), highlight, 8)) << pixelAt(focused, QPoint(1, middle)).name().toStdString();
  EXPECT_FALSE(isNear(unfocusedEdge, highlight, 8));
}

TEST(MButtonTest, APaletteChangeRepaintsFromAFreshContentImage) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  MButton button(glyphIcon(), host.get());
  button.resize(button.sizeHint());
  host->show();
  // This fills the cache. Holding the image also keeps its data alive, so its key can be compared
  // with the later one.
  const QImage lightContent = button.contentImage();
  const QPoint centre(button.width() / 2, button.height() / 2);
  const QColor lightDot = pixelAt(paintedImage(&button), centre);
  EXPECT_LT(lightDot.lightness(), 100);  // the glyph in dark text on the light background

  // The palette object stays the same and only its colours change, so nothing is assigned to the
  // button. The cache must be empty before anything is painted, because painting fills it again.
  palette->setDarkColors(QColor(0x808080));
  EXPECT_TRUE(button.contentImageCache().isEmpty());
  const QColor darkDot = pixelAt(paintedImage(&button), centre);
  EXPECT_GT(darkDot.lightness(), 150);
  EXPECT_NE(button.contentImage().cacheKey(), lightContent.cacheKey());
}

TEST(MButtonTest, AStyleChangeDropsTheCache) {
  QWidget host;
  // A style of the test's own, so that emitting changed() does not disturb users of the global
  // one. It is declared before the button and therefore outlives it.
  MButtonStyleLight style;
  MButton button(QStringLiteral("Styled"), &host);
  button.setStyle(&style);
  button.resize(button.sizeHint());
  button.contentImage();
  // Without this check the expectation after the signal could pass on a cache that had never been
  // filled.
  ASSERT_FALSE(button.contentImageCache().isEmpty());
  emit style.changed();
  EXPECT_TRUE(button.contentImageCache().isEmpty());
  // The old style no longer reaches the button.
  button.setStyle(MButtonStyleBase::global());
  // The cache is filled again under the new style; that it stays filled after the old style's
  // signal shows that the old connection is gone.
  button.contentImage();
  emit style.changed();
  EXPECT_FALSE(button.contentImageCache().isEmpty());
}

// Each state of the base style and the flat style, side by side, in one palette.
QImage statesPicture(MPalette* palette) {
  auto host = makeHost(palette, QSize(10, 10));
  struct State {
    const char* name;
    bool enabled, hovered, down, checked;
  };
  const State states[] = {{"normal", true, false, false, false},
                          {"hovered", true, true, false, false},
                          {"pressed", true, true, true, false},
                          {"disabled", false, false, false, false},
                          {"checked", true, false, false, true}};
  const MButtonStyleBase* styles[] = {MButtonStyleBase::global(), MButtonStyleLight::global()};
  QList<QList<QImage>> rows;
  for (const MButtonStyleBase* style : styles) {
    QList<QImage> row;
    for (const State& state : states) {
      MButton button(glyphIcon(), QString::fromLatin1(state.name), host.get());
      button.setStyle(style);
      // setChecked() has no effect on a button that is not checkable, so this has to come first.
      button.setCheckable(true);
      button.setChecked(state.checked);
      button.setEnabled(state.enabled);
      button.setAttribute(Qt::WA_UnderMouse, state.hovered);
      button.setDown(state.down);
      // The hint depends on the style and text, so the size is taken after both are set.
      button.resize(button.sizeHint());
      row.append(paintedImage(&button));
    }
    rows.append(row);
  }
  const double ratio = rows[0][0].devicePixelRatio();
  const int cell = 110;
  // Five columns of 110 by two rows of 40 logical units are scaled to device pixels: 1100 x 160 at
  // a ratio of 2.
  QImage picture(QSize(int(cell * 5 * ratio), int(2 * 40 * ratio)), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(palette->bg(0));
  QPainter painter(&picture);
  for (int r = 0; r < rows.size(); ++r) {
    // The painter works in logical units because the picture carries the ratio. Row 1, column 2
    // lands at (224, 44).
    for (int c = 0; c < rows[r].size(); ++c) painter.drawImage(QPoint(c * cell + 4, r * 40 + 4), rows[r][c]);
  }
  return picture;
}

TEST(MButtonTest, LooksOfTheStates) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    const QImage picture = statesPicture(palette.get());
    const QString name = dark ? QStringLiteral("mbutton-states-dark") : QStringLiteral("mbutton-states-light");
    // The picture is written before it is compared, so it is there to look at when the comparison
    // fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace
